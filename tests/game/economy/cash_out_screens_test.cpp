/*
 * Boots the game from prepared saves, goes through the cash-out and skin screens by scripted taps,
 * and compares what they show with expected lines. CashOutScreensTest does this in both languages,
 * while CashOutPeersTest runs in one and looks behind the screens, at the balance, the order's
 * fields and the recorded analytics events. The numbers in the saves, the target and the expected
 * lines depend on one another, so a change to one of them has to be carried through the rest.
 */
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/paypal_panel.h"
#include "game/uiid.h"
#include "support/game/panel_lines.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

// What the cash-out and skin screens show, line by line, in a state where every number on them differs, and what
// their orders take and report.
namespace Tallowin::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An order of 1000 started 2 days and 2.5 hours ago, 7 of its 23 videos watched, with 1234.56 left.
constexpr std::string_view kRunningOrder = R"({"PaypalCount": "1234.56", "AbRewardType": 0, "AbWithDrawType": 0,
    "OrderAmount": 1000, "getOrderTime": "02/27/2026 07:30:00", "totalAdCount": 30, "WatchADGettingReward": 23})";
// The target happens to equal WatchADGettingReward in the save above, but the two differ in
// meaning. That field holds the video count at which the order began, so the progress is 30 - 23 =
// 7 videos, out of the 23 set here.
constexpr std::string_view kTarget23 =
    R"({"LocalServices": {"keyValues": {"reward_config": {"WithDrawADCount": "23"}}}})";

/// The tiers' background, in English and in Portuguese.
constexpr const char* kTierEn = "PaypalPanel_desc01_Img_Paypal";
constexpr const char* kTierPt = "PaypalPanel_desc01_Img_Picpay";

// Expected lines give the English value first and then the Portuguese one; a single value holds
// for both.
class CashOutScreensTest : public Testing::InLanguages<> {};

INSTANTIATE_TEST_SUITE_P(, CashOutScreensTest, testing::Bool(), Testing::LanguageName);

TEST_P(CashOutScreensTest, TheCashOutPanelShowsTheRunningOrderAndTheTiers) {
    Boot(kRunningOrder, kTarget23);
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel");
    // The time left follows from a span of seven days. The test clock starts at 10:00 on
    // 03/01/2026, which is 2 days and 2.5 hours after the order, so 4 days and 21.5 hours remain,
    // and the half hour is dropped in 4d21h.
    ExpectLines("PaypalPanel",
                {
                    {"Bg/Content/Balance/Amount", "$1234.56", "R$1234,56"},
                    {"Bg/Content/CashList/Caption", "Choose an amount", "Escolha um valor"},
                    {"Bg/Content/CashList/Status/Order/Amount", "$ 1000", "R$ 1000"},
                    {"Bg/Content/CashList/Status/Order/Note", "Watch reward videos as you play to complete this order",
                     "Veja vídeos premiados no jogo para concluir este pedido"},
                    {"Bg/Content/CashList/Status/Order/Getting/Bar/Label", "7/23"},
                    Shown("Bg/Content/CashList/Status/Order/Getting/Bar/Fill").WithFill(7.0 / 23),
                    {"Bg/Content/CashList/Status/Order/Getting/Time", "<color=#47FF47>Time:</color> 4d21h",
                     "<color=#47FF47>Prazo:</color> 4d21h"},
                    {"Bg/Content/CashList/Tier1/Amount", "$ 500", "R$ 500"},
                    {"Bg/Content/CashList/Tier2/Amount", "$ 1000", "R$ 1000"},
                    {"Bg/Content/CashList/Tier3/Amount", "$ 2000", "R$ 2000"},
                    // Every tier wears the service of the language.
                    Shown("Bg/Content/CashList/Tier1").WithSprite(kTierEn, kTierPt),
                    Shown("Bg/Content/CashList/Tier2").WithSprite(kTierEn, kTierPt),
                    Shown("Bg/Content/CashList/Tier3").WithSprite(kTierEn, kTierPt),
                    // The balance covers 500 and not 2000; the ordered tier says so.
                    {"Bg/Content/CashList/Tier1/Button/Label", "Redeem", "Resgatar"},
                    {"Bg/Content/CashList/Tier2/Button/Label", "In progress", "Em andamento"},
                    {"Bg/Content/CashList/Tier3/Button/Label", "Earn more", "Junte mais"},
                    {"Bg/PlayMoney/Label", "Play money: nothing real is paid or shipped.",
                     "Dinheiro fictício: nada real é pago ou enviado."},
                });
    // While one order runs, the other tiers are greyed.
    ExpectLines("PaypalPanel",
                {Hidden("Bg/Content/CashList/Status/Hint"), Shown("Bg/Content/CashList/Tier1/Button/Dull"),
                 Hidden("Bg/Content/CashList/Tier2/Button/Dull"), Shown("Bg/Content/CashList/Tier3/Button/Dull")});
    EXPECT_FALSE(Target(UIID::PaypalPanel, "m_HourPartyObj").activeSelf());
    // Cash won while the panel shows is there at once.
    PlayerInfoMgr::data()->SetPaypalCount(10.5f);
    // SetPaypalCount adds to the balance and does not replace it: 1234.56 and 10.5 make 1245.06.
    ExpectLines("PaypalPanel", {{"Bg/Content/Balance/Amount", "$1245.06", "R$1245,06"}});
}

