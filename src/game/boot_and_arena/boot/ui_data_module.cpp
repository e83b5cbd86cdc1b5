/*
 * Tells `UIDataTable` which resource belongs to each panel id, and how many copies may be open and
 * kept. It does so in two steps: `GameMgr` registers the logo's panel alone as it awakes, and the
 * whole table below follows when the module is added during start-up. `PREFIX_PATH` is set in both
 * steps before anything is registered.
 */
#include "game/boot_and_arena/boot/ui_data_module.h"

#include "game/uiid.h"
#include "ui/panels/registry/ui_data_table.h"

namespace Tallowin::Game {
namespace {

// How a panel is registered; `RegisterAllPanel` turns it into a call and its last two arguments.
enum class Kind {
    /// One at a time, destroyed when it closes.
    Single,
    /// One at a time, kept for the next opening.
    Cached,
    /// Any number at a time, of which one is kept.
    CachedMany,
    // Goes through `AddPageData`, which is given neither a limit nor a number to keep.
    Page,
};

// One row of the table. A row that names no kind is `Single`.
struct Registration {
    UIKey id;
    const char* resource;
    Kind kind = Kind::Single;
};

// The resources are relative to `PREFIX_PATH`: "TaskPanel/TaskPanel" stands for
// "Resources/UI/Panels/TaskPanel/TaskPanel". `LogoPanel` has no row, since `RegisterStaticPanel`
// adds it.
constexpr Registration kRegistrations[] = {
    {EngineUI::FloatMessagePanel, "Common/FloatMessagePanel", Kind::Cached},
    {EngineUI::HighlightMaskPanel, "Guide/HighlightMaskPanel"},
    {EngineUI::GuideHandPanel, "Guide/GuideHandPanel"},
    {EngineUI::MaskPanel, "Common/MaskPanel", Kind::Cached},
    {EngineUI::ColorFadeTransition, "Common/ColorFadeTransition", Kind::Cached},
    {SDKUI::AdDisplayer, "Common/AdDisplayer", Kind::CachedMany},
    {UIID::GamingPanel, "GamingPanel/GamingPanel"},
    {UIID::TaskPanel, "TaskPanel/TaskPanel"},
    {UIID::PaypalPanel, "PaypalPanel/PaypalPanel"},
    {UIID::FailPanel, "FailPanel/FailPanel"},
    {UIID::SettingPanel, "SettingPanel/SettingPanel"},
    {UIID::TreasureBoxPanel, "TreasureBoxPanel/TreasureBoxPanel"},
    {UIID::TurntablePanel, "TurntablePanel/TurntablePanel"},
    {UIID::PopRewardPanel, "PopRewardPanel/PopRewardPanel"},
    {UIID::DiamondWithdrawPanel, "DiamondWithdrawPanel/DiamondWithdrawPanel"},
    {UIID::RealNamePanel, "RealNamePanel/RealNamePanel"},
    {UIID::GetOrderPanel, "GetOrderPanel/GetOrderPanel"},
    {UIID::PopAdGetRewardPanel, "PopAdGetRewardPanel/PopAdGetRewardPanel"},
    {UIID::CardsPanel, "CardsPanel/CardsPanel"},
    {UIID::LastStepPanel, "LastStepPanel/LastStepPanel"},
    {UIID::PopPaypalRewardPanel, "PopPaypalRewardPanel/PopPaypalRewardPanel"},
    {UIID::PhonePanel, "PhonePanel/PhonePanel"},
    {UIID::DailyCheckInPanel, "DailyCheckInPanel/DailyCheckInPanel"},
    {UIID::RatePanel, "RatePanel/RatePanel", Kind::Page},
    {UIID::PhoneRewardTipPanel, "PhoneRewardTipPanel/PhoneRewardTipPanel", Kind::Page},
    {UIID::HourPartyPanel, "HourPartyPanel/HourPartyPanel"},
    {UIID::MobDiamondWithdrawPanel, "GamePanel/MobDiamondWithdrawPanel"},
    {UIID::SkinSelectPanel, "GamePanel/SkinSelectPanel"},
    {UIID::MyGuidePanel, "MyGuidePanel/MyGuidePanel"},
    {UIID::CashWithDrawPanel, "CashWithDrawPanel/CashWithDrawPanel"},
    {UIID::TaskWithDrawPanel, "TaskWithDrawPanel/TaskWithDrawPanel"},
    {UIID::TaskDrawTurntablePanel, "TaskDrawTurntablePanel/TaskDrawTurntablePanel"},
    {UIID::PopTaskDrawPanel, "PopTaskDrawPanel/PopTaskDrawPanel"},
    {UIID::TaskDrawTipPanel, "TaskDrawTipPanel/TaskDrawTipPanel"},
    {UIID::TaskDrawOrderPanel, "TaskDrawOrderPanel/TaskDrawOrderPanel"},
    {UIID::BRWalletAuthActivity, "BRWalletAuthActivity/BRWalletAuthActivity"},
};

}  // namespace

// Static, because it runs before the module exists: the logo has to be known to `UIDataTable`
// before `GameMgr` opens it.
void UIDataModule::RegisterStaticPanel() {
    InitUIPath();
    UIDataTable::SetABMode(true);
    UIDataTable::AddPanelData(UIID::LogoPanel, nullptr, "LogoPanel/LogoPanel");
}

void UIDataModule::OnComAwake() {
    InitUIPath();
    RegisterAllPanel();
}

void UIDataModule::InitUIPath() {
    PanelData::PREFIX_PATH = PageData::PREFIX_PATH = "Resources/UI/Panels/{0}";
}

void UIDataModule::RegisterAllPanel() {
    UIDataTable::SetABMode(true);
    for (const auto& [id, resource, kind] : kRegistrations) {
        if (kind == Kind::Page) {
            UIDataTable::AddPageData(id, nullptr, resource);
        } else {
            // The last two arguments are whether only one may be open, and how many are kept after
            // closing: `Single` gives true and 0, `Cached` true and 1, `CachedMany` false and 1.
            UIDataTable::AddPanelData(id, nullptr, resource, kind != Kind::CachedMany, kind == Kind::Single ? 0 : 1);
        }
    }
}

}  // namespace Tallowin::Game
