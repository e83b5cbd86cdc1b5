/*
 * Holds the steps' simple actions: waiting, blocking input, playing a sound and opening a panel.
 * Parameters are read in SetParam and used by the next start. Timers and sound callbacks belong to
 * whileRunning(), so they cannot complete a step after their command has finished.
 */
#include "ui/tutorial/commands/flow_commands.h"

#include "core/time/timer.h"
#include "core/util/helper.h"
#include "platform/text/numbers.h"
#include "resources/audio/audio_mgr.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tutorial/config/enum_registry.h"
#include "ui/tutorial/config/guide_config_param_process.h"

namespace Dorvi {

using GuideConfigParamProcess::TextAt;

void DelayCommand::SetParam(const Args& param) {
    // Without a parameter the delay keeps its value, which is 0 at first.
    if (param.empty()) return;
    const std::optional<float> seconds = Platform::ParseFloat(TextAt(param, 0));
    if (!seconds) return Log::w("DelayCommand Init With Invalid Param.");
    m_Delay = *seconds;
}

void DelayCommand::OnStart() {
    Timer::S()->Post2Scale({whileRunning(), [this](int) { OnTimerCount(); }}, m_Delay);
}

void EventPauseCommand::OnStart() {
    UIMgr::S()->SetTopPanelHideMask(PanelHideMask::UnInteractive);
}

void EventPauseCommand::OnFinish(bool) {
    UIMgr::S()->SetTopPanelHideMask(PanelHideMask::None);
}

void PlayAudioCommand::SetParam(const Args& pv) {
    if (pv.empty()) return Log::w("PlayAudioCommand Init With Invalid Param.");
    m_AudioName = TextAt(pv, 0);
    m_FinishStep = Helper::String2Bool(TextAt(pv, 1));
}

void PlayAudioCommand::OnStart() {
    m_AudioID = AudioMgr::S()->PlaySound(m_AudioName, false, {whileRunning(), [this](int) { OnAoundPlayFinish(); }});
    // A sound that does not play will not end either, and the step must not wait for it.
    if (m_AudioID < 0) OnAoundPlayFinish();
}

void PlayAudioCommand::OnFinish(bool) {
    // This stops a sound that is still playing when the step ends for another reason.
    if (m_AudioID > 0) AudioMgr::S()->Stop(std::exchange(m_AudioID, -1));
}

void PlayAudioCommand::OnAoundPlayFinish() {
    // The id is dropped before FinishStep, so that OnFinish does not try to stop a sound that has
    // already ended.
    m_AudioID = -1;
    if (m_FinishStep) FinishStep();
}

void OpenPanelCommand::SetParam(const Args& param) {
    m_UIID = EnumRegistry::Resolve(TextAt(param, 0), TextAt(param, 1));
}

void OpenPanelCommand::OnStart() {
    // A negative id opens nothing, but the step is still completed, so the guide does not get
    // stuck here.
    if (m_UIID >= 0) UIMgr::S()->OpenPanel(m_UIID);
    FinishStep();
}

}  // namespace Dorvi