TEST_P(CashOutScreensTest, TheHourPartysStepPanelCountsDownADayFromThePartyAndShowsNoVideos) {
    Boot(
        R"({"PaypalCount": "1234.56", "AbRewardType": 0, "AbWithDrawType": 0, "HourPartyTime": "03/01/2026 07:46:00"})");
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel");
    // The party view is brought up by a direct call on the open panel, and only then is its button
    // tapped.
    UIMgr::S()->FindPanel<PaypalPanel>(UIID::PaypalPanel)->ShowHourPartyView();
    Do("tap PaypalPanel m_HourBtn\nuntil LastStepPanel");
    // There is no order in this save, so the prize is the whole balance with its cents and not the
    // round amount of a tier.
    ExpectLines("LastStepPanel",
                {
                    {"Frame/Content/Prize/Amount", "$ 1234.56", "R$ 1234,56"},
                    {"Frame/Content/Description", "Party time! Check your play balance before the clock runs out.",
                     "Hora da festa! Confira seu saldo fictício antes que o tempo acabe."},
                    Hidden("Frame/Content/Steps/Ads"),
                    Shown("Frame/Banner/Title").WithSprite("WinReslCash_en", "WinReslCash_pt"),
                });
    // A day from 07:46:00 ends 21 hours and 46 minutes after 10:00:00. A few seconds have gone by
    // since the start, so the display reads 21:45 and some seconds. Those depend on how long the
    // taps took and are left out of the comparison.
    EXPECT_THAT(OnShow("LastStepPanel").at("Frame/Content/Time").text,
                testing::Optional(testing::StartsWith(InLanguage("Time left: 21:45:", "Tempo restante: 21:45:"))));
}

TEST_P(CashOutScreensTest, WithoutAnOrderATierIsOfferedFromItsVeryAmount) {
    // The balance is exactly the amount of the second tier, which shows that an equal amount is
    // enough: 500 and 1000 are offered, 2000 is not.
    Boot(R"({"PaypalCount": "1000.00", "AbRewardType": 0, "AbWithDrawType": 0})");
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel");
    ExpectLines("PaypalPanel", {
                                   {"Bg/Content/Balance/Amount", "$1000.00", "R$1000,00"},
                                   {"Bg/Content/CashList/Tier1/Button/Label", "Redeem", "Resgatar"},
                                   {"Bg/Content/CashList/Tier2/Button/Label", "Redeem", "Resgatar"},
                                   {"Bg/Content/CashList/Tier3/Button/Label", "Earn more", "Junte mais"},
                               });
    // Without a running order the grey cover goes by the balance alone. In the first test Tier1 is
    // covered although 1234.56 would pay for it, because an order runs there.
    ExpectLines("PaypalPanel",
                {Shown("Bg/Content/CashList/Status/Hint"), Hidden("Bg/Content/CashList/Status/Order"),
                 Hidden("Bg/Content/CashList/Tier1/Button/Dull"), Hidden("Bg/Content/CashList/Tier2/Button/Dull"),
                 Shown("Bg/Content/CashList/Tier3/Button/Dull")});
    // Tiers are numbered from 0 in the script and from 1 in the node paths, so m_Tiers.2 is the
    // button of Tier3, the one for 2000.
    Do("tap PaypalPanel m_Tiers.2.button\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"], InLanguage("Not enough balance for this amount", "Seu saldo não cobre este valor"));
    // With no order in the save, this button only answers with a toast and opens nothing that the
    // test would have to close.
    Do("tap PaypalPanel m_OrderBtn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"], InLanguage("No order", "Nenhum pedido"));
}

