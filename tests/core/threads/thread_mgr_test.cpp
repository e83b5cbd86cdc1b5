/*
 * Checks how work is posted to the main and the work thread and run there, and how frame listeners
 * are called. RunFrames drives it all: a frame runs the main thread's queue and the onUpdate
 * listeners, and the tests read the effects afterwards. Actions run once, while a task comes back
 * in later passes until its Execute returns true.
 */
#include "core/threads/thread_mgr.h"

#include <atomic>
#include <thread>
#include <vector>

#include "core/threads/app_loop_mgr.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

struct ThreadMgrTest : Testing::EngineTest {
    Action Note(char letter) {
        return [this, letter] { calls += letter; };
    }
    // Clears the letters first, so the result holds just what this one frame ran.
    std::string Frame() {
        calls.clear();
        RunFrames();
        return calls;
    }

    IThreadHandler& mainThread = *ThreadMgr::S()->mainThread();
    IThreadHandler& workThread = *ThreadMgr::S()->workThread();
    std::string calls;
};

struct StepTask : AbstractTask {
    explicit StepTask(Callback<bool()> step) : step(std::move(step)) {}
    bool Execute() override { return step(); }
    Callback<bool()> step;
};

void Fail() {
    throw std::runtime_error("boom");
}

TEST_F(ThreadMgrTest, APassRunsTheLatestFirstAndLeavesNewPostsForTheNext) {
    int turns = 0;
    // Posting happens on another thread, which is joined before the first frame, so the order of
    // the posts is settled.
    std::jthread([&] {
        mainThread.PostTask(std::make_shared<StepTask>([&] {
            calls += 't';
            return ++turns == 3;
        }));
        mainThread.PostAction(Note('a'));
        mainThread.PostAction([&] { mainThread.PostAction(Note('c')); });
        mainThread.PostAction(Note('b'));
    }).join();
    // The posts are t, a, the one that posts c, and b. Backwards that gives "bat", and c waits for
    // the next pass. There it is newer than the unfinished t, hence "ct"; t ends on its third
    // turn.
    for (const char* expected : {"bat", "ct", "t", ""}) EXPECT_EQ(Frame(), expected);
}

TEST_F(ThreadMgrTest, WorkThatThrowsRunsOnceAndLosesNoOtherWork) {
    ExpectException("boom");
    for (IThreadHandler* thread : {&mainThread, &workThread}) {
        calls.clear();
        thread->PostAction(Note('a'));
        thread->PostAction(Fail);
        // The comma expression gives the lambda the bool result that a step needs, although Fail
        // throws before it.
        thread->PostTask(std::make_shared<StepTask>([] { return Fail(), true; }));
        RunFrames(5);
        EXPECT_EQ(calls, "a");
    }
    // Two failures on each of the two threads; work run again after throwing would raise the
    // count.
    EXPECT_EQ(m_Log.Count("boom"), 4);
}

TEST_F(ThreadMgrTest, AResultComputedOnTheWorkThreadArrivesWithinTwoFrames) {
    struct Task : CalculateResultTask {
        using CalculateResultTask::CalculateResultTask;
        bool Execute() override {
            computedOn = std::this_thread::get_id();
            // Hands the result to the handler given to the constructor, here the main thread,
            // where ProcessResult then runs.
            SendResult();
            return true;
        }
        void ProcessResult() override { processedOn = std::this_thread::get_id(); }
        std::thread::id computedOn, processedOn;
    };
    // Many rounds, because the order in which two threads get their turn varies from run to run.
    for (int round = 0; round < 200; ++round) {
        const auto task = std::make_shared<Task>(&mainThread);
        workThread.PostTask(task);
        RunFrames(2);
        ASSERT_EQ(task->processedOn, std::this_thread::get_id());
        ASSERT_NE(task->computedOn, task->processedOn);
    }
}

TEST_F(ThreadMgrTest, TheWorkThreadStopsWithTheSceneEvenWhenBusy) {
    MainThreadHandler::S()->node().Destroy();
    // This task asks for another turn each time, so a stop that waited for an empty queue would
    // hang.
    workThread.PostTask(std::make_shared<StepTask>([] { return false; }));
    RunFrames();

    ExpectWarning("Work Thread Not Start.");
    workThread.PostAction(Note('a'));
    EXPECT_EQ(Frame(), "");
}

TEST_F(ThreadMgrTest, AFrameListenerThatThrowsCostsTheLaterOnesThatFrameOnly) {
    ExpectException("boom");
    int frames = 0;
    AppLoopMgr::S()->onUpdate.Add(Note('a'));
    AppLoopMgr::S()->onUpdate.Add([&] {
        if (++frames == 1) Fail();
    });
    AppLoopMgr::S()->onUpdate.Add(Note('b'));
    // The listener in the middle throws in the first frame, so b is missed there and heard in the
    // second.
    EXPECT_EQ(Frame(), "a");
    EXPECT_EQ(Frame(), "ab");
}

TEST_F(ThreadMgrTest, FrameListenersMayComeAndGoOnAnotherThreadWhileFramesRun) {
    constexpr int kAdded = 5000;
    constexpr int kFrames = 3000;
    auto& onUpdate = AppLoopMgr::S()->onUpdate;
    std::atomic<int> calls = 0;
    std::atomic<bool> done = false;
    std::jthread subscriber([&] {
        std::vector<Action> added;
        for (int i = 0; i < kAdded; ++i) {
            added.push_back([&calls] { calls.fetch_add(1, std::memory_order_relaxed); });
            onUpdate.Add(added.back());
            // The oldest still there, so that the list shifts under the walk.
            if (i % 3 == 2) {
                EXPECT_TRUE(onUpdate.Remove(added[i / 3]));
            }
        }
        done = true;
    });
    // Frames go on until both the count is reached and the other thread has finished, so the walk
    // overlaps the changes.
    for (int frame = 0; frame < kFrames || !done; ++frame) RunFrames();
    subscriber.join();

    // Earlier frames called a varying number of listeners. With the thread joined the list is
    // final, and one frame must reach 5000 - 1666 = 3334 of them.
    calls = 0;
    RunFrames();
    EXPECT_EQ(calls, kAdded - kAdded / 3);
}

}  // namespace
}  // namespace Dorvi
