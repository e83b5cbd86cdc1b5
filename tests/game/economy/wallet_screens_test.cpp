/*
 * Drives the running game through its wallet: each test boots it from a JSON save, taps through
 * panels with small command scripts, then reads back texts, sprites, toasts and the recorded
 * outgoing calls. The save fixes the day, the videos watched and the steps paid, and the remote
 * config fixes what each step needs. A wallet has to be bound before a tap on a payable item leads
 * past the authorization panel, so the tests that go further bind first. The base fixture runs in
 * both languages, and the derived one in a single language for checks that hardly depend on text.
 */
#include <cmath>

#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/uiid.h"
#include "platform/preferences.h"
#include "sdk/local/rewards/rewards_server.h"
#include "sdk/rewards/rewards_base.h"
#include "services/rewards/rich_ox_mgr.h"
#include "support/game/panel_lines.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

// What the wallet's screens show, line by line, in a state where every number on them differs, and what goes out to
// analytics and the rewards service.
namespace Tallowin::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A player of the wallet's group on the third day of a ladder of four steps, two of them paid, 12 videos watched.
constexpr std::string_view kWalletDay = R"({"PaypalCount": "1234.56", "AbRewardType": 3, "passDay": 0,
    "UseTurnCount": 7, "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 12, "GettedIndex": 2, "isShowGuide": true}})";
// Days are split by semicolons and steps by bars, and the numbers are running totals of videos.
// TaskDay counts from zero, so TaskDay 2 takes "4|9|17|31"; with GettedIndex 2 the next step is
// the one at 17.
constexpr std::string_view kWalletLadder = R"({"LocalServices": {"keyValues": {"reward_config":
    {"WithDrawADCount": "23", "withdrawSmallRequireF_new": "3|10;10|20;4|9|17|31"}}}})";

// Holds the steps that the tests share. Where an expectation has two texts, the first is the
// English one and the second the Portuguese one, and the test parameter decides between them.
class WalletScreensTest : public Testing::InLanguages<> {
protected:
    // Returns only once the wallet panel is up, so a test can tap it straight away. The remote
    // config is the same for every caller; a test that needs another one calls Boot itself.
    void OpenWallet(std::string_view save) {
        Boot(save, kWalletLadder);
        Do("wait 0.5\ntap GamingPanel m_PicpayBtn\nuntil TaskWithDrawPanel");
    }
    // Starts from an open wallet panel and ends there too. Waiting for the authorization panel to
    // close matters, because the next tap is meant for the wallet beneath it.
    void BindWallet() {
        Do("tap TaskWithDrawPanel m_WalletBtn\nwait 0.2\ntap BRWalletAuthActivity m_BindBtn\nwait 0.2");
        Do("tap BRWalletAuthActivity m_DoneBtn\nuntil-closed BRWalletAuthActivity");
    }
    // The parameters sent with the latest opening of the wallet, which tell how far the player was
    // at that moment.
    static Platform::Json LastOpening() { return Testing::LastParams("rangers", "OpenWithdrawPanel"); }
};

// The boolean parameter selects the language, so every test of this fixture runs twice.
INSTANTIATE_TEST_SUITE_P(, WalletScreensTest, testing::Bool(), Testing::LanguageName);