TEST_P(CashOutScreensTest, TheStepPanelShowsTheTargetTheAmountAndTheTimeLeft) {
    Boot(kRunningOrder, kTarget23);
    // m_Tiers.1 is the tier of 1000, the amount of the order that already runs, so the panel shows
    // that order and does not start a new one.
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel\ntap PaypalPanel m_Tiers.1.button\nuntil LastStepPanel");
    ExpectLines("LastStepPanel",
                {
                    {"Frame/Content/Prize/Amount", "$ 1000", "R$ 1000"},
                    {"Frame/Content/Description",
                     "Watch <color=#e8307f>23</color> reward videos to redeem <color=#23962b>$ 1000</color> in play "
                     "money.",
                     "Veja <color=#e8307f>23</color> vídeos premiados para resgatar <color=#23962b>R$ 1000</color> em "
                     "dinheiro fictício."},
                    {"Frame/Content/Steps/Cash/Label", "$1000", "R$1000"},
                    {"Frame/Content/Steps/Ads/Label", "7/23 videos", "7/23 vídeos"},
                    Shown("Frame/Content/Steps/Ads/Fill").WithFill(7.0 / 23),
                    Shown("Frame/Content/Prize/Icon").WithSprite("CashIcon_Paypal", "CashIcon_Picpay"),
                    Shown("Frame/Banner/Title").WithSprite("OrderActivate_en", "OrderActivate_pt"),
                    {"Frame/Content/Time", "Time left: 4d21h", "Tempo restante: 4d21h"},
                    {"Frame/PlayMoney", "Play money: nothing real is paid or shipped.",
                     "Dinheiro fictício: nada real é pago ou enviado."},
                });
    // With 7 of 23 videos the order is not ready, so the button only tells the player to go on.
    Do("tap LastStepPanel m_OrderBtn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"], InLanguage("Keep playing and watch reward videos to complete the order",
                                               "Continue jogando e veja vídeos premiados para concluir o pedido"));
    // Showing the running order again takes nothing more from the balance.
    EXPECT_EQ(PlayerInfoMgr::data()->PaypalCount, "1234.56");
    Do("tap LastStepPanel m_BtnClose\nuntil-closed LastStepPanel\nuntil PaypalPanel");
}

