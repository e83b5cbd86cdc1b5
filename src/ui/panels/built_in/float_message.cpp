#include "ui/panels/built_in/float_message.h"

#include "ui/panels/built_in/float_message_panel.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {
namespace {

void ShowOn(EngineUI uiID, std::string msg) {
    if (MonoSingleton::isApplicationQuit()) return;
    UIMgr& manager = *UIMgr::S();
    // The text does not wait for the panel's open hook, or the next toast of this frame would overtake it.
    if (!manager.HasPanelActiveInScene(uiID)) manager.OpenPanel(uiID);
    if (auto* panel = manager.FindPanel<FloatMessagePanel>(uiID)) panel->PlayFloatMessage(std::move(msg));
}

}  // namespace

void FloatMessage::ShowMsg(std::string msg) {
    ShowOn(EngineUI::FloatMessagePanel, std::move(msg));
}

void FloatMessage::ShowLightMsg(std::string msg) {
    ShowOn(EngineUI::LightMessagePanel, std::move(msg));
}

}  // namespace Dorvi
