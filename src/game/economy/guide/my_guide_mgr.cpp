/*
 * Runs each guide as a step number that is looked up in a table of panels and node paths. Starting
 * a guide clears the panels and opens its first step, and `NextStep` counts on from there. A
 * number without a row ends the guide by closing its panel.
 */
#include "game/economy/guide/my_guide_mgr.h"

#include <algorithm>

#include "game/uiid.h"
#include "platform/preferences.h"
#include "services/analytics/data_analysis_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

struct Target {
    int step;
    const char* panel;
    const char* path;
};

// The gaps in the numbers end the guides: 5 leads to 6 and 21 to 22, which have no row. A row
// added for 6 would lengthen the first guide.
constexpr Target kTargets[] = {
    {GuideStep::kDiamonds, "GamingPanel", "bg/Top/Diamond"},
    {GuideStep::kGames, "MobDiamondWithdrawPanel", "Bg/MiddleList/ScrollView/GudieBtn1"},
    {GuideStep::kSkins, "MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/GudieBtn2"},
    {GuideStep::kLeaveShop, "MobDiamondWithdrawPanel", "Bg/Top/ClosButton"},
    {GuideStep::kGiftBox, "GamingPanel", "bg/Bottom/Bg/GiftBoxBtn"},
    {GuideStep::kCash, "GamingPanel", "bg/Top/P"},
    {GuideStep::kWithdraw, "CashWithDrawPanel", "Bg/Middle/Btn/WithDrawBtn"},
};

}  // namespace

void MyGuideMgr::Init() {
    if (Platform::Preferences::GetInt(SkinGUIDE_SAVE_KEY) != 0) return;
    // First, because closing the skin selection comes back here.
    Platform::Preferences::SetInt(SkinGUIDE_SAVE_KEY, 1);
    Start(GuideStep::kDiamonds);
}

void MyGuideMgr::StartDarwGuide() {
    Start(GuideStep::kCash);
    DataAnalysisMgr::S()->CustomEvent("Withdraw_guide");
}

void MyGuideMgr::NextStep() {
    ++m_Step;
    OpenStep();
}

void MyGuideMgr::OnCloseAllUIPanel() {
    // Relies on the order of `UIID`: a panel declared outside these two ends is not closed.
    for (int id = static_cast<int>(UIID::TaskPanel); id <= static_cast<int>(UIID::TaskDrawTipPanel); ++id) {
        const auto panel = static_cast<UIID>(id);
        if (panel != UIID::MyGuidePanel && panel != UIID::CashWithDrawPanel) UIMgr::S()->ClosePanelAsUIID(panel);
    }
}

void MyGuideMgr::Start(int step) {
    OnCloseAllUIPanel();
    m_Step = step;
    OpenStep();
}

void MyGuideMgr::OpenStep() {
    const Target* target = std::ranges::find(kTargets, m_Step, &Target::step);
    if (target == std::end(kTargets)) return UIMgr::S()->ClosePanelAsUIID(UIID::MyGuidePanel);
    // The null stands for the button, which makes the panel look its target up by panel name and
    // path.
    UIMgr::S()->OpenTopPanel(UIID::MyGuidePanel, nullptr, {m_Step, nullptr, target->panel, target->path});
}

}  // namespace Tallowin::Game