TEST_P(CashOutScreensTest, AReadyOrderGoesThroughTheFormToItsConfirmation) {
    // 46 videos less the 23 at the start of the order make 23, which meets the target exactly. The
    // panel therefore offers to redeem and hides the progress bar and the time.
    Boot(R"({"PaypalCount": "1234.56", "AbRewardType": 0, "AbWithDrawType": 0, "OrderAmount": 1000,
             "getOrderTime": "02/27/2026 07:30:00", "totalAdCount": 46, "WatchADGettingReward": 23})",
         kTarget23);
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel");
    ExpectLines("PaypalPanel",
                {
                    {"Bg/Content/CashList/Status/Order/Amount", "$ 1000", "R$ 1000"},
                    {"Bg/Content/CashList/Status/Order/Note", "Your order is ready!", "Seu pedido está pronto!"},
                    {"Bg/Content/CashList/Status/Order/Redeem/Label", "Redeem", "Resgatar"},
                });
    ExpectLines("PaypalPanel", {Hidden("Bg/Content/CashList/Status/Order/Getting")});

    Do("tap PaypalPanel m_RedeemBtn\nuntil RealNamePanel");
    ExpectLines("RealNamePanel", {
                                     {"Frame/Content/Prize/Amount", "$ 1000", "R$ 1000"},
                                     Shown("Frame/Content/Prize/Icon").WithSprite("CashIcon_Paypal", "CashIcon_Picpay"),
                                     Shown("Frame/Banner/Title").WithSprite("Information_en", "Information_pt"),
                                 });
    // Opening the form reports nothing yet. The event is expected only after the form has been
    // sent.
    EXPECT_THAT(Testing::Recorded("rangers", "CreateOrder"), testing::IsEmpty());

    Do("tap RealNamePanel m_FirstInput\ntype ab\ntap RealNamePanel m_SecondInput\ntype ab");
    Do("tap RealNamePanel m_RedeemBtn\nuntil GetOrderPanel");
    ExpectLines("GetOrderPanel", {
                                     {"Frame/Content/Prize/Amount", "$ 1000", "R$ 1000"},
                                     Shown("Frame/Content/Prize/Icon").WithSprite("CashIcon_Paypal", "CashIcon_Picpay"),
                                     Shown("Frame/Banner/Title").WithSprite("CreatOrder_en", "CreatOrder_pt"),
                                 });
    EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("CreateOrder:1000"));
    EXPECT_EQ(PlayerInfoMgr::data()->IsGettedOrder, 1);
    // The amount came off when the order began, so confirming it must leave the balance alone.
    EXPECT_EQ(PlayerInfoMgr::data()->PaypalCount, "1234.56");
}

