/*
 * Plays the daily draw, the wallet binding and the order history through longer runs, with
 * repeated requests, a lost connection and edges of time. Tests open the wallet on a chosen day,
 * then change the live save record or the clock and look at what the panels make of it. They boot
 * without a ladder of their own, so the built-in step counts apply. Withdrawals need a bound
 * wallet, and the statuses depend on the test clock, which keeps running while a script waits.
 */
#include "engine/ui/screen_space.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/economy/wallet/brazilpayment_ctl.h"
#include "game/economy/wallet/daily_draw.h"
#include "game/uiid.h"
#include "sdk/local/local_services.h"
#include "services/rewards/rich_ox_mgr.h"
#include "support/game/panel_lines.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Gives each test a booted game with a chosen point on the ladder, and direct access to the save
// record behind it.
class WalletTest : public Testing::PanelLinesTest {
protected:
    /// Boots a player of the wallet's group on that day of the ladder, and opens the wallet screen.
    void OpenWallet(int day, int videos, int stepsPaid = 0) {
        // The doubled braces come out of fmt as single ones; the three plain pairs take the day,
        // the videos and the steps already paid.
        Boot(fmt::format(R"({{"AbRewardType": 3, "passDay": 0, "CashWithDrawData":
                             {{"TaskDay": {}, "AchieveCount": {}, "GettedIndex": {}, "isShowGuide": true}}}})",
                         day, videos, stepsPaid));
        Do("wait 0.5\ntap GamingPanel m_PicpayBtn\nuntil TaskWithDrawPanel");
    }

    // Doesn't wait for the authorization panel to close, so a script that follows should wait for
    // the panel it needs.
    void BindWallet() {
        Do("tap TaskWithDrawPanel m_WalletBtn\nwait 0.2\ntap BRWalletAuthActivity m_BindBtn\nwait 0.2");
        Do("tap BRWalletAuthActivity m_DoneBtn");
    }

    static GameData& data() { return *PlayerInfoMgr::data(); }
};

TEST_F(WalletTest, AStepIsPaidOnceHoweverOftenItIsAskedFor) {
    OpenWallet(0, 9);
    BindWallet();
    // The second call comes before the first is answered and must not pay the step again. The
    // third comes after the payment, when nine videos are one short of the second step's ten.
    DailyDraw::Withdraw();
    DailyDraw::Withdraw();
    Do("until TaskDrawOrderPanel");
    DailyDraw::Withdraw();
    Do("wait 0.5");
    EXPECT_EQ(data().OrderList.size(), 1u);

    // The steps count from the start of the day: the second needs ten videos in all.
    data().CashWithDrawData.AddAchieveCount();
    // The tenth video makes the second step due. Paying it finishes this day's ladder, so the
    // wallet lists two draws of 10, together 20.
    DailyDraw::Withdraw();
    Do("wait 0.5\ntap TaskDrawOrderPanel m_WalletBtn\nwait 0.2");
    EXPECT_EQ(DailyDraw::state(), DailyDraw::State::AllPaid);
    EXPECT_THAT(TextsUnder("BRWalletAuthActivity"), IsSupersetOf({"R$ 20.00", "Draws received: 2"}));
    EXPECT_THAT(TextsUnder("TaskDrawOrderPanel", "Frame/Content/Well/List/Rows/TaskDrawOrderRow/Status"),
                ElementsAre("In progress", "In progress"));
}

