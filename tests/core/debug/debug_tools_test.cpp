/*
 * Checks the debug logger's file, its on-screen list and its stack dump, and the report of timed
 * spans. Log entries are handled as frames run, so the tests log, run frames and then look at the
 * file, the lines or the captured picture. Spans are timed by the test clock, which moves only
 * when advanced, so their figures are exact.
 */
#include <thread>

#include "core/base/log.h"
#include "core/debug/debug_logger.h"
#include "core/debug/time_debugger.h"
#include "engine/render/rendering.h"
#include "platform/files/file.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

using DebugToolsTest = Testing::EngineTest;

TEST_F(DebugToolsTest, TheLogFileStartsAfreshAndKeepsEntriesUntilItCanBeWritten) {
    const std::filesystem::path folder = TempPath("logs");
    const std::filesystem::path file = folder / "outLog.txt";
    Platform::ReplaceFile(file, "from the last run\n");
    DebugLogger::S()->InitDebuggerLog(folder.string(), true, false);
    // A second call must not make entries appear twice in the file.
    DebugLogger::S()->InitDebuggerLog(folder.string(), true, false);
    RunFrames();
    EXPECT_FALSE(Platform::IsFile(file));

    ExpectException("outLog.txt");
    // A directory in the file's place makes writing fail. "one" has to be kept until the directory
    // is gone, and the pattern below has room for a single failure line although three frames ran.
    std::filesystem::create_directory(file);
    Log::i("one");
    RunFrames(3);
    std::filesystem::remove(file);
    std::jthread([] { Log::i("two"); }).join();
    RunFrames(2);
    EXPECT_THAT(*Platform::ReadFile(file), testing::MatchesRegex("\xEF\xBB\xBFone\n[^\n]*outLog.txt[^\n]*\ntwo\n"));
}

TEST_F(DebugToolsTest, TheScreenShowsTheLatestProblemsAndWhereTheyWereWritten) {
    ExpectWarning("problem");
    DebugLogger::S()->InitDebuggerLog("", false, true);
    for (int i = 1; i <= 30; ++i) Log::w("problem {0}", i);
    Log::i("news");
    RunFrames();

    const std::vector<std::string> lines = DebugLogger::S()->lines();
    // One leading line and two for each of the latest ten problems: 1 + 2 * 10 = 21. Problem n
    // stands at 2 * (n - 21) + 1, so 30 is at 19, with its place in the code at 20. The plain
    // entry "news" is left out.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[1], "problem 21");
    EXPECT_EQ(lines[19], "problem 30");
    EXPECT_THAT(lines[20], testing::HasSubstr("TestBody() :["));
    EXPECT_FALSE(Platform::IsFile(Platform::DataFolder::path() / "outLog.txt"));
}

TEST_F(DebugToolsTest, AProblemIsDrawnInRedAtTheTopAndWrapped) {
    ExpectError("A long story");
    DebugLogger::S()->InitDebuggerLog("", false, true);
    Log::e("A long story " + std::string(300, 'w'));
    RunFrames();

    const Bitmap picture = Rendering::Capture();
    int lowestRed = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Rows are visited in rising order, so the last match is the greatest row with red in
            // it. Beyond 100 the text must have wrapped; below 400 it is still near the top.
            if (picture.At(x, y).r > 200 && picture.At(x, y).g < 50) lowestRed = y;
        }
    }
    EXPECT_GT(lowestRed, 100);
    EXPECT_LT(lowestRed, 400);
}

TEST_F(DebugToolsTest, TheStackDumpNamesTheCallers) {
    ExpectWarning("********** BEGIN STACK **********");
    ExpectWarning("TestBody() :[");
    ExpectWarning("**********  END STACK **********");
    DebugLogger::DumpStack();
    // The dump leaves out its own frame and starts with the caller.
    EXPECT_EQ(m_Log.Count("DumpStack()"), 0);
}

TEST_F(DebugToolsTest, SpansAboveTheThresholdAreListedAsTheyClosed) {
    TimeDebugger spans("#Res");
    // An End without a Begin has to be ignored.
    spans.End();
    spans.Begin("outer");
    for (const auto& [name, seconds] : {std::pair{"slow", 0.0025}, {"quick", 0.0015}}) {
        spans.Begin(name);
        m_Clock.Advance(seconds);
        spans.End();
    }
    spans.End();
    ExpectWarning(
        "Begin Dump Time Debugger :#Res\n\n"
        "#      slow: [PassTime:2, PassTicks:25000]\n"
        "#      outer: [PassTime:4, PassTicks:40000]\n\n"
        "End Dump Time Debugger :#Res\n");
    // The 2.5 ms of "slow" are 25000 ticks and 2 whole milliseconds. "quick" takes 1.5 ms, which
    // counts as 1 and is not above the threshold. "outer" spans both, 4 ms, and comes last because
    // it closes last.
    spans.Dump(1);
}

}  // namespace
}  // namespace Dorvi