TEST_P(CashOutScreensTest, TheSkinShopPricesEachSkinAgainstTheDiamonds) {
    // The diamonds lie between the two lowest prices, 6000 and 15000, so one skin can be bought
    // and five cannot.
    Boot(R"({"DiamondCount": 7345, "PaypalCount": "12.34", "UserSelectSkinIDList": [2, 6]})");
    Do("tap GamingPanel m_DiamondBtn\nuntil MobDiamondWithdrawPanel");
    ExpectLines("MobDiamondWithdrawPanel",
                {
                    {"Bg/Content/Diamonds/Label", "7345"},
                    {"Bg/Content/Cash/Label", "12.34", "12,34"},
                    {"Bg/BottomList/GameName", "Bolt Buddies"},
                    {"Bg/BottomList/Hint", "Merge balls to earn diamonds", "Junte bolas para ganhar diamantes"},
                });
    // Game 5: skin i has the name i + 1, and its price against the diamonds that there are.
    EXPECT_THAT(
        TextsUnder("MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Name"),
        GetParam()
            ? ElementsAre("Ruby Robot", "Ocean Robot", "Jungle Robot", "Golden Robot", "Royal Robot", "Midnight Robot")
            : ElementsAre("Robô Rubi", "Robô Oceano", "Robô da Selva", "Robô Dourado", "Robô Real", "Robô Noturno"));
    // The price texts are not capped: the first reads 7345/6000 although its bar is simply full.
    EXPECT_THAT(TextsUnder("MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Price"),
                ElementsAre("7345/6000", "7345/15000", "7345/30000", "7345/50000", "7345/90000", "7345/150000"));
    // Each skin its own picture, and a bar of the diamonds against its price.
    std::vector<std::string> icons;
    std::vector<double> fills;
    // All rows share the same path, so pictures and bars are told apart by its ending and
    // collected in tree order. ElementsAre then checks their number and order as well.
    for (const ShownNode& node : Tree("MobDiamondWithdrawPanel")) {
        if (node.path.ends_with("MobSkinItem/Icon")) icons.push_back(node.sprite.value_or(""));
        // A node that is no bar reads as none, which matches no fill.
        if (node.path.ends_with("MobSkinItem/Price/Fill")) fills.push_back(node.fill.value_or(-1));
    }
    EXPECT_THAT(icons, ElementsAre("skin_5_1", "skin_5_2", "skin_5_3", "skin_5_4", "skin_5_5", "skin_5_6"));
    // Allows for a slightly rounded fill and still keeps the prices apart: the two closest fills
    // are about 0.082 for 90000 and 0.049 for 150000.
    const auto near = [](double fill) { return testing::DoubleNear(fill, 0.0015); };
    // 7345 / 6000 is more than 1, so the first bar is expected to stop at full.
    EXPECT_THAT(fills, ElementsAre(near(1), near(7345.0 / 15000), near(7345.0 / 30000), near(7345.0 / 50000),
                                   near(7345.0 / 90000), near(7345.0 / 150000)));
    // The game on show is the one marked among the tabs.
    ExpectLines(
        "MobDiamondWithdrawPanel",
        {Shown("Bg/MiddleList/ScrollView/Tabs/Tab5/Selected"), Hidden("Bg/MiddleList/ScrollView/Tabs/Tab6/Selected"),
         Hidden("Bg/MiddleList/ScrollView/Tabs/Tab2/Selected"),
         Shown("Bg/MiddleList/ScrollView/Tabs/Tab6/Icon").WithSprite("game_icon_6")});
    // Only the first skin is within reach.
    EXPECT_EQ(CountShown("MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Claim/Dull"),
              5);
    // Every skin has its button, whether or not it can be bought; the cover counted above is what
    // tells them apart.
    EXPECT_EQ(CountShown("MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Claim"), 6);

    // Diamonds and cash won while the shop shows are there at once.
    PlayerInfoMgr::data()->SetDiamondCount(55);
    PlayerInfoMgr::data()->SetPaypalCount(1.5f);
    // Both setters add to what is there: 7345 + 55 = 7400 and 12.34 + 1.5 = 13.84.
    ExpectLines("MobDiamondWithdrawPanel",
                {{"Bg/Content/Diamonds/Label", "7400"}, {"Bg/Content/Cash/Label", "13.84", "13,84"}});
    // Negative amounts take the additions back. The checks after the purchase count on the
    // starting values of 7345 diamonds and 12.34.
    PlayerInfoMgr::data()->SetDiamondCount(-55);
    PlayerInfoMgr::data()->SetPaypalCount(-1.5f);

    Do("tap MobDiamondWithdrawPanel Claim\nuntil RealNamePanel");
    // The tap took the first skin, and its price is gone before the form is filled in: 7345 - 6000
    // = 1345.
    EXPECT_EQ(PlayerInfoMgr::data()->DiamondCount, 1345);
    // The prize is one skin and not a sum of money, so the amount reads 1 in both languages and
    // the icon is that of the game.
    ExpectLines("RealNamePanel",
                {{"Frame/Content/Prize/Amount", "1"}, Shown("Frame/Content/Prize/Icon").WithSprite("game_icon_5")});
    Do("tap RealNamePanel m_FirstInput\ntype ab\ntap RealNamePanel m_SecondInput\ntype ab");
    Do("tap RealNamePanel m_RedeemBtn\nuntil GetOrderPanel");
    ExpectLines("GetOrderPanel", {{"Frame/Content/Prize/Amount", "1"},
                                  Shown("Frame/Content/Prize/Icon").WithSprite("game_icon_5"),
                                  Shown("Frame/Banner/Title").WithSprite("CreatOrder_en", "CreatOrder_pt")});
    // A skin costs its diamonds and nothing else.
    EXPECT_THAT(Testing::Recorded("rangers", "CreateOrder"), testing::IsEmpty());
    EXPECT_THAT(Testing::Recorded("rangers", "w_tool_used"), testing::IsEmpty());
    // This also shows that adding 1.5 and taking it away again left the stored text as it was.
    EXPECT_EQ(PlayerInfoMgr::data()->PaypalCount, "12.34");
}

/// What goes out to analytics and the save record, in one language.
class CashOutPeersTest : public Testing::InLanguages<> {
protected:
    static GameData& data() { return *PlayerInfoMgr::data(); }
};

// The value true is English, so the expected texts below are given in one language only.
INSTANTIATE_TEST_SUITE_P(, CashOutPeersTest, testing::Values(true), Testing::LanguageName);

