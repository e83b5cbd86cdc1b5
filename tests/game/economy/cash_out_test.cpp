/*
 * Drives the booted game through its cash orders and redeem panels, checking saved data and
 * on-screen text together. Each test boots its own save, then either calls CashOrder directly or
 * opens a panel and taps through it. Both routes work on the same player data, so an order started
 * in code shows up in a panel, and a tap can be checked against the balance.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/cash_order.h"
#include "game/economy/cash_out/paypal_panel.h"
#include "game/uiid.h"
#include "support/game/game_test.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_probe.h"

namespace Tallowin::Game {
namespace {

using State = CashOrder::State;

class CashOutTest : public Testing::GameTest {
protected:
    // Dereferenced unchecked, so Boot has to come first in each test.
    static GameData& data() { return *PlayerInfoMgr::data(); }

    // The panel must be open and the target present, since both lookups are dereferenced without a
    // check. In a target, dots step into members and list entries, as in m_ItmeList.2.m_RedeemBtn,
    // and slashes into child nodes, as in Tab3/Icon.
    static Node& Part(UIID panel, std::string_view target) {
        return *UIProbe::FindTarget(*UIMgr::S()->FindPanel(panel), target);
    }
    static std::string TextOf(UIID panel, std::string_view target) {
        return Part(panel, target).GetComponent<Text>()->text();
    }

    // The second that runs here counts towards any timer on the panel.
    void Open(UIID panel, Args args = {}) {
        UIMgr::S()->OpenPanel(panel, std::move(args));
        RunSeconds(1);
    }
    // Expects a redeem tap to have been made already, and leaves GetOrderPanel open for the caller
    // to read.
    void FillInTheForm() {
        Do("until RealNamePanel\n tap RealNamePanel m_FirstInput\n type a\n tap RealNamePanel m_SecondInput\n type a");
        Do("tap RealNamePanel m_RedeemBtn\n until GetOrderPanel");
    }
};

TEST_F(CashOutTest, AnOrderIsPaidForOnceAndConfirmedOnce) {
    Boot(R"({"PaypalCount": "499.99", "AbWithDrawType": 0, "totalAdCount": 7})");
    EXPECT_FALSE(CashOrder::Start(500));
    EXPECT_FALSE(CashOrder::Start(-500));
    // Adds to the balance rather than replacing it: 499.99 + 0.01 makes exactly the 500 that the
    // order needs.
    data().SetPaypalCount(0.01f);
    ASSERT_TRUE(CashOrder::Start(500));
    EXPECT_EQ(data().PaypalCount, "0.00");
    EXPECT_EQ(data().HourWithDrawCount, "500.00");

    // The balance now covers a second order, so the refusals below come from the order still open,
    // not from a lack of money.
    data().SetPaypalCount(2000);
    data().SetIpuCount(19);
    EXPECT_EQ(CashOrder::ProgressText(), "19/20");
    EXPECT_FALSE(CashOrder::Start(1000));
    EXPECT_EQ(CashOrder::Confirm(), std::nullopt);

    // This adds too: 19 + 1 reaches the 20 needed. Even then a new order is refused until the
    // finished one is confirmed.
    data().SetIpuCount(1);
    EXPECT_FALSE(CashOrder::Start(1000));
    EXPECT_EQ(CashOrder::Confirm(), 500);
    EXPECT_EQ(CashOrder::Confirm(), std::nullopt);
    // The 500 was taken at Start, so confirming takes nothing more.
    EXPECT_EQ(data().PaypalCount, "2000.00");
}

TEST_F(CashOutTest, AnOverdueOrderSavedWithoutItsAmountRunsOnAndRedeems500) {
    Boot(R"({"getOrderTime": "01/01/2001 10:00:00", "AbWithDrawType": 1})");
    EXPECT_EQ(CashOrder::Check(), State::Running);
    // The time left stops at zero for a deadline long past, and the order stays confirmable.
    EXPECT_EQ(CashOrder::secondsLeft(), 0);
    data().SetIpuCount(10);
    EXPECT_EQ(CashOrder::Confirm(), 500);
}

TEST_F(CashOutTest, TheStepPanelShowsTheOrderThereIsAndReturnsToTheWallet) {
    Boot(R"({"PaypalCount": "3000", "AbRewardType": 3})");
    ASSERT_TRUE(CashOrder::Start(1000));
    int calls = 0;
    // The 2000 passed here differs from the order's 1000 on purpose: the panel must show the
    // order.
    Open(UIID::LastStepPanel, {2000, "Picpay", true, Action([&calls] { ++calls; })});
    EXPECT_EQ(TextOf(UIID::LastStepPanel, "m_CountTex"), "$ 1000");
    EXPECT_EQ(TextOf(UIID::LastStepPanel, "m_TimeTex"), "Time left: 6d23h");
    Do("tap LastStepPanel m_BtnClose\n until-closed LastStepPanel\n expect /panels lacks \"PaypalPanel\"");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(data().PaypalCount, "2000.00");
}

TEST_F(CashOutTest, TheHourPartyLeadsToAnOfferThatDeductsNothing) {
    Boot(R"({"PaypalCount": "80.00"})");
    Open(UIID::HourPartyPanel);
    RunSeconds(1.5);
    EXPECT_EQ(TextOf(UIID::HourPartyPanel, "m_TimeTex"), "23:59:58");
    Do("tap HourPartyPanel m_OKBtn\n until PaypalPanel");
    UIMgr::S()->FindPanel<PaypalPanel>(UIID::PaypalPanel)->ShowHourPartyView();
    Do("tap PaypalPanel m_HourBtn\n until LastStepPanel");
    // Reaching the last step from this offer creates no order, which is why the 80.00 stays whole.
    EXPECT_EQ(CashOrder::Check(), State::None);
    EXPECT_EQ(data().PaypalCount, "80.00");
}

TEST_F(CashOutTest, ACheckInRewardLeavesAWaitingOrderAlone) {
    Boot(R"({"OrderAmount": 1000, "DailyCheckInCount": 5, "DailyChekInRedeemedCount": 1})");
    Open(UIID::DailyCheckInPanel);
    // One reward is already redeemed, so entry 0 is hidden, entry 1 is next and entry 2 cannot be
    // tapped yet.
    EXPECT_FALSE(Part(UIID::DailyCheckInPanel, "m_ItmeList.0").activeSelf());
    EXPECT_FALSE(Part(UIID::DailyCheckInPanel, "m_ItmeList.2.m_RedeemBtn").GetComponent<Button>()->interactable());
    Do("tap DailyCheckInPanel m_ItmeList.1.m_RedeemBtn");
    FillInTheForm();
    EXPECT_EQ(TextOf(UIID::GetOrderPanel, "m_CountTex"), "$ 100");
    // The check-in pays its own 100, and the waiting order keeps its 1000.
    EXPECT_EQ(CashOrder::amount(), 1000);
}

TEST_F(CashOutTest, ACheckInItemNeedsItsEntryAndItsDays) {
    Boot(R"({"DailyCheckInCount": 2})",
         R"({"LocalServices": {"keyValues": {"reward_config": {"DailyCheckIn_Reward": "10|20"}}}})");
    Open(UIID::DailyCheckInPanel);
    EXPECT_TRUE(Part(UIID::DailyCheckInPanel, "m_ItmeList.1.m_LockObj").activeInHierarchy());
    // The setting "10|20" has two entries, so the third item has no reward to show.
    EXPECT_FALSE(Part(UIID::DailyCheckInPanel, "m_ItmeList.2").activeSelf());
    Tap(Part(UIID::DailyCheckInPanel, "m_ItmeList.0.m_RedeemBtn"));
    EXPECT_EQ(data().DailyChekInRedeemedCount, 0);
}

TEST_F(CashOutTest, TheShopPutsFavouritesFirstAndAnOrderShowsTheClaimedGame) {
    Boot(R"({"UserSelectSkinIDList": [2, 6], "DiamondCount": 7000})");
    constexpr UIID kShop = UIID::MobDiamondWithdrawPanel;
    Open(kShop);
    std::string order;
    // The last character of a tab's name is its number, which holds for single digits only.
    for (const auto& tab : Part(kShop, "Tabs").children()) order += tab->name().back();
    // The favourite listed last comes first: 6, then 2, then the rest in ascending order.
    EXPECT_EQ(order, "621345");
    EXPECT_EQ(TextOf(kShop, "m_GameNameTex"), "Bolt Buddies");
    // The balance reads as it does on the HUD.
    EXPECT_EQ(TextOf(kShop, "m_CashTex"), "0.00");

    Do("tap MobDiamondWithdrawPanel Tab3\n tap MobDiamondWithdrawPanel Claim");
    FillInTheForm();
    EXPECT_EQ(Part(UIID::GetOrderPanel, "m_IconImg").GetComponent<Image>()->sprite(),
              Part(kShop, "Tab3/Icon").GetComponent<Image>()->sprite());
    EXPECT_EQ(TextOf(UIID::GetOrderPanel, "m_CountTex"), "1");
    // The claim costs 5000 diamonds: 7000 - 5000 = 2000.
    EXPECT_EQ(TextOf(kShop, "m_DiamondTex"), "2000");
}

}  // namespace
}  // namespace Tallowin::Game