TEST_F(WalletTest, OfflineTheWalletSaysSoAndBindsOnALaterTry) {
    OpenWallet(0, 1);
    Sdk::LocalServices::S().rewardsOnline = false;
    // The first error belongs to the wallet's statement, the other two to the binding, which is
    // logged for the request and again by its callback.
    ExpectError("ox_respond_failed:GetWalletStatement");
    ExpectError("ox_respond_failed:BindWallet");
    ExpectError("绑定失败回调");
    Do("tap TaskWithDrawPanel m_WalletBtn\nwait 0.2\ntap BRWalletAuthActivity m_RetryBtn\nwait 0.2");
    Do("key Escape\nuntil-closed BRWalletAuthActivity");
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil BRWalletAuthActivity\ntap BRWalletAuthActivity m_BindBtn\nwait "
       "0.2");
    // The failed try leaves the wallet unbound and the panel open, so the same button can be
    // tapped again once the service is back.
    EXPECT_FALSE(BrazilpaymentCtl::S()->IsBindWallet());

    Sdk::LocalServices::S().rewardsOnline = true;
    // Reached from the daily item, the panel closes by itself after the binding. Opened by the
    // wallet button, it waits for its own done button.
    Do("tap BRWalletAuthActivity m_BindBtn\nuntil-closed BRWalletAuthActivity");
    EXPECT_TRUE(BrazilpaymentCtl::S()->IsBindWallet());
}

TEST_F(WalletTest, TheHistorySkipsWhatDoesNotParseAndCompletesAfterHalfAnHour) {
    OpenWallet(0, 0);
    // An entry that isn't a date is stored but gets no row, so the history shows its empty text.
    data().SetOrderList("no date");
    Do("tap TaskWithDrawPanel m_OrderBtn\nuntil TaskDrawOrderPanel");
    EXPECT_THAT(TextsUnder("TaskDrawOrderPanel", "Frame/Content/Well/Empty"), Not(IsEmpty()));

    // Half an hour to the second, and a second short of it.
    data().SetOrderList("03/01/2026 09:30:00");
    data().SetOrderList("03/01/2026 09:30:01");
    // At 10:00:00 the first order is exactly 30 minutes old and completed, the second 29:59 and
    // still in progress. The clock is set last because it runs on: the short wait below must stay
    // under the second that separates the two.
    m_Clock.SetNow(Platform::DateTime(2026, 3, 1, 10, 0, 0));
    UIMgr::S()->OpenPanel(UIID::TaskDrawOrderPanel);
    Do("wait 0.1");
    EXPECT_THAT(TextsUnder("TaskDrawOrderPanel", "Frame/Content/Well"),
                ElementsAre("2026.3.1", "Completed", "R$ 10", "2026.3.1", "In progress", "R$ 10"));
    // Each row wears the one mark of its status, ahead of its words.
    std::vector<std::string> rows;
    // The tree lists a row's mark before its status text, so one walk collects them as pairs. Only
    // the last part of a mark's path is kept.
    for (const ShownNode& node : Tree("TaskDrawOrderPanel")) {
        if (node.path.ends_with("TaskDrawOrderRow/Done") || node.path.ends_with("TaskDrawOrderRow/Waiting")) {
            rows.push_back(node.path.substr(node.path.rfind('/') + 1));
        }
        if (node.path.ends_with("TaskDrawOrderRow/Status")) rows.push_back(node.text.value_or(""));
    }
    EXPECT_THAT(rows, ElementsAre("Done", "Completed", "Waiting", "In progress"));
}

TEST_F(WalletTest, TheHistoryStacksItsRowsDownwardAndOpensAtTheNewest) {
    OpenWallet(0, 0);
    constexpr int kOrders = 9;
    // SetOrderList adds an entry with each call, so this leaves nine orders, oldest first.
    for (int day = 1; day <= kOrders; ++day) data().SetOrderList(fmt::format("02/{:02}/2026 09:00:00", day));
    Do("tap TaskWithDrawPanel m_OrderBtn\nuntil TaskDrawOrderPanel");

    std::vector<Testing::PanelLinesTest::ShownNode> rows;
    for (ShownNode& node : Tree("TaskDrawOrderPanel")) {
        // The leading slash and the match at the end pick the rows themselves and leave out the
        // nodes inside them.
        if (node.path.ends_with("/TaskDrawOrderRow")) rows.push_back(std::move(node));
    }
    ASSERT_EQ(rows.size(), static_cast<size_t>(kOrders));
    // Row under row, each a row's height and a gap below the one before, none on another.
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].x, rows[0].x);
        // Screen y grows upward, so a lower row has the smaller value: a height of 112 and a gap
        // of 8 make 120.
        EXPECT_NEAR(rows[i - 1].y - rows[i].y, 112 + 8, 0.01) << "row " << i;
    }
    // More rows than the well holds: the newest is in sight, the oldest scrolled away above.
    const Node& list =
        *UIMgr::S()->FindPanel<AbstractPanel>(UIID::TaskDrawOrderPanel)->node().Find("Frame/Content/Well/List");
    EXPECT_TRUE(ContainsScreenPoint(list, {static_cast<float>(rows.back().x), static_cast<float>(rows.back().y)}));
    EXPECT_FALSE(ContainsScreenPoint(list, {static_cast<float>(rows.front().x), static_cast<float>(rows.front().y)}));
}

