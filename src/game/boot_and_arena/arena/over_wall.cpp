#include "game/boot_and_arena/arena/over_wall.h"

#include "core/time/timer.h"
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
    fields("m_OverWall", m_OverWall)("isCanChecek", m_IsCanChecek);
}

void OverWall::OnContact(const Contact& contact) {
    if (contact.phase == ContactPhase::Stay) CheckGameOver(contact.other.node());
}

void OverWall::OnUpdate() {
    if (DeveloperKeys::WasPressed(Key::A)) OpenFailPanel();
}

void OverWall::CheckGameOver(const Node& other) {
    if (m_IsChackGameOvering || !m_IsCanChecek || other.tag() != BallBase::kTag) return;
    const auto* ball = other.GetComponent<BallBase>();
    if (!ball || ball->stateType() != BallBase::BallStateType::Droped) return;
    if (!isWarning()) return StartWarning();

    m_CallBack = {this, [this] {
                      m_IsCanChecek = true;
                      m_OverWall->node().SetActive(false);
                  }};
    m_IsCanChecek = false;
    OpenFailPanel();
}

void OverWall::StartWarning() {
    m_IsChackGameOvering = true;
    m_OverWall->node().SetActive(true);
    m_SoundId = AudioMgr::S()->PlaySound("FailWarnSou", true);
    const auto arm = [this](int) {
        AudioMgr::S()->Stop(m_SoundId);
        m_IsChackGameOvering = false;
    };
    Timer::S()->Post2Scale({this, arm}, kWarningSeconds);
}

void OverWall::OpenFailPanel() {
    BallMgr::S()->GamePause(false);
    UIMgr::S()->OpenTopPanel(UIID::FailPanel, nullptr, {m_CallBack});
}

}  // namespace Tallowin::Game