TEST_P(WalletScreensTest, TheWalletShowsTheDueStepAndTheAmounts) {
    OpenWallet(kWalletDay);
    // The balance of 1234.56 covers 500 and 1000 but not 2000, which is why the third big item has
    // another label. The bar is filled to 12/17, the same two numbers as in its text.
    ExpectLines("TaskWithDrawPanel",
                {
                    {"Bg/Content/Balance/Amount", "$1234.56", "R$1234,56"},
                    {"Bg/Content/Items/Caption", "Choose an amount", "Escolha um valor"},
                    // The third step of the day needs 17 videos, counted from the start of the day.
                    {"Bg/Content/Items/Daily/Item/Lines/Step", "Draw 3", "Sorteio 3"},
                    {"Bg/Content/Items/Daily/Item/Lines/Desc",
                     "Videos watched today: <color=#e8307f>12</color>\nNeeded to spin: <color=#e8307f>17</color>",
                     "Vídeos vistos hoje: <color=#e8307f>12</color>\nMeta para girar: <color=#e8307f>17</color>"},
                    {"Bg/Content/Items/Daily/Item/Lines/Ads/Bar/Label", "12/17"},
                    Shown("Bg/Content/Items/Daily/Item/Lines/Ads/Bar/Fill").WithFill(12.0 / 17),
                    {"Bg/Content/Items/Daily/Item/Button/Label", "R$ 10"},
                    {"Bg/Content/Items/Big1/Amount", "$ 500", "R$ 500"},
                    {"Bg/Content/Items/Big2/Amount", "$ 1000", "R$ 1000"},
                    {"Bg/Content/Items/Big3/Amount", "$ 2000", "R$ 2000"},
                    {"Bg/Content/Items/Big1/Button/Label", "Redeem", "Resgatar"},
                    {"Bg/Content/Items/Big2/Button/Label", "Redeem", "Resgatar"},
                    {"Bg/Content/Items/Big3/Button/Label", "Earn more", "Junte mais"},
                    {"Bg/PlayMoney/Label", "Play money: nothing real is paid or shipped.",
                     "Dinheiro fictício: nada real é pago ou enviado."},
                });
    // Dull buttons mark what can't be had yet: the daily step, at 12 of 17 videos, and the amount
    // of 2000.
    ExpectLines("TaskWithDrawPanel",
                {Shown("Bg/Content/Items/Daily/Item/Button/Dull"), Hidden("Bg/Content/Items/Big1/Button/Dull"),
                 Hidden("Bg/Content/Items/Big2/Button/Dull"), Shown("Bg/Content/Items/Big3/Button/Dull"),
                 Hidden("Bg/Content/Items/Big2/Button/Getting"),
                 // Opened from the HUD, with no new draw to tell of.
                 Hidden("Bg/Content/Balance/History/Badge")});
    // Cash won while the wallet shows is there at once.
    PlayerInfoMgr::data()->SetPaypalCount(10.5f);
    // SetPaypalCount adds to the balance and doesn't replace it: 1234.56 + 10.5 = 1245.06. The
    // panel isn't opened again in between, so it has to follow the change by itself.
    ExpectLines("TaskWithDrawPanel", {{"Bg/Content/Balance/Amount", "$1245.06", "R$1245,06"}});
    // The key ends in the day's index and the value in the videos watched, here day 2 and 12
    // videos. With no order running there is no entry for a big amount.
    EXPECT_EQ(LastOpening().Dump(), R"({"rate_small_2":"AD_12"})");
    // A tab other than the first hides the ladder and gives every amount its icon.
    Do("tap TaskWithDrawPanel m_Toggles.2");
    ExpectLines("TaskWithDrawPanel", {Hidden("Bg/Content/Items/Daily")});
    for (const char* item : {"Big1/Service", "Big2/Service", "Big3/Service"}) {
        EXPECT_EQ(SpriteOf(UIID::TaskWithDrawPanel, std::string("Bg/Content/Items/") + item), "TaskWithDrawItemIcon_2");
    }
    // The daily item is hidden on the other tabs, so the first tab has to be back before it can be
    // tapped.
    Do("tap TaskWithDrawPanel m_Toggles.0");
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"],
              InLanguage("Not yet: finish your current goal first.", "Ainda não: conclua antes a meta atual."));
    // Even with the cash just added, 1245.06 is short of 2000. This refusal is about the balance,
    // while the one above is about videos, hence the different toast.
    Do("tap TaskWithDrawPanel m_BigItems.2.m_Btn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"],
              InLanguage("Not enough cash yet. Keep merging!", "Saldo insuficiente. Continue jogando!"));
}

