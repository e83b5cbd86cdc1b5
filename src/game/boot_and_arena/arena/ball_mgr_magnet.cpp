// The magnet: it moves into place, picks pairs of equal balls, charges, and pulls one pair after another together.
// The pairs then merge by touching, as any two balls do.

#include <algorithm>

#include "engine/animation/tweens.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/arena/tool_balls.h"

namespace Tallowin::Game {
namespace {

constexpr float kWorkingHeight = 1.65f;

// Seconds.
constexpr float kApproachTime = 0.6f;
constexpr float kChargeTime = 3;
constexpr float kPullInterval = 0.5f;
constexpr float kPullTime = 0.4f;

/// The groups stand in the order of their first balls.
std::vector<std::vector<BallBase*>> GroupByLevel(const std::vector<Ref<BallBase>>& balls) {
    std::vector<std::vector<BallBase*>> SameDic;
    for (BallBase* ball : balls) {
        // A group gets its first ball as soon as it is made, so group[0] exists. Levels 3, 1, 3
        // give the groups {3, 3} and {1}.
        const auto same = std::ranges::find(SameDic, ball->level(), [](auto& group) { return group[0]->level(); });
        (same == SameDic.end() ? SameDic.emplace_back() : *same).push_back(ball);
    }
    return SameDic;
}

}  // namespace

bool BallMgr::MagnetPair::canMerge() const {
    return mover && target && mover->level() == target->level() && !mover->isUnderMerge() && !target->isUnderMerge();
}

void BallMgr::MagnetPair::ForEachBall(void (BallBase::*action)()) const {
    for (BallBase* ball : {mover.Get(), target.Get()}) {
        if (ball) (ball->*action)();
    }
}

void BallMgr::StartSuck(SuckBall& magnet) {
    m_IsSucking = true;
    m_Magnet = &magnet;
    Tweens::LocalMoveY(magnet.node(), kWorkingHeight, kApproachTime).OnComplete({this, &BallMgr::SuckCheck});
}

void BallMgr::SuckCheck() {
    for (const std::vector<BallBase*>& group : GroupByLevel(m_lstBallInScene)) {
        // Pairs from both ends inward: of balls A to E, A goes to E and B to D, while C is left
        // over. A group of one has last at 0 and gives no pair.
        for (size_t first = 0, last = group.size() - 1; first < last; ++first, --last) {
            MergeDic.push_back({group[first]->whileInPlay(), group[last]->whileInPlay()});
            group[first]->PlaySuckWaitEffect(m_Magnet->node());
            group[last]->PlaySuckWaitEffect(m_Magnet->node());
        }
    }
    if (MergeDic.empty()) return FinishSuck();
    m_Magnet->SetEffect(false);
    m_SuckRoutine = StartRoutine(SuckMerge());
}

Routine BallMgr::SuckMerge() {
    co_await WaitSeconds(kChargeTime);
    for (const MagnetPair& pair : MergeDic) pair.ForEachBall(&BallBase::RecycleSuckWaitLineEffect);

    // The first pull waits 0.5 seconds. After that, 0.1 of rest and 0.4 of pulling keep the pulls
    // 0.5 apart, while a pair that is passed over costs only its rest.
    for (float rest = kPullInterval; !MergeDic.empty(); rest = kPullInterval - kPullTime) {
        co_await WaitSeconds(rest);
        // The reference holds across the wait below: only this loop pops the queue, and StopSuck
        // ends the routine before it empties the queue.
        const MagnetPair& pair = MergeDic.front();
        // Earlier pulls stir the pile, and may have merged a ball of this pair with another.
        if (pair.canMerge()) {
            pair.mover->node().SetSiblingIndex(m_BallParent->childCount());
            pair.mover->SlideTo(*pair.target, kPullTime);
            co_await WaitSeconds(kPullTime);
        }
        pair.ForEachBall(&BallBase::RecycleSuckWaitEffect);
        MergeDic.pop_front();
    }
    // Cleared first, because FinishSuck leads to StopSuck, which would otherwise stop the very
    // routine that is calling it.
    m_SuckRoutine = {};
    FinishSuck();
}

void BallMgr::FinishSuck() {
    StopSuck();
    // The hand is taken already if another tool came while the magnet worked.
    if (!m_CurBallInHand) LoadBall(GetCreateLv());
}

void BallMgr::StopSuck() {
    // GameOver and Revive call this whether or not a magnet is at work. Past this line there is
    // one, so m_Magnet can be dereferenced below.
    if (!std::exchange(m_IsSucking, false)) return;
    StopRoutine(std::exchange(m_SuckRoutine, {}));
    for (const MagnetPair& pair : std::exchange(MergeDic, {})) {
        pair.ForEachBall(&BallBase::RecycleSuckWaitLineEffect);
        pair.ForEachBall(&BallBase::RecycleSuckWaitEffect);
    }

    SuckBall& magnet = *std::exchange(m_Magnet, nullptr);
    if (m_CurBallInHand == &magnet) m_CurBallInHand = nullptr;
    // Ends an approach still under way, whose completion would call SuckCheck without a magnet.
    Tweens::Kill(magnet.node());
    magnet.Recycle();
}

}  // namespace Tallowin::Game