TEST_P(CashOutPeersTest, AnOrderTakesTheAmountShownOnceAndReportsIt) {
    Boot(R"({"PaypalCount": "1234.56", "AbRewardType": 0, "AbWithDrawType": 0, "totalAdCount": 30})", kTarget23);
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel\ntap PaypalPanel m_Tiers.1.button\nuntil LastStepPanel");
    EXPECT_EQ(TextOf(UIID::LastStepPanel, "m_CountTex"), "$ 1000");
    // The order's 1000 comes off as soon as the step panel opens: 1234.56 - 1000 = 234.56.
    EXPECT_EQ(data().PaypalCount, "234.56");
    // Keeps the balance as it was before the amount was taken.
    EXPECT_EQ(data().HourWithDrawCount, "1234.56");
    // The video count at this moment becomes the starting point, so the new order begins with 30 -
    // 30 = 0 videos watched.
    EXPECT_EQ(data().WatchADGettingReward, 30);
    // The last digit of the seconds is left open, so the order may start at any time in the first
    // ten seconds of the test clock.
    EXPECT_THAT(data().getOrderTime.value_or(""), testing::StartsWith("03/01/2026 10:00:0"));
    EXPECT_THAT(Testing::Recorded("rangers", "w_tool_used"),
                ElementsAre(Platform::Json::Parse(R"({"item_type":"cash","value":1000.0,"source":"withdraw1000"})")));
    // The second tap on the same tier finds the order running. It opens the panel again but must
    // neither take the amount nor report it a second time.
    Do("tap LastStepPanel m_BtnClose\nuntil-closed LastStepPanel\ntap PaypalPanel m_Tiers.1.button\nuntil "
       "LastStepPanel");
    EXPECT_EQ(data().PaypalCount, "234.56");
    EXPECT_THAT(Testing::Recorded("rangers", "w_tool_used"), testing::SizeIs(1));
}

TEST_P(CashOutPeersTest, OutsideTheWalletGroupTheStepPanelLeadsToTheCashOutPanel) {
    Boot(kRunningOrder, kTarget23);
    UIMgr::S()->OpenPanel(UIID::LastStepPanel, {"1000", "Paypal", true});
    // The step panel was opened directly, and the cash-out panel must not be there yet. When it
    // appears below, it is the closing that brought it up.
    Do("until LastStepPanel\nexpect /panels lacks \"PaypalPanel\"");
    Do("tap LastStepPanel m_BtnClose\nuntil-closed LastStepPanel\nuntil PaypalPanel");
    // The save already has the order of 1000, so opening its panel this way takes nothing.
    EXPECT_EQ(data().PaypalCount, "1234.56");
}

TEST_P(CashOutPeersTest, TheCountdownOfARunningOrderMovesOnWhileItIsShown) {
    // Boot takes a second or two, so the order has a little over 4 days and 21 hours left when the panels open.
    Boot(R"({"PaypalCount": "1234.56", "AbRewardType": 0, "AbWithDrawType": 0, "OrderAmount": 1000,
             "getOrderTime": "02/27/2026 07:00:20", "totalAdCount": 30, "WatchADGettingReward": 23})",
         kTarget23);
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel");
    constexpr std::string_view kTime = "Bg/Content/CashList/Status/Order/Getting/Time";
    EXPECT_EQ(OnShow("PaypalPanel").at(std::string(kTime)).text, "<color=#47FF47>Time:</color> 4d21h");
    Do("tap PaypalPanel m_Tiers.1.button\nuntil LastStepPanel");
    // Holds only while less than about 20 seconds of the test clock have passed, so steps added
    // before this line use up that margin.
    EXPECT_EQ(TextOf(UIID::LastStepPanel, "m_TimeTex"), "Time left: 4d21h");
    // The order ends 4 days, 21 hours and 20 seconds after 10:00:00. Together with the time
    // already spent, 20 more seconds bring it below 21 full hours.
    Do("wait 20");
    EXPECT_EQ(TextOf(UIID::LastStepPanel, "m_TimeTex"), "Time left: 4d20h");
    // The cash-out panel lies below the step panel and has to keep its own countdown going
    // meanwhile.
    EXPECT_EQ(OnShow("PaypalPanel").at(std::string(kTime)).text, "<color=#47FF47>Time:</color> 4d20h");
}

}  // namespace
}  // namespace Tallowin::Game