// Each tab puts its own service's icon on every big item and is marked; the daily item stands on the first tab only.
TEST_P(WalletScreensTest, EachTabShowsItsServiceOnTheBigItems) {
    OpenWallet(kWalletDay);
    // The first tab comes last, so its icons, its mark and the daily item have to come back after
    // the other tabs have replaced them.
    for (const int tab : {2, 1, 3, 0}) {
        Do(fmt::format("tap TaskWithDrawPanel m_Toggles.{}\nwait 0.2", tab));
        for (int item = 0; item < 3; ++item) {
            EXPECT_EQ(SpriteOf(UIID::TaskWithDrawPanel, fmt::format("m_BigItems.{}.m_Icon", item)),
                      fmt::format("TaskWithDrawItemIcon_{}", tab))
                << "tab " << tab << ", item " << item;
        }
        // Counted rather than looked up, so that zero can be expected on the tabs where the daily
        // item is hidden.
        EXPECT_EQ(CountShown("TaskWithDrawPanel", "Bg/Content/Items/Daily/Item/Button"), tab == 0 ? 1 : 0)
            << "tab " << tab;
        // Only the tab that was tapped is marked.
        std::vector<Line> marks;
        // All four marks are checked after each tap, so one left on from the tab before would
        // fail.
        for (int other = 0; other < 4; ++other) {
            const std::string mark = fmt::format("Bg/Content/Tabs/Tab{}/Selected", other);
            marks.push_back(other == tab ? Shown(mark) : Hidden(mark));
        }
        ExpectLines("TaskWithDrawPanel", marks);
    }
}

TEST_P(WalletScreensTest, ARunningOrderShowsOnTheItemThatOwnsIt) {
    // The order is for 1000, which is the second big item. Its progress counts from the videos
    // already watched when it began: 30 - 23 = 7, against the 23 that the config asks for in
    // WithDrawADCount. It began two days and two and a half hours before the test clock's start,
    // and a term of seven days then leaves 4d21h30m, shown as 4d21h.
    OpenWallet(R"({"PaypalCount": "1234.56", "AbRewardType": 3, "passDay": 0, "OrderAmount": 1000,
                   "getOrderTime": "02/27/2026 07:30:00", "totalAdCount": 30, "WatchADGettingReward": 23,
                   "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 12, "GettedIndex": 2, "isShowGuide": true,
                                        "GettingBigCount": 1000}})");
    ExpectLines("TaskWithDrawPanel", {
                                         {"Bg/Content/Items/Big2/Button/Getting/Bar/Label", "7/23"},
                                         Shown("Bg/Content/Items/Big2/Button/Getting/Bar/Fill").WithFill(7.0 / 23),
                                         {"Bg/Content/Items/Big2/Button/Getting/Time",
                                          "<color=#47FF47>Time:</color> 4d21h", "<color=#47FF47>Prazo:</color> 4d21h"},
                                     });
    // The running order takes the place of its button's label. The item of 500 goes dull as well,
    // though the balance would cover it, because one order blocks the others.
    ExpectLines("TaskWithDrawPanel",
                {Hidden("Bg/Content/Items/Big2/Button/Label"), Hidden("Bg/Content/Items/Big1/Button/Getting"),
                 Shown("Bg/Content/Items/Big1/Button/Dull"), Shown("Bg/Content/Items/Big3/Button/Dull")});
    // With an order running, the opening also reports its amount and its own progress, beside the
    // daily step.
    EXPECT_EQ(LastOpening().Dump(), R"({"rate_small_2":"AD_12","big_1000":"ad_7"})");
    // Another amount waits for this order, and the order's own item too.
    for (const char* item : {"m_BigItems.0.m_Btn", "m_BigItems.1.m_Btn"}) {
        Do(fmt::format("tap TaskWithDrawPanel {}\nwait 0.2", item));
        EXPECT_EQ(Do("state")["toast"],
                  InLanguage("Not yet: finish your current goal first.", "Ainda não: conclua antes a meta atual."));
    }
    // Neither of the refused taps may have taken anything from the balance.
    EXPECT_EQ(PlayerInfoMgr::data()->PaypalCount, "1234.56");
}

