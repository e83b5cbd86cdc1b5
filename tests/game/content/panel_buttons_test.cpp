#include <optional>
#include <string>
#include <vector>

#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/cash_type.h"
#include "game/economy/rewards/reward_type.h"
#include "game/uiid.h"
#include "support/game/game_test.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

struct Closing {
    UIID id;
    Args args;
    /// The panel that the close button opens after it, if any.
    std::optional<UIID> follows = std::nullopt;
};

/// Every panel that the game opens and that has a close button, opened as its openers open it.
std::vector<Closing> Closings() {
    const std::string service = CashTypeName(LanguageCashType());
    return {
        {UIID::SettingPanel, {}},
        {UIID::RatePanel, {}},
        {UIID::TaskPanel, {}},
        {UIID::TreasureBoxPanel, {}},
        {UIID::FailPanel, {Action()}},
        {UIID::PopRewardPanel, {RewardType::AnyBall, "1"}},
        {UIID::PopAdGetRewardPanel, {RewardType::Diamond, "2999"}},
        {UIID::CardsPanel, {}},
        {UIID::TurntablePanel, {}},
        {UIID::PhonePanel, {}},
        {UIID::PhoneRewardTipPanel, {}},
        {UIID::DailyCheckInPanel, {}},
        {UIID::HourPartyPanel, {}},
        // The first close starts the skin guide.
        {UIID::SkinSelectPanel, {}, UIID::MyGuidePanel},
        {UIID::CashWithDrawPanel, {}},
        {UIID::PaypalPanel, {}},
        {UIID::TaskWithDrawPanel, {}},
        {UIID::LastStepPanel, {"2000", service, false}, UIID::PaypalPanel},
        {UIID::TaskDrawTipPanel, {}},
        {UIID::TaskDrawTurntablePanel, {}},
        {UIID::TaskDrawOrderPanel, {}},
    };
}

class PanelButtonsTest : public Testing::GameTest {
protected:
    static bool IsOpen(UIID id) { return UIMgr::S()->HasPanelActiveInScene(id); }
};

TEST_F(PanelButtonsTest, EveryCloseButtonClosesItsPanel) {
    Boot(R"({"UseAnyBallCount": 0})");
    for (const Closing& closing : Closings()) {
        const std::string name(EnumName(closing.id));
        SCOPED_TRACE(name);
        UIMgr::S()->OpenPanel(closing.id, closing.args);
        // Long enough for the close buttons that appear late.
        Do("until " + name + "\n wait 2.5\n tap " + name + " m_BtnClose\n until-closed " + name);
        EXPECT_FALSE(IsOpen(closing.id));
        if (closing.follows) {
            Do("until " + std::string(EnumName(*closing.follows)));
            UIMgr::S()->ClosePanelAsUIID(*closing.follows);
            Do("until-closed " + std::string(EnumName(*closing.follows)));
        }
    }
    EXPECT_EQ(Do("state")["panels"].Dump(), R"(["GamingPanel"])");
}

}  // namespace
}  // namespace Tallowin::Game
