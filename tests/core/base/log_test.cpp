/*
 * Checks which log calls reach the console, how their text is put together and how ERunner deals
 * with failures. A console listener collects the text of each entry, and the tests compare that
 * list with what they logged.
 */
#include "core/base/log.h"

#include <gmock/gmock.h>

#include "core/base/e_runner.h"
#include "core/events/event_ids.h"
#include "platform/console.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;

struct LogTest : testing::Test {
    std::vector<std::string> entries;
    Platform::Console::Listener listener{
        [this](Platform::LogKind, std::string_view text) { entries.emplace_back(text); }};
};

TEST_F(LogTest, EachLevelLetsOneMoreKindThrough) {
    const std::pair<LogLevel, size_t> cases[] = {{LogLevel::None, 0},    {LogLevel::Exception, 1}, {LogLevel::Error, 2},
                                                 {LogLevel::Warning, 3}, {LogLevel::Normal, 4},    {LogLevel::Max, 4}};
    // The texts are numbered from the gravest kind down, so a level that passes n entries must
    // pass 0 to n - 1: Error lets "0" and "1" through. The last case leaves the level at Max,
    // where all four kinds pass.
    for (const auto& [level, passing] : cases) {
        entries.clear();
        Log::SetLevel(level);
        Log::e(std::runtime_error("0"));
        Log::e("1");
        Log::w("2");
        Log::i("3");
        ASSERT_EQ(entries.size(), passing);
        for (size_t i = 0; i < passing; ++i) EXPECT_THAT(entries[i], testing::EndsWith(std::to_string(i)));
    }
}

TEST_F(LogTest, ATextThatDoesNotFitItsArgumentsIsWrittenAsItIs) {
    Log::i("{1}[{0}]", std::string("ResMgr"), "Init");
    Log::i(R"({"a":{"b":1}})");
    Log::i("{0} and {1}", 1);
    // An enumerator is written by its name; a value without one is written as its number.
    Log::i("{0} {1} {2}", SDKEventID::OnEmbedABFecthed, static_cast<SDKEventID>(2000011), static_cast<LogLevel>(-1));
    Log::i(7);
    LogHelper::LogArray(std::vector<std::string>{"{", "b"});
    EXPECT_THAT(entries, ElementsAre("Init[ResMgr]", R"({"a":{"b":1}})", "{0} and {1}", "OnEmbedABFecthed 2000011 -1",
                                     "7", "{", "b"));
}

TEST_F(LogTest, TheRunnerLogsAFailureOrHandsItBack) {
    int sum = 0;
    EXPECT_TRUE(ERunner::Run([&](int a, int b, int c) { sum = a + b + c; }, 1, 2, 3));
    EXPECT_EQ(sum, 6);

    // Qualified because testing::Test has a member called Run, which would be found first inside a
    // test body.
    const Dorvi::Run<int> failing = [](int) { throw std::runtime_error("boom"); };
    std::exception_ptr failure;
    // Given an exception_ptr, the runner stores the failure there and logs nothing, as the empty
    // list below confirms. Without one it logs, also for an empty Action and for a thrown value
    // that is no std::exception.
    EXPECT_FALSE(ERunner::Run(failure, failing, 1));
    EXPECT_THROW(std::rethrow_exception(failure), std::runtime_error);
    EXPECT_TRUE(ERunner::Run(failure, [] {}));
    EXPECT_TRUE(entries.empty());

    EXPECT_FALSE(ERunner::Run(failing, 1));
    EXPECT_FALSE(ERunner::Run(Action()));
    EXPECT_FALSE(ERunner::Run([] { throw 1; }));
    EXPECT_THAT(entries, ElementsAre(testing::HasSubstr("boom"), testing::_, testing::_));
}

}  // namespace
}  // namespace Dorvi