TEST_P(WalletScreensTest, APaidDayCountsDownToMidnight) {
    // GettedIndex 4 means that all four steps of this day are paid, so the daily item has no step
    // to show and counts down instead.
    OpenWallet(R"({"AbRewardType": 3, "passDay": 0, "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 35,
                   "GettedIndex": 4, "isShowGuide": true}})");
    // From 21:46:20 to midnight it is 02:13:40. The clock is moved while the panel is open, and
    // the wait of just over a second lets the countdown catch up.
    m_Clock.SetNow(Platform::DateTime(2026, 3, 1, 21, 46, 20));
    Do("wait 1.1");
    // The exact second depends on how the frames fall, so the time is read from the button,
    // checked loosely, and then expected word for word in the description. Both places must show
    // the same second.
    const std::string time =
        OnShow("TaskWithDrawPanel").at("Bg/Content/Items/Daily/Item/Button/Label").text.value_or("");
    EXPECT_THAT(time, testing::MatchesRegex("02:13:3[0-9]"));
    ExpectLines("TaskWithDrawPanel",
                {
                    {"Bg/Content/Items/Daily/Item/Lines/Desc", "New draws in <color=#FF9313>" + time + "</color>",
                     "<color=#FF9313>" + time + "</color> Refrescar"},
                    Hidden("Bg/Content/Items/Daily/Item/Lines/Step"),
                    Hidden("Bg/Content/Items/Daily/Item/Lines/Ads"),
                });
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"],
              InLanguage("That's all for today.\nCome back tomorrow!", "Por hoje é só. Volte amanhã!"));
}

TEST_P(WalletScreensTest, WithoutARemoteLadderTheLaterDaysNeed15And30Videos) {
    // Boots by itself because OpenWallet would bring in the ladder that has to be absent here. One
    // step is paid, so the second is due, at 30 videos with 16 watched.
    Boot(R"({"AbRewardType": 3, "passDay": 0, "CashWithDrawData": {"TaskDay": 5, "AchieveCount": 16, "GettedIndex": 1,
             "isShowGuide": true}})",
         R"({"LocalServices": {"keyValues": {"reward_config": null}}})");
    Do("wait 0.5\ntap GamingPanel m_PicpayBtn\nuntil TaskWithDrawPanel");
    ExpectLines("TaskWithDrawPanel", {
                                         {"Bg/Content/Items/Daily/Item/Lines/Step", "Draw 2", "Sorteio 2"},
                                         {"Bg/Content/Items/Daily/Item/Lines/Ads/Bar/Label", "16/30"},
                                     });
}

TEST_P(WalletScreensTest, TheTipNamesTheFirstStepOfTheFirstDay) {
    // The save names no day and no videos, so the tip falls on the first day, "3|10" in the
    // config, and shows 0 of its first step's 3.
    Boot(R"({"AbRewardType": 3})", kWalletLadder);
    Do("wait 0.5");
    UIMgr::S()->OpenPanel(UIID::TaskDrawTipPanel);
    Do("until TaskDrawTipPanel");
    const std::vector<std::string> texts = TextsUnder("TaskDrawTipPanel");
    EXPECT_THAT(texts, testing::Contains("0/3"));
    EXPECT_THAT(texts, testing::Contains(InLanguage("Videos to watch today: <color=#F36220>3</color>",
                                                    "assistir  <color=#F36220>3</color> vídeos hoje!")));
}

