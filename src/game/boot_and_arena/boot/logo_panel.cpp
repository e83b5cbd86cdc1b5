/*
 * Fills the bar in two stretches with a wait between them, and calls the finish action at the end
 * of the second. The managers start in the same call that starts the first stretch.
 */
#include "game/boot_and_arena/boot/logo_panel.h"

#include <cmath>

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphics/image.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "services/attribution/install_referrer_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr float kWaitingPercent = 80;
constexpr float kLastStretchSeconds = 0.5f;

}  // namespace

void LogoPanel::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_ImgProgress", m_ImgProgress)("m_Cd", m_Cd);
}

void LogoPanel::OnPanelOpen(const Args& args) {
    m_FinishCallBack = !args.empty() && args[0].Is<Action>() ? args[0].As<Action>() : nullptr;
    m_ImgProgress->SetFillAmount(0);
    FillBar(0, kWaitingPercent, m_Cd, {this, [this] { StartRoutine(InitMgr()); }});
    GameplayMgr::S()->InitGameLogicMgr();
}

void LogoPanel::FillBar(float fromPercent, float toPercent, float seconds, Action then) {
    // Rounds down to whole percents, so 41.7 shows as a fill of 0.41.
    const auto show = [this](float percent) { m_ImgProgress->SetFillAmount(std::floor(percent) * 0.01f); };
    Tweens::Number(*this, fromPercent, toPercent, seconds, show).OnComplete(std::move(then));
}

Routine LogoPanel::InitMgr() {
    // A known attribution costs one frame. Otherwise, with `m_Cd` at 1.5, the logo lasts about 1.5
    // + 1.5 + 0.5 = 3.5 seconds.
    const Wait wait = InstallReferrerMgr::S()->isInit() ? NextFrame() : WaitSeconds(m_Cd);
    co_await wait;
    FillBar(kWaitingPercent, 100, kLastStretchSeconds, m_FinishCallBack);
}

}  // namespace Tallowin::Game
