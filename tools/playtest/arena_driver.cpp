/*
 * Lets a test drop balls in the running arena and describes what lies in it as JSON. The arena is
 * looked up through one shared function, whose null result means that play has not started. A drop
 * is a drag across the middle of the screen, judged afterwards by what is in hand. The
 * descriptions only read the scene, apart from references kept to what was found.
 */
#include "playtest/arena_driver.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/enum_name.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer_router.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/arena/over_wall.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "playtest/screen_reader.h"

namespace Playtest {
namespace {

using Platform::Json;

constexpr double kPatienceSeconds = 1.5;

bool HasBallToDrop() {
    const BallMgr* arena = FindArena();
    return arena && arena->ballInHand() && !arena->isSucking();
}

}  // namespace

// The reference is kept between calls, and the scene is searched again only while it is empty.
BallMgr* FindArena() {
    static Ref<BallMgr> s_Arena;
    if (!s_Arena) s_Arena = Scene::FindComponent<BallMgr>();
    return s_Arena;
}

// The middle of the screen is tested because drags are centred there; a hit means that something
// lies over the arena.
bool IsArenaInReach() {
    return FindArena() && !PointerRouter::TopHit(Screen::size() / 2);
}

bool TryDropAt(Player& player, float worldX) {
    if (!HasBallToDrop()) return false;
    const BallMgr& arena = *FindArena();
    // Remembered before the drag, to tell afterwards whether another ball has taken its place.
    const Ref<BallBase> ball = arena.ballInHand()->whileInPlay();
    // The drag runs from one side of the middle to the other, so each end is half its length away.
    // On a screen 1080 wide, a reach of 900 is cut to 540, and the drag goes from 270 to 810.
    const Vec2 halfWay{std::clamp(arena.DragToReach(worldX), -Screen::width() / 2, Screen::width() / 2) / 2, 0};
    player.Drag(Screen::size() / 2 - halfWay, Screen::size() / 2 + halfWay);
    // It counts as dropped when no ball is ready any more or when a different one is in hand.
    return !HasBallToDrop() || arena.ballInHand() != ball;
}

// Waits for a ball to be ready, unlike TryDropAt, and turns each way of failing into an error of
// its own.
void DropAt(Player& player, float worldX) {
    if (!FindArena()) throw std::runtime_error("play has not started");
    if (!player.WaitUntil(&HasBallToDrop, kPatienceSeconds)) throw std::runtime_error("there is no ball to drop");
    if (!TryDropAt(player, worldX)) {
        throw std::runtime_error("the ball stayed in hand; open: " + DescribeState()["panels"].Dump());
    }
}

Json DescribeArenaTree() {
    const BallMgr* arena = FindArena();
    if (!arena) throw std::runtime_error("play has not started");
    Json nodes = Json::Array{};
    DescribeChildren(arena->node(), "", nodes);
    // The effects stand apart, so that they outlive what they were played for.
    static Ref<EffectControl> s_Effects;
    if (!s_Effects) s_Effects = Scene::FindComponent<EffectControl>();
    // The prefix keeps the paths of effects apart from those of the arena's nodes, which have
    // none.
    if (s_Effects) DescribeChildren(s_Effects->node(), s_Effects->node().name() + "/", nodes);
    return Json::Object{{"nodes", std::move(nodes)}};
}

// Sets the same keys with or without an arena: without one, hand and tool are null, the list of
// balls is empty and the warning is false.
void DescribeArena(Json& state) {
    const BallMgr* arena = FindArena();
    const BallBase* hand = arena ? arena->ballInHand() : nullptr;
    state.Set("hand", hand ? Json(hand->level()) : Json());
    // An ordinary ball leaves this null; any other type is given by its name.
    state.Set("tool", hand && hand->ballType() != BallType::Normal ? Json(KeyText(hand->ballType())) : Json());

    Json balls = Json::Array{};
    if (arena) {
        for (const BallBase* ball : arena->ballsInScene()) {
            const Vec3 place = ball->node().position();
            balls.Add(Json::Object{{"level", ball->level()}, {"x", Rounded(place.x)}, {"y", Rounded(place.y)}});
        }
    }
    state.Set("balls", std::move(balls));
    state.Set("warning", arena && arena->node().GetComponentInChildren<OverWall>()->isWarning());
}

}  // namespace Playtest