TEST_F(WalletTest, APaidLadderCountsDownAndShowsOnTheFirstTabOnly) {
    OpenWallet(1, 20, 2);
    // Two minutes before midnight. After the wait about 00:01:58 is left, and the last digit stays
    // open.
    m_Clock.SetNow(Platform::DateTime(2026, 3, 1, 23, 58, 0));
    Do("wait 1.1");
    EXPECT_THAT(TextsUnder("TaskWithDrawPanel", "Bg/Content/Items/Daily"), Contains(HasSubstr("00:01:5")));
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nexpect /toast has \"tomorrow\"");
    Do("tap TaskWithDrawPanel m_Toggles.2");
    EXPECT_THAT(TextsUnder("TaskWithDrawPanel", "Bg/Content/Items/Daily"), IsEmpty());
    Do("tap TaskWithDrawPanel m_Toggles.0");
    EXPECT_THAT(TextsUnder("TaskWithDrawPanel", "Bg/Content/Items/Daily"), Not(IsEmpty()));
    EXPECT_THAT(Testing::LastRecorded("rangers", "OpenWithdrawPanel"), HasSubstr(R"("rate_small_1":"AD_20")"));
}

TEST_F(WalletTest, AfterItsLastDayTheLadderStaysHidden) {
    OpenWallet(7, 30);
    // Going back to the first tab is what shows the daily item again on a running ladder, so it is
    // the step that could wrongly bring it back here.
    Do("tap TaskWithDrawPanel m_Toggles.1\ntap TaskWithDrawPanel m_Toggles.0");
    EXPECT_THAT(TextsUnder("TaskWithDrawPanel", "Bg/Content/Items/Daily"), IsEmpty());
}

TEST_F(WalletTest, TheWheelNeedsALuckySpinLeft) {
    OpenWallet(0, 1);
    BindWallet();
    // The wheel still opens with no spins left, and only the spin button refuses. Since nothing
    // turns, the close button works at once.
    data().UseTurnCount = 0;
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil TaskDrawTurntablePanel\ntap TaskDrawTurntablePanel m_SpinBtn");
    Do("expect /toast has \"No spins\"\ntap TaskDrawTurntablePanel m_BtnClose\nuntil-closed TaskDrawTurntablePanel");
}

TEST_F(WalletTest, TheFirstRewardIsReportedToTheServiceAndBringsTheTipOnce) {
    Boot(R"({"AbRewardType": 3})");
    // Shows a reward popup and confirms it, as play would, and returns when the popup is gone.
    const auto takeReward = [this] {
        Do("wait 0.5");
        RewardMgr::S()->ShowPopRewardPanel(RewardType::AnyBall, "1", "Test");
        Do("until PopRewardPanel\ntap PopRewardPanel m_OKBtn\nuntil-closed PopRewardPanel");
    };
    takeReward();
    EXPECT_THAT(TextsUnder("TaskDrawTipPanel"), Contains("0/1"));
    Do("until TaskDrawTipPanel\ntap TaskDrawTipPanel m_OkBtn\nuntil TaskWithDrawPanel\ntap TaskWithDrawPanel "
       "m_BtnClose");
    // The second reward takes the same path, but the tip has been shown and must stay away.
    takeReward();
    Do("expect /panels lacks \"TaskDrawTipPanel\"");
    EXPECT_EQ(RichOXMgr::S()->GetCashCount(), 10);
}

}  // namespace
}  // namespace Tallowin::Game