TEST_P(WalletScreensTest, TheWheelSpinsForADrawThatTheServiceIsAskedFor) {
    // 17 videos are just what the third step of this day needs, so the draw is due.
    OpenWallet(R"({"PaypalCount": "1234.56", "AbRewardType": 3, "passDay": 0, "UseTurnCount": 7,
                   "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 17, "GettedIndex": 2, "isShowGuide": true}})");
    // With no wallet bound, the tap on the daily item would open the authorization panel and not
    // the wheel.
    BindWallet();
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil TaskDrawTurntablePanel\nexpect /banner == true");
    // The close button is tapped half a second into the spin, when it must have no effect.
    Do("tap TaskDrawTurntablePanel m_SpinBtn\nwait 0.5\ntap TaskDrawTurntablePanel m_BtnClose\nwait 0.5");
    // The close button waits for the wheel.
    Do("expect /panels has \"TaskDrawTurntablePanel\"");
    // The click is reported as soon as the wheel starts, but the draw itself only once its popup
    // is there. A spin cut short would otherwise count as a draw.
    EXPECT_EQ(Testing::LastRecorded("rangers", "w_adreward_click"), R"({"item_id":"Jackpot","reward":0.0})");
    EXPECT_THAT(Testing::Recorded("rangers", "WithDrawJackpot"), testing::IsEmpty());
    Do("until PopTaskDrawPanel\nexpect /banner == false");
    EXPECT_THAT(Testing::Recorded("rangers", "WithDrawJackpot"), testing::SizeIs(1));
    // The draw leaves the lucky spins as they were, though the wheel refuses to turn when none is
    // left.
    EXPECT_EQ(PlayerInfoMgr::data()->UseTurnCount, 7);

    // Confirming the popup is what sends the request to the rewards service; the spin alone asks
    // for nothing.
    Do("tap PopTaskDrawPanel m_OkBtn\nuntil TaskDrawOrderPanel");
    const std::string userId = Sdk::RewardsBase::S()->userId();
    // The user's id stands in for both the account and the name, and the other name fields go out
    // empty. Doubled braces are how fmt writes a literal one.
    EXPECT_EQ(Testing::LastRecorded("rewards", "global_withdraw"),
              fmt::format(R"({{"taskId":"dailydraw","payeeAccount":"{0}","walletChannel":"PS_W","payeeName":"{0}",)"
                          R"("payeeFirstName":"","payeeMiddleName":"","payeeLastName":"","extendedInfo":"",)"
                          R"("payRemark":""}})",
                          userId));
    EXPECT_EQ(Do("state")["toast"], InLanguage("Added to your play wallet!", "Está na sua carteira fictícia!"));
    // One step further, from 2 to 3, and one order in the history. The last digit of its minute is
    // left open, since the clock runs during the test.
    EXPECT_EQ(PlayerInfoMgr::data()->CashWithDrawData.GettedIndex, 3);
    EXPECT_THAT(PlayerInfoMgr::data()->OrderList, ElementsAre(HasSubstr("03/01/2026 10:0")));
    EXPECT_THAT(
        TextsUnder("TaskDrawOrderPanel"),
        testing::IsSupersetOf({std::string("2026.3.1"), std::string(InLanguage("In progress", "Em progresso"))}));
    // Beneath the history, the wallet screen again, with its new mark until the history is opened.
    Do("tap TaskDrawOrderPanel m_BtnClose\nuntil-closed TaskDrawOrderPanel");
    EXPECT_TRUE(Target(UIID::TaskWithDrawPanel, "m_NewMarkObj").activeSelf());
    // The guide points once at the wallet, which holds the draw.
    Do("until MyGuidePanel\ntap TaskWithDrawPanel m_WalletBtn\nwait 0.2");
    // The wallet's own statement has to agree with the history: one draw of 10.
    const std::vector<std::string> wallet = TextsUnder("BRWalletAuthActivity");
    EXPECT_THAT(wallet, testing::Contains(InLanguage("R$ 10.00", "R$ 10,00")));
    EXPECT_THAT(wallet, testing::Contains(InLanguage("Draws received: 1", "Sorteios recebidos: 1")));
    Do("tap BRWalletAuthActivity m_DoneBtn\nuntil-closed BRWalletAuthActivity");
    // Opening the history is what clears the mark, so it is checked again only after the panel is
    // up.
    Do("tap TaskWithDrawPanel m_OrderBtn\nuntil TaskDrawOrderPanel");
    EXPECT_FALSE(Target(UIID::TaskWithDrawPanel, "m_NewMarkObj").activeSelf());
}

// The wheel turns for the turns that it makes, two seconds a turn, and the draw follows half a second after it stops.
// A second tap while it turns does nothing.
TEST_P(WalletScreensTest, TheWheelTurnsOnceAtATimeAndTheDrawFollowsHalfASecondAfterItStops) {
    OpenWallet(R"({"AbRewardType": 3, "passDay": 0, "UseTurnCount": 1,
                   "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 17, "GettedIndex": 2, "isShowGuide": true}})");
    BindWallet();
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil TaskDrawTurntablePanel");
    // Both references point into the open wheel panel, so they are used only while it stays open.
    const Engine::Node& disc = Target(UIID::TaskDrawTurntablePanel, "Frame/Content/Wheel/Disc");
    const Engine::Node& effect = Target(UIID::TaskDrawTurntablePanel, "Frame/Content/Wheel/Effect");
    Do("tap TaskDrawTurntablePanel m_SpinBtn");
    const double start = Do("state")["time"].AsDouble();
    Do("wait 1\ntap TaskDrawTurntablePanel m_SpinBtn");
    // The second tap, one second into the spin, must not report another click.
    EXPECT_THAT(Testing::Recorded("rangers", "w_adreward_click"), testing::SizeIs(1));
    while (!effect.activeSelf() && Do("state")["time"].AsDouble() < start + 8) Do("wait 0.016");
    // The loop above gives up after eight seconds, so a wheel that never stops fails here instead
    // of hanging the test.
    ASSERT_TRUE(effect.activeSelf());
    const double stopped = Do("state")["time"].AsDouble();
    // Two turns and the segment of the draw, a few degrees either way.
    double degrees = std::fmod(disc.localRotation(), 360.0);
    // std::fmod keeps the sign, so the angle can come out on either side of zero. It is brought to
    // zero or below: a reading of 300 becomes -60, the same place on the disc.
    if (degrees > 0) degrees -= 360;
    EXPECT_NEAR(degrees, -60, 5);
    // Two seconds a turn are 180 degrees a second. Two full turns and 60 degrees more make 780 /
    // 180, about 4.33 seconds. The tolerance covers two of the 0.016 second steps in which the
    // stop is looked for.
    EXPECT_NEAR(stopped - start, (720 - degrees) / 180, 0.04);
    // The two waits stand on either side of the half second: no popup at 0.45, a popup at 0.55.
    Do("wait 0.45\nexpect /panels lacks \"PopTaskDrawPanel\"");
    EXPECT_TRUE(effect.activeSelf());
    Do("wait 0.1\nexpect /panels has \"PopTaskDrawPanel\"");
}

