/*
 * Tests the player's stocks, the places of the balls and the size of the scene, and throws at the
 * first rule that is broken. Save data or an arena that does not exist yet is passed over, so the
 * check can also run before play has started.
 */
#include "playtest/invariants.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "playtest/arena_driver.h"

namespace Playtest {
namespace {

/// A few times what the busiest screen needs.
constexpr size_t kMostNodes = 10'000;
/// Just outside the walls and below the floor, in the world.
constexpr float kFarthestX = 3;
constexpr float kLowestY = -4;

// Every amount becomes a double, so one loop serves them all. The names only label the error
// message.
void CheckStocks(const GameData& data) {
    const std::pair<const char*, double> stocks[] = {{"PaypalCount", data.balance()},
                                                     {"DiamondCount", data.DiamondCount},
                                                     {"ScoreCount", data.ScoreCount},
                                                     {"UseAnyBallCount", data.UseAnyBallCount},
                                                     {"UseSuckBallCount", data.UseSuckBallCount},
                                                     {"TreasureBoxCount", data.TreasureBoxCount},
                                                     {"UseTurnCount", data.UseTurnCount},
                                                     {"OrderAmount", data.OrderAmount}};
    for (const auto& [name, amount] : stocks) {
        // The test for finite numbers is needed because NaN is not less than zero and would
        // otherwise pass.
        if (!std::isfinite(amount) || amount < 0) throw std::runtime_error(fmt::format("{} is {}", name, amount));
    }
}

void CheckBalls(const BallMgr& arena) {
    for (const BallBase* ball : arena.ballsInScene()) {
        if (!ball) throw std::runtime_error("the arena lists a ball that is gone");
        const Vec3 place = ball->node().position();
        // Asks whether the ball is inside, not whether it is outside, so a NaN coordinate fails
        // too. The limits themselves are already out: x = 3 or y = -4 throws.
        if (std::abs(place.x) < kFarthestX && place.y > kLowestY) continue;
        throw std::runtime_error(
            fmt::format("a ball of level {} has left the arena and is at {}, {}", ball->level(), place.x, place.y));
    }
}

}  // namespace

void CheckInvariants() {
    if (const GameData* data = PlayerInfoMgr::data()) CheckStocks(*data);
    if (const BallMgr* arena = FindArena()) CheckBalls(*arena);
    if (Scene::nodeCount() > kMostNodes) {
        throw std::runtime_error(fmt::format("the scene has grown to {} nodes", Scene::nodeCount()));
    }
}

}  // namespace Playtest
