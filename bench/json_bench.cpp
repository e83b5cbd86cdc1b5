// Reading a JSON object, by its number of members. Reading is meant to be linear in the size of the text, so the
// time per member should stay flat from the small object to the large one:
//
//     json_bench [benchmark options]

#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/json.h"

namespace Bench {
namespace {

std::string ObjectOf(int members) {
    std::string text = "{";
    for (int member = 0; member < members; ++member)
        text += fmt::format("{}\"key{}\":{}", member ? "," : "", member, member);
    return text + "}";
}

void ReadObject(benchmark::State& state) {
    const std::string text = ObjectOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Json::Parse(text));
    state.SetComplexityN(state.range(0));
    state.counters["per member"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(ReadObject)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace Bench

BENCHMARK_MAIN();