/// What goes out to analytics, the rewards service and the save record, in one language.
class WalletPeersTest : public WalletScreensTest {
protected:
    // Returns a reference to the live save record, so a test can change it as well as read it.
    static GameData& data() { return *PlayerInfoMgr::data(); }
};

INSTANTIATE_TEST_SUITE_P(, WalletPeersTest, testing::Values(true), Testing::LanguageName);

TEST_P(WalletPeersTest, AWalletAmountIsTakenOnceAndConfirmedOnce) {
    Boot(R"({"PaypalCount": "1234.56", "AbRewardType": 3, "passDay": 0, "totalAdCount": 30,
             "CashWithDrawData": {"TaskDay": 2, "isShowGuide": true}})",
         kWalletLadder);
    Do("wait 0.5\ntap GamingPanel m_PicpayBtn\nuntil TaskWithDrawPanel");
    BindWallet();
    Do("tap TaskWithDrawPanel m_BigItems.1.m_Btn\nuntil LastStepPanel");
    // The first tap takes the whole amount at once, 1234.56 - 1000 = 234.56, and GettingBigCount
    // remembers which item was paid for.
    EXPECT_EQ(data().PaypalCount, "234.56");
    EXPECT_EQ(data().CashWithDrawData.GettingBigCount, 1000);
    EXPECT_THAT(Testing::Recorded("rangers", "w_tool_used"),
                ElementsAre(Platform::Json::Parse(R"({"item_type":"cash","value":1000.0,"source":"withdraw1000"})")));
    Do("tap LastStepPanel m_BtnClose\nuntil-closed LastStepPanel");

    // 23 is what WithDrawADCount asks for. With that reached, a second tap on the same item opens
    // the order panel, even though 234.56 would no longer cover 1000.
    data().SetIpuCount(23);
    Do("tap TaskWithDrawPanel m_BigItems.1.m_Btn\nuntil GetOrderPanel");
    EXPECT_EQ(TextOf(UIID::GetOrderPanel, "m_CountTex"), "$ 1000");
    EXPECT_EQ(SpriteOf(UIID::GetOrderPanel, "m_IconImg"), "CashIcon_Picpay");
    EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("CreateOrder:1000"));
    // Confirming clears the running amount and charges nothing more: the balance and the single
    // report of spent cash stay as they were.
    EXPECT_EQ(data().CashWithDrawData.GettingBigCount, 0);
    EXPECT_EQ(data().PaypalCount, "234.56");
    EXPECT_THAT(Testing::Recorded("rangers", "w_tool_used"), testing::SizeIs(1));
}

TEST_P(WalletPeersTest, AfterTheLadderItsDayIsNoLongerReported) {
    // The ladder has three days, numbered 0 to 2, so day 3 lies just past its end. The daily item
    // goes, and so does its entry in the opening report.
    OpenWallet(R"({"AbRewardType": 3, "passDay": 0, "CashWithDrawData": {"TaskDay": 3, "AchieveCount": 12}})");
    ExpectLines("TaskWithDrawPanel", {Hidden("Bg/Content/Items/Daily")});
    EXPECT_EQ(LastOpening().Dump(), "{}");
}

