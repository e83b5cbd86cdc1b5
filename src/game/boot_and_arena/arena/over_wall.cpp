/*
 * Turns contact between landed balls and the line into a warning and then the end of the game.
 * Contacts count only in their `Stay` phase, so a ball still resting on the line when the warning
 * time is up ends the game without a new touch. Whether the warning node is active records the
 * stage, and two flags close the check while the timer runs and while the popup is up.
 */
#include "game/boot_and_arena/arena/over_wall.h"

#include "core/time/timer.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/boot/developer_keys.h"
#include "game/uiid.h"
#include "resources/audio/audio_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr float kWarningSeconds = 3;

}  // namespace

bool OverWall::isWarning() const {
    return m_OverWall->node().activeSelf();
}

void OverWall::Bind(Fields& fields) {
    fields("m_OverWall", m_OverWall)("isCanChecek", isCanChecek);
}

void OverWall::OnContact(const Contact& contact) {
    if (contact.phase == ContactPhase::Stay) CheckGameOver(contact.other.node());
}

void OverWall::OnUpdate() {
    if (DeveloperKeys::WasPressed(Key::A)) OpenFailPanel();
}

void OverWall::CheckGameOver(const Node& other) {
    if (isChackGameOvering || !isCanChecek || other.tag() != BallBase::kTag) return;
    const auto* ball = other.GetComponent<BallBase>();
    if (!ball || ball->stateType() != BallBase::BallStateType::Droped) return;
    // An unlit line means this is the first touch, so it only starts the warning.
    if (!isWarning()) return StartWarning();

    CallBack = {this, [this] {
                    isCanChecek = true;
                    m_OverWall->node().SetActive(false);
                }};
    // Closed before the popup opens, since a resting ball can go on sending contacts; `CallBack`
    // opens the check again and unlights the line.
    isCanChecek = false;
    OpenFailPanel();
}

void OverWall::StartWarning() {
    isChackGameOvering = true;
    m_OverWall->node().SetActive(true);
    SoundId = AudioMgr::S()->PlaySound("FailWarnSou", true);
    const auto arm = [this](int) {
        AudioMgr::S()->Stop(SoundId);
        isChackGameOvering = false;
        // The line stays lit, and still.
        Node& warning = m_OverWall->node();
        Tweens::Kill(warning);
        if (auto* pulse = warning.GetComponent<Animator>()) pulse->Stop();
    };
    Timer::S()->Post2Scale({this, arm}, kWarningSeconds);
}

void OverWall::OpenFailPanel() {
    BallMgr::S()->GamePause(false);
    UIMgr::S()->OpenTopPanel(UIID::FailPanel, nullptr, {CallBack});
}

}  // namespace Tallowin::Game
