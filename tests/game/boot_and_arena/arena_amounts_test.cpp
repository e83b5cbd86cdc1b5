/*
 * Boots the game from saves that place balls of chosen levels in the jar, then checks what a merge
 * scores and which balls a revive takes out. Positions are worked out from the floor and the
 * radii, so that balls start close together without overlapping. Results are read both from the
 * balls in the scene and from the player's saved data.
 */
#include <algorithm>

#include <fmt/core.h>

#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "support/game/arena_saves.h"
#include "support/game/game_test.h"

namespace Tallowin::Game {
namespace {

using ArenaSaves::kOrganic;

/// The floor of the jar, in world units.
constexpr float kFloor = -3.59f;

/// The radii of the ball table, by level.
constexpr float kRadius[] = {0, 0.220f, 0.278f, 0.344f, 0.410f, 0.483f, 0.564f, 0.652f, 0.747f, 0.850f, 0.959f, 1.084f};

// Sorted, since the order of the balls in the scene is not part of what is tested.
std::vector<int> LevelsInPlay() {
    std::vector<int> levels;
    for (const BallBase* ball : BallMgr::S()->ballsInScene()) levels.push_back(ball->level());
    std::ranges::sort(levels);
    return levels;
}

class ScorePerLevelTest : public Testing::GameTest, public testing::WithParamInterface<int> {};

TEST_P(ScorePerLevelTest, AMergeScoresTheNumberOfTheBallThatItMakes) {
    const int level = GetParam();
    const float radius = kRadius[level];
    // The lower ball rests on the floor and the upper one hangs 0.05 above it: the centres are 2 *
    // radius + 0.05 apart. It has only to drop to merge.
    Boot(fmt::format(R"({{"ScoreCount": 0, "maxLevel": 11, "lstBall": [
                          {{"level": {0}, "posVec": "0,{1},0"}}, {{"level": {0}, "posVec": "0,{2},0"}}]}})",
                     level, kFloor + radius, kFloor + 3 * radius + 0.05f),
         kOrganic);
    Do("wait 1.5");
    EXPECT_EQ(LevelsInPlay(), std::vector{level + 1});
    // Two balls of level 1 make one of level 2, which scores 1 << 2 = 4. Two of level 10 score
    // 2048.
    EXPECT_EQ(PlayerInfoMgr::data()->ScoreCount, 1 << (level + 1));
}

INSTANTIATE_TEST_SUITE_P(, ScorePerLevelTest, testing::Range(1, 11),
                         [](const auto& info) { return fmt::format("Two{}s", 1 << info.param); });

struct Revival {
    const char* name;
    /// Side by side on the floor, from the left.
    std::vector<int> levels;
    // Must be in ascending order, as it is compared with sorted levels.
    std::vector<int> left;
};

class ReviveTest : public Testing::GameTest, public testing::WithParamInterface<Revival> {};

TEST_P(ReviveTest, TakesOutTheFiveSmallestBallsOrAllOfFewer) {
    std::string list;
    float x = -2.45f;
    for (const int level : GetParam().levels) {
        // One radius before the ball and one after it keep neighbours 0.06 apart. Levels 3 and 5
        // stand at -2.106 and -1.219, which is 0.344 + 0.483 + 0.06.
        x += kRadius[level];
        list += fmt::format(R"({}{{"level": {}, "posVec": "{},{},0"}})", list.empty() ? "" : ",", level, x,
                            kFloor + kRadius[level]);
        x += kRadius[level] + 0.06f;
    }
    Boot(fmt::format(R"({{"maxLevel": 11, "lstBall": [{}]}})", list), kOrganic);
    BallMgr::S()->Revive();
    // No frame runs in between, so the scene and the save must both have changed when Revive
    // returns.
    EXPECT_EQ(LevelsInPlay(), GetParam().left);
    EXPECT_EQ(PlayerInfoMgr::data()->lstBall.size(), GetParam().left.size());
}

// Of seven balls, 1, 1, 2, 2 and 3 go, and 4 and 5 stay. With three 2s and three 4s, two of the 4s
// go as well.
INSTANTIATE_TEST_SUITE_P(, ReviveTest,
                         testing::Values(Revival{"Three", {3, 5, 2}, {}}, Revival{"Five", {4, 2, 6, 3, 5}, {}},
                                         Revival{"SixOfTwoLevels", {2, 4, 2, 4, 2, 4}, {4}},
                                         Revival{"Seven", {3, 1, 5, 2, 4, 1, 2}, {4, 5}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tallowin::Game