TEST_P(WalletPeersTest, TheHistoryOpenedByItsButtonBringsNoGuide) {
    OpenWallet(kWalletDay);
    Do("tap TaskWithDrawPanel m_OrderBtn\nuntil TaskDrawOrderPanel\ntap TaskDrawOrderPanel m_BtnClose");
    // The half second gives a guide time to appear. After a draw the same closing of the history
    // does bring one, so what counts here is how the history was opened. The default of -1 shows
    // that its preference was not written either.
    Do("until-closed TaskDrawOrderPanel\nwait 0.5\nexpect /panels lacks \"MyGuidePanel\"");
    EXPECT_EQ(Platform::Preferences::GetInt("OnTaskPagSmailGudieShow", -1), -1);
}

TEST_P(WalletPeersTest, AWalletInTheUsersRecordCountsInAnyLetterCase) {
    OpenWallet(R"({"AbRewardType": 3, "passDay": 0, "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 17,
                   "GettedIndex": 2, "isShowGuide": true}})");
    // The record says so before any binding since the start.
    Sdk::RewardsServer::S().ledger().Current().user.walletList = {"Ps"};
    // The ledger is changed after the boot, so the visitor is registered again for the game to
    // take up the new record.
    RichOXMgr::S()->RegisterVisitor("test", nullptr);
    Do("wait 0.5\ntap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil TaskDrawTurntablePanel");
    Do("expect /panels lacks \"BRWalletAuthActivity\"");
}

TEST_P(WalletPeersTest, TheDrawPopupAsksForAWalletBeforeTheService) {
    OpenWallet(kWalletDay);
    // Opened directly, without the wheel, because the normal way there already asks for a wallet.
    UIMgr::S()->OpenPanel(UIID::PopTaskDrawPanel);
    Do("until PopTaskDrawPanel\ntap PopTaskDrawPanel m_OkBtn\nuntil BRWalletAuthActivity\nwait 0.5");
    EXPECT_THAT(Testing::Recorded("rewards", "global_withdraw"), testing::IsEmpty());
    // The popup stays open beneath the authorization panel, so the draw isn't lost while the
    // player binds.
    Do("expect /panels has \"PopTaskDrawPanel\"");
}

TEST_P(WalletPeersTest, TheBindingIsReportedEitherWayAndTheWalletButtonsToo) {
    OpenWallet(kWalletDay);
    // Cancelling counts as a failed binding: it is logged as an error and reported with result 0.
    ExpectError("绑定失败回调");
    Do("tap TaskWithDrawPanel m_BigItems.0.m_Btn\nuntil BRWalletAuthActivity\ntap BRWalletAuthActivity m_CancelBtn");
    Do("until-closed BRWalletAuthActivity");
    EXPECT_EQ(Testing::LastRecorded("rangers", "w_sign_up"),
              R"({"type":"BindWallet","result":"0","description":"-1: cancelled"})");
    // Counted after the cancelled try and right before the binding, so the difference belongs to
    // the binding alone.
    const size_t userInfoAsked = Testing::Recorded("rewards", "get_user_info").size();
    BindWallet();
    EXPECT_EQ(Testing::LastRecorded("rangers", "w_sign_up"), R"({"type":"BindWallet","result":"1","description":""})");
    // A binding has the service asked for the user's record again.
    EXPECT_EQ(Testing::Recorded("rewards", "get_user_info").size(), userInfoAsked + 1);
    // The wallet button of the wallet screen, and that of the history.
    EXPECT_THAT(Testing::Recorded("rangers", "OpenBrWalletUrl"), testing::SizeIs(1));
    // The first opening came from the wallet button inside BindWallet. The authorization panel
    // opened by the big item was not counted, so this tap makes the second.
    Do("tap TaskWithDrawPanel m_OrderBtn\nuntil TaskDrawOrderPanel\ntap TaskDrawOrderPanel m_WalletBtn\nwait 0.2");
    EXPECT_THAT(Testing::Recorded("rangers", "OpenBrWalletUrl"), testing::SizeIs(2));
}

}  // namespace
}  // namespace Tallowin::Game
