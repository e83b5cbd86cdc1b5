// Reading, merging, setting and writing a JSON object, by its number of members. Each is meant to be linear in the
// size, so the time per member should stay flat from the small object to the large one:
//
//     json_bench [benchmark options]

#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/json.h"

namespace Bench {
namespace {

using Platform::Json;

std::string ObjectOf(int members) {
    std::string text = "{";
    for (int member = 0; member < members; ++member)
        text += fmt::format("{}\"key{}\":{}", member ? "," : "", member, member);
    return text + "}";
}

void CountMembers(benchmark::State& state) {
    state.SetComplexityN(state.range(0));
    state.counters["per member"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ReadObject(benchmark::State& state) {
    const std::string text = ObjectOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Json::Parse(text));
    CountMembers(state);
}

/// A patch of N members over an object that holds half of them: every tenth removes its member, the rest replace or
/// add one, as a large `keyValues` in a settings file does.
void MergeObject(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    const Json target = Json::Parse(ObjectOf(members / 2));
    Json patch = Json::Object{};
    for (int member = 0; member < members; ++member) {
        patch.Set(fmt::format("key{}", member), member % 10 == 9 ? Json() : Json::Object{{"value", member}});
    }
    for (auto _ : state) {
        Json merged = target;
        merged.MergePatch(patch);
        benchmark::DoNotOptimize(merged);
    }
    CountMembers(state);
}

/// N members set one by one into an empty object, then each set again.
void SetMembers(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int member = 0; member < members; ++member) keys.push_back(fmt::format("key{}", member));
    for (auto _ : state) {
        Json object = Json::Object{};
        for (int round = 0; round < 2; ++round) {
            for (int member = 0; member < members; ++member) object.Set(keys[member], member + round);
        }
        benchmark::DoNotOptimize(object);
    }
    CountMembers(state);
}

void DumpObject(benchmark::State& state) {
    const Json object = Json::Parse(ObjectOf(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(object.Dump());
    CountMembers(state);
}

BENCHMARK(ReadObject)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(MergeObject)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(SetMembers)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(DumpObject)->Arg(5000)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace Bench

BENCHMARK_MAIN();
