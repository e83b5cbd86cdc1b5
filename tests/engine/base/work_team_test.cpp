#include "engine/base/work_team.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(WorkTeam, EachTaskRunsOnceOnOneMemberAndTheBatchEndsWhenAllHave) {
    WorkTeam team(3);
    ASSERT_EQ(team.size(), 4);
    for (const size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{500}}) {
        // Many batches in a row: a helper that missed a wake-up, or a batch that ended early, shows here.
        for (int batch = 0; batch < 200; ++batch) {
            std::vector<std::atomic<int>> runs(count);
            std::vector<std::atomic<int>> busy(team.size());
            std::atomic<bool> shared = false, outOfRange = false;
            team.Run(count, [&](size_t index, int member) {
                if (member < 0 || member >= team.size()) {
                    outOfRange = true;
                    return;
                }
                if (busy[member]++ != 0) shared = true;
                ++runs[index];
                --busy[member];
            });
            for (size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i], 1) << count << " " << i;
            ASSERT_FALSE(shared);
            ASSERT_FALSE(outOfRange);
        }
    }
}

TEST(WorkTeam, TheCallerWorksAloneWithoutHelpersAndTheTasksShareTheThreads) {
    const std::thread::id caller = std::this_thread::get_id();
    WorkTeam alone(0);
    int ran = 0;
    alone.Run(5, [&](size_t, int member) { ran += member == 0 && std::this_thread::get_id() == caller; });
    EXPECT_EQ(ran, 5);

    // Tasks that wait for one another finish only when they run side by side.
    WorkTeam team(2);
    std::atomic<int> arrived = 0;
    team.Run(3, [&](size_t, int) {
        ++arrived;
        while (arrived < 3) std::this_thread::yield();
    });
    EXPECT_EQ(arrived, 3);
}

TEST(WorkTeam, AStartedBatchRunsWhileTheCallerGoesOnAndWaitJoinsItUntilItEnds) {
    // The helpers alone get through it, many tasks or one, while the caller does not join in; they sleep between.
    WorkTeam team(2);
    for (const size_t count : {size_t{40}, size_t{1}}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<std::atomic<int>> runs(count);
        std::atomic<size_t> done = 0;
        team.Start(count, [&](size_t index, int member) {
            runs[index] += member == 0 ? 100 : 1;
            ++done;
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (done < count && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        team.Wait();
        for (const auto& ran : runs) EXPECT_EQ(ran, 1) << count;
        team.Wait();
    }

    // Without helpers, the whole batch waits for the caller; a batch run meanwhile lets it end first.
    WorkTeam alone(0);
    int started = 0, ran = 0;
    alone.Start(3, [&](size_t, int) { ++started; });
    EXPECT_EQ(started, 0);
    alone.Run(2, [&](size_t, int) { ran += started == 3; });
    EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace Engine
