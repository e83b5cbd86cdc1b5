/*
 * Turns panel updates and game events into trigger reports. `SetParam` comes before `Start`: it
 * supplies the panel, finder or event that the trigger watches. Panel triggers work out their
 * state anew at each question, while `EventTrigger` remembers that its event came.
 */
#include "ui/tutorial/triggers/triggers.h"

#include "ui/panels/registry/ui_data_table.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tutorial/config/enum_registry.h"
#include "ui/tutorial/config/guide_config_param_process.h"

namespace Dorvi {

using GuideConfigParamProcess::FinderAt;
using GuideConfigParamProcess::TextAt;

void PanelTrigger::Start(Listener listener) {
    m_Listener = std::move(listener);
    EventSystem::S()->Register(EngineEventID::OnPanelUpdate, {this, &PanelTrigger::OnPanelUpdte});
}

void PanelTrigger::Stop() {
    m_Listener = nullptr;
    EventSystem::S()->UnRegister(EngineEventID::OnPanelUpdate, {this, &PanelTrigger::OnPanelUpdte});
}

void PanelTrigger::OnPanelUpdte(int, const Args&) {
    if (m_Listener) m_Listener(isReady(), this);
}

bool TopPanelTrigger::isReady() const {
    return m_UIID >= 0 && UIMgr::S()->FindTopPanel(m_BlackList, false) == m_UIID;
}

void TopPanelTrigger::SetParam(const Args& param) {
    if (!param.empty()) m_UIID = UIDataTable::PanelName2UIID(TextAt(param, 0));
}

void UINodeVisibleTrigger::SetParam(const Args& param) {
    m_Finder = FinderAt(param, 0);
}

void UINodeVisibleTrigger::Start(Listener listener) {
    PanelTrigger::Start(std::move(listener));
    // Reports the present state without waiting for a panel update. It has to follow the
    // registration, because the listener may call `Stop` in here.
    OnPanelUpdte(0, {});
}

void EventTrigger::SetParam(const Args& param) {
    m_EventID = EnumRegistry::Resolve(TextAt(param, 0), TextAt(param, 1));
}

void EventTrigger::Start(Listener listener) {
    m_Listener = std::move(listener);
    EventSystem::S()->Register(m_EventID, {this, &EventTrigger::OnEventListener});
}

void EventTrigger::Stop() {
    m_Listener = nullptr;
    // Needs the same id that `Start` registered, so the parameters must not change in between.
    EventSystem::S()->UnRegister(m_EventID, {this, &EventTrigger::OnEventListener});
}

void EventTrigger::OnEventListener(int, const Args&) {
    // Set before the report, because the listener may ask `isReady` again rather than use the
    // value passed. `Stop` leaves it set, so a later start finds the trigger ready.
    m_IsReady = true;
    m_Listener(true, this);
}

}  // namespace Dorvi
