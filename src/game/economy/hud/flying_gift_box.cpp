/*
 * Sends a node along a path, puts it back where it started and repeats after a rest, as long as
 * the balance reaches the configured amount. `m_IsShowingFlyBox` covers both flight and rest, so
 * further calls in that time do nothing.
 */
#include "game/economy/hud/flying_gift_box.h"

#include "core/time/timer.h"
#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr float kFlightSeconds = 20;
constexpr float kRestSeconds = 15;

}  // namespace

void FlyingGiftBox::CheckShowFiyBox() {
    if (m_IsShowingFlyBox || PlayerInfoMgr::data()->balance() < GamingRewardRemoteConfMgr::S()->GetFlyGiftP()) return;
    m_IsShowingFlyBox = true;
    // Kept before the tween moves the node, since `Catch` and `Rest` both put it back here.
    m_FlyBoxLocalPosition = node().localPosition();
    m_FlyBoxTweener = Tweens::Path(node(), m_FlyGiftMovePos, kFlightSeconds);
    m_FlyBoxTweener.SetEase(Ease::Linear).OnComplete({this, &FlyingGiftBox::Rest});
}

void FlyingGiftBox::Catch() {
    m_FlyBoxTweener.Kill();
    node().SetLocalPosition(m_FlyBoxLocalPosition);
    m_IsShowingFlyBox = false;
}

void FlyingGiftBox::Bind(Fields& fields) {
    fields("m_FlyGiftMovePos", m_FlyGiftMovePos);
}

void FlyingGiftBox::Rest() {
    node().SetLocalPosition(m_FlyBoxLocalPosition);
    const auto flyAgain = [this](int) {
        // Must fall before the check, which would otherwise return at once. If the balance is then
        // too low, the round ends until the next outside call.
        m_IsShowingFlyBox = false;
        CheckShowFiyBox();
    };
    Timer::S()->Post2Scale({this, flyAgain}, kRestSeconds);
}

}  // namespace Tallowin::Game
