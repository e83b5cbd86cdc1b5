/*
 * Sets up the UI for tests and gives them helpers to open panels, wait for them, find nodes in
 * them and tap them. Nodes are named by a panel id and a target that `UIProbe` resolves, so
 * reading a text, checking a node and tapping it all go through `Target` and throw when it finds
 * nothing.
 */
#include "support/ui/ui_test.h"

#include <stdexcept>

#include "engine/ui/graphics/text.h"
#include "ui/tools/ui_probe.h"
#include "ui/tools/ui_tools.h"
#include "ui/ui_components.h"

namespace Testing {

using namespace Dorvi;

UITest::UITest() {
    RegisterUIComponents();
    LoadBasicTables();
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(EngineUI::MaskPanel, nullptr, "Common/MaskPanel", true, 1);
    UIDataTable::AddPanelData(EngineUI::FloatMessagePanel, nullptr, "Common/FloatMessagePanel", true, 1);
    // The result is dropped: the call makes setup ask for the manager once, after the
    // registrations above.
    ui();
}

UITest::~UITest() {
    m_Runtime.Quit();
    MonoSingleton::SetIsApplicationQuit(true);
}

void UITest::AddPanel(UIKey uiID, const std::string& name, std::string_view json, bool singleton, int cacheCount) {
    AddAsset(name + ".template.json", json);
    UIDataTable::AddPanelData(uiID, nullptr, name, singleton, cacheCount);
}

bool UITest::IsOpen(UIKey uiID) {
    const AbstractPanel* panel = ui().FindPanel(uiID);
    return panel && panel->hasOpen();
}

bool UITest::UntilOpen(UIKey uiID, double seconds) {
    return RunUntil([uiID] { return IsOpen(uiID); }, seconds);
}

bool UITest::UntilClosed(UIKey uiID, double seconds) {
    // This is not the opposite of `IsOpen`, which is also false for a panel whose open hooks have
    // not run yet.
    return RunUntil([uiID] { return !ui().HasPanelActiveInScene(uiID); }, seconds);
}

std::vector<std::string> UITest::PanelNames() {
    std::vector<std::string> names;
    for (const AbstractPanel* panel : ui().activePanels()) names.push_back(panel->uiName());
    return names;
}

Node& UITest::Target(UIKey uiID, std::string_view target) {
    Node* node = UIProbe::FindTarget(Panel(uiID), target);
    if (!node) throw std::runtime_error(Panel(uiID).uiName() + " has no " + std::string(target));
    return *node;
}

std::string UITest::TextOf(UIKey uiID, std::string_view target) {
    return Ref(Target(uiID, target).GetComponentInChildren<Text>(true))->text();
}

bool UITest::IsShown(UIKey uiID, std::string_view target) {
    return UITools::IsShown(&Target(uiID, target));
}

bool UITest::CanTap(UIKey uiID, std::string_view target) {
    return !UIProbe::WhyUntappable(Target(uiID, target));
}

void UITest::Tap(UIKey uiID, std::string_view target) {
    // The result is ignored, because the check below asks again and can also say why the tap is
    // impossible. `FAIL` then returns before a touch is sent.
    RunUntil([&] { return CanTap(uiID, target); }, 1);
    const Node& node = Target(uiID, target);
    if (const auto reason = UIProbe::WhyUntappable(node)) FAIL() << "Cannot tap " << target << ": " << *reason;
    Tap(node);
}

std::string UITest::Toast() {
    return UIProbe::ToastText().value_or("");
}

}  // namespace Testing
