#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/atlas/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/uiid.h"
#include "sdk/rewards/rewards_base.h"
#include "support/game/game_test.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

// What the cash-out screens show, line by line, in a state where every number on them differs.
namespace Tallowin::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A line on a panel: the node's path and its text in English and in Portuguese.
struct Line {
    std::string_view path;
    std::string_view en;
    std::string_view pt = en;
};

/// An order of 1000 started 2 days and 2.5 hours ago, 7 of its 23 videos watched, with 1234.56 left.
constexpr std::string_view kRunningOrder = R"({"PaypalCount": "1234.56", "AbRewardType": 0, "AbWithDrawType": 0,
    "OrderAmount": 1000, "getOrderTime": "02/27/2026 07:30:00", "totalAdCount": 30, "WatchADGettingReward": 23})";
constexpr std::string_view kTarget23 =
    R"({"LocalServices": {"keyValues": {"reward_config": {"WithDrawADCount": "23"}}}})";

class CashOutScreensTest : public Testing::GameTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { m_Options.isEnglish = GetParam(); }

    /// Every node on show, by path, with its text.
    std::map<std::string, std::string> Shown(std::string_view panel) {
        std::map<std::string, std::string> shown;
        const Platform::Json tree = Do(fmt::format("tree {}", panel));
        for (const Platform::Json& node : tree["nodes"].AsArray()) {
            shown[node["path"].AsString()] = node["text"].isString() ? node["text"].AsString() : "";
        }
        return shown;
    }

    void ExpectLines(std::string_view panel, std::initializer_list<Line> lines) {
        const auto shown = Shown(panel);
        for (const Line& line : lines) {
            const auto found = shown.find(std::string(line.path));
            if (found == shown.end()) {
                ADD_FAILURE() << panel << ": " << line.path << " is not on show";
                continue;
            }
            EXPECT_EQ(found->second, GetParam() ? line.en : line.pt) << panel << ": " << line.path;
        }
    }

    void ExpectOnShow(std::string_view panel, std::map<std::string_view, bool> parts) {
        const auto shown = Shown(panel);
        for (const auto& [path, isShown] : parts) {
            EXPECT_EQ(shown.contains(std::string(path)), isShown) << panel << ": " << path;
        }
    }

    /// The texts on show under a path, in the order of the tree, with a cell's texts one after another.
    std::vector<std::string> TextsUnder(std::string_view panel, std::string_view path) {
        std::vector<std::string> texts;
        const Platform::Json tree = Do(fmt::format("tree {}", panel));
        for (const Platform::Json& node : tree["nodes"].AsArray()) {
            if (node["path"].AsString().starts_with(path) && node["text"].isString()) {
                texts.push_back(node["text"].AsString());
            }
        }
        return texts;
    }

    /// How many nodes of that path are on show: the cells of a list share their paths.
    int CountShown(std::string_view panel, std::string_view path) {
        const Platform::Json tree = Do(fmt::format("tree {}", panel));
        return static_cast<int>(std::ranges::count_if(
            tree["nodes"].AsArray(), [&](const Platform::Json& node) { return node["path"] == path; }));
    }

    std::string_view InLanguage(std::string_view en, std::string_view pt) const { return GetParam() ? en : pt; }

    static std::string SpriteOf(UIID panel, std::string_view target) {
        const auto& sprite = Target(panel, target).GetComponent<Engine::Image>()->sprite();
        return sprite ? sprite->name() : "";
    }

    std::string Language() const { return GetParam() ? "en" : "pt"; }
    std::string Service() const { return GetParam() ? "Paypal" : "Picpay"; }
};

INSTANTIATE_TEST_SUITE_P(, CashOutScreensTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "English" : "Portuguese"; });

TEST_P(CashOutScreensTest, TheCashOutPanelShowsTheRunningOrderAndTheTiers) {
    Boot(kRunningOrder, kTarget23);
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel");
    ExpectLines("PaypalPanel",
                {
                    {"Bg/Content/Balance/Amount", "$1234.56", "R$1234,56"},
                    {"Bg/Content/CashList/Caption", "Choose an amount", "Escolha um valor"},
                    {"Bg/Content/CashList/Status/Order/Amount", "$ 1000", "R$ 1000"},
                    {"Bg/Content/CashList/Status/Order/Note", "Watch reward videos as you play to complete this order",
                     "Veja vídeos premiados no jogo para concluir este pedido"},
                    {"Bg/Content/CashList/Status/Order/Getting/Bar/Label", "7/23"},
                    {"Bg/Content/CashList/Status/Order/Getting/Time", "<color=#47FF47>Time:</color> 4d21h",
                     "<color=#47FF47>Prazo:</color> 4d21h"},
                    {"Bg/Content/CashList/Tier1/Amount", "$ 500", "R$ 500"},
                    {"Bg/Content/CashList/Tier2/Amount", "$ 1000", "R$ 1000"},
                    {"Bg/Content/CashList/Tier3/Amount", "$ 2000", "R$ 2000"},
                    // The balance covers 500 and not 2000; the ordered tier says so.
                    {"Bg/Content/CashList/Tier1/Button/Label", "Redeem", "Resgatar"},
                    {"Bg/Content/CashList/Tier2/Button/Label", "In progress", "Em andamento"},
                    {"Bg/Content/CashList/Tier3/Button/Label", "Earn more", "Junte mais"},
                    {"Bg/PlayMoney/Label", "Play money: nothing real is paid or shipped.",
                     "Dinheiro fictício: nada real é pago ou enviado."},
                });
    // While one order runs, the other tiers are greyed.
    ExpectOnShow("PaypalPanel", {{"Bg/Content/CashList/Status/Hint", false},
                                 {"Bg/Content/CashList/Tier1/Button/Dull", true},
                                 {"Bg/Content/CashList/Tier2/Button/Dull", false},
                                 {"Bg/Content/CashList/Tier3/Button/Dull", true}});
    EXPECT_EQ(SpriteOf(UIID::PaypalPanel, "m_Tiers.2.background"), "PaypalPanel_desc01_Img_" + Service());
}

TEST_P(CashOutScreensTest, WithoutAnOrderATierIsOfferedFromItsVeryAmount) {
    Boot(R"({"PaypalCount": "1000.00", "AbRewardType": 0, "AbWithDrawType": 0})");
    Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel");
    ExpectLines("PaypalPanel", {
                                   {"Bg/Content/Balance/Amount", "$1000.00", "R$1000,00"},
                                   {"Bg/Content/CashList/Tier1/Button/Label", "Redeem", "Resgatar"},
                                   {"Bg/Content/CashList/Tier2/Button/Label", "Redeem", "Resgatar"},
                                   {"Bg/Content/CashList/Tier3/Button/Label", "Earn more", "Junte mais"},
                               });
    ExpectOnShow("PaypalPanel", {{"Bg/Content/CashList/Status/Hint", true},
                                 {"Bg/Content/CashList/Status/Order", false},
                                 {"Bg/Content/CashList/Tier1/Button/Dull", false},
                                 {"Bg/Content/CashList/Tier2/Button/Dull", false},
                                 {"Bg/Content/CashList/Tier3/Button/Dull", true}});
    Do("tap PaypalPanel m_Tiers.2.button\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"], InLanguage("Not enough balance for this amount", "Seu saldo não cobre este valor"));
    Do("tap PaypalPanel m_OrderBtn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"], InLanguage("No order", "Nenhum pedido"));
}

TEST_P(CashOutScreensTest, TheStepPanelShowsTheTargetTheAmountAndTheTimeLeft) {
    Boot(kRunningOrder, kTarget23);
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
                    {"Frame/Content/Time", "Time left: 4d21h", "Tempo restante: 4d21h"},
                    {"Frame/PlayMoney", "Play money: nothing real is paid or shipped.",
                     "Dinheiro fictício: nada real é pago ou enviado."},
                });
    EXPECT_EQ(SpriteOf(UIID::LastStepPanel, "m_TitleImg"), "OrderActivate_" + Language());
    EXPECT_EQ(SpriteOf(UIID::LastStepPanel, "m_IconImg"), "CashIcon_" + Service());
    Do("tap LastStepPanel m_OrderBtn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"], InLanguage("Keep playing and watch reward videos to complete the order",
                                               "Continue jogando e veja vídeos premiados para concluir o pedido"));
    // Showing the running order again takes nothing more from the balance.
    EXPECT_EQ(PlayerInfoMgr::data()->PaypalCount, "1234.56");
    Do("tap LastStepPanel m_BtnClose\nuntil-closed LastStepPanel\nuntil PaypalPanel");
}

TEST_P(CashOutScreensTest, AReadyOrderGoesThroughTheFormToItsConfirmation) {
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
    ExpectOnShow("PaypalPanel", {{"Bg/Content/CashList/Status/Order/Getting", false}});

    Do("tap PaypalPanel m_RedeemBtn\nuntil RealNamePanel");
    ExpectLines("RealNamePanel", {{"Frame/Content/Prize/Amount", "$ 1000", "R$ 1000"}});
    EXPECT_EQ(SpriteOf(UIID::RealNamePanel, "m_TitleImg"), "Information_" + Language());
    EXPECT_EQ(SpriteOf(UIID::RealNamePanel, "m_IconImg"), "CashIcon_" + Service());
    EXPECT_THAT(Testing::Recorded("rangers", "CreateOrder"), testing::IsEmpty());

    Do("tap RealNamePanel m_FirstInput\ntype ab\ntap RealNamePanel m_SecondInput\ntype ab");
    Do("tap RealNamePanel m_RedeemBtn\nuntil GetOrderPanel");
    ExpectLines("GetOrderPanel", {{"Frame/Content/Prize/Amount", "$ 1000", "R$ 1000"}});
    EXPECT_EQ(SpriteOf(UIID::GetOrderPanel, "m_TitleImg"), "CreatOrder_" + Language());
    EXPECT_EQ(SpriteOf(UIID::GetOrderPanel, "m_IconImg"), "CashIcon_" + Service());
    EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("CreateOrder:1000"));
    EXPECT_EQ(PlayerInfoMgr::data()->IsGettedOrder, 1);
    EXPECT_EQ(PlayerInfoMgr::data()->PaypalCount, "1234.56");
}

TEST_P(CashOutScreensTest, TheSkinShopPricesEachSkinAgainstTheDiamonds) {
    Boot(R"({"DiamondCount": 7345, "PaypalCount": "12.34", "UserSelectSkinIDList": [2, 6]})");
    Do("tap GamingPanel m_DiamondBtn\nuntil MobDiamondWithdrawPanel");
    ExpectLines("MobDiamondWithdrawPanel", {
                                               {"Bg/Content/Diamonds/Label", "7345"},
                                               {"Bg/Content/Cash/Label", "12.34", "12,34"},
                                               {"Bg/BottomList/GameName", "Bolt Buddies"},
                                           });
    // Game 5: skin i has the name i + 1, and its price against the diamonds that there are.
    EXPECT_THAT(
        TextsUnder("MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Name"),
        GetParam()
            ? ElementsAre("Ruby Robot", "Ocean Robot", "Jungle Robot", "Golden Robot", "Royal Robot", "Midnight Robot")
            : ElementsAre("Robô Rubi", "Robô Oceano", "Robô da Selva", "Robô Dourado", "Robô Real", "Robô Noturno"));
    EXPECT_THAT(TextsUnder("MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Price"),
                ElementsAre("7345/6000", "7345/15000", "7345/30000", "7345/50000", "7345/90000", "7345/150000"));
    EXPECT_EQ(SpriteOf(UIID::MobDiamondWithdrawPanel, "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Icon"),
              "skin_5_1");
    // Only the first skin is within reach.
    EXPECT_EQ(CountShown("MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Claim/Dull"),
              5);
    EXPECT_EQ(CountShown("MobDiamondWithdrawPanel", "Bg/BottomList/ScrollView1/Skins/content/MobSkinItem/Claim"), 6);

    Do("tap MobDiamondWithdrawPanel Claim\nuntil RealNamePanel");
    EXPECT_EQ(PlayerInfoMgr::data()->DiamondCount, 1345);
    ExpectLines("RealNamePanel", {{"Frame/Content/Prize/Amount", "1"}});
    EXPECT_EQ(SpriteOf(UIID::RealNamePanel, "m_IconImg"), "game_icon_5");
    Do("tap RealNamePanel m_FirstInput\ntype ab\ntap RealNamePanel m_SecondInput\ntype ab");
    Do("tap RealNamePanel m_RedeemBtn\nuntil GetOrderPanel");
    ExpectLines("GetOrderPanel", {{"Frame/Content/Prize/Amount", "1"}});
    EXPECT_EQ(SpriteOf(UIID::GetOrderPanel, "m_IconImg"), "game_icon_5");
    EXPECT_EQ(SpriteOf(UIID::GetOrderPanel, "m_TitleImg"), "CreatOrder_" + Language());
    // A skin costs its diamonds and nothing else.
    EXPECT_THAT(Testing::Recorded("rangers", "CreateOrder"), testing::IsEmpty());
    EXPECT_THAT(Testing::Recorded("rangers", "w_tool_used"), testing::IsEmpty());
    EXPECT_EQ(PlayerInfoMgr::data()->PaypalCount, "12.34");
}

/// A player of the wallet's group on the third day of a ladder of four steps, two of them paid, 12 videos watched.
constexpr std::string_view kWalletDay = R"({"PaypalCount": "1234.56", "AbRewardType": 3, "passDay": 0,
    "UseTurnCount": 7, "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 12, "GettedIndex": 2, "isShowGuide": true}})";
constexpr std::string_view kWalletLadder = R"({"LocalServices": {"keyValues": {"reward_config":
    {"WithDrawADCount": "23", "withdrawSmallRequireF_new": "3|10;10|20;4|9|17|31"}}}})";

class WalletScreensTest : public CashOutScreensTest {
protected:
    void OpenWallet(std::string_view save) {
        Boot(save, kWalletLadder);
        Do("wait 0.5\ntap GamingPanel m_PicpayBtn\nuntil TaskWithDrawPanel");
    }
    void BindWallet() {
        Do("tap TaskWithDrawPanel m_WalletBtn\nwait 0.2\ntap BRWalletAuthActivity m_BindBtn\nwait 0.2");
        Do("tap BRWalletAuthActivity m_DoneBtn\nuntil-closed BRWalletAuthActivity");
    }
    static Platform::Json LastOpening() {
        const auto openings = Testing::Recorded("rangers", "OpenWithdrawPanel");
        return openings.empty() ? Platform::Json() : openings.back();
    }
};

INSTANTIATE_TEST_SUITE_P(, WalletScreensTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "English" : "Portuguese"; });

TEST_P(WalletScreensTest, TheWalletShowsTheDueStepAndTheAmounts) {
    OpenWallet(kWalletDay);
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
    ExpectOnShow("TaskWithDrawPanel", {{"Bg/Content/Items/Daily/Item/Button/Dull", true},
                                       {"Bg/Content/Items/Big1/Button/Dull", false},
                                       {"Bg/Content/Items/Big2/Button/Dull", false},
                                       {"Bg/Content/Items/Big3/Button/Dull", true},
                                       {"Bg/Content/Items/Big2/Button/Getting", false}});
    EXPECT_EQ(LastOpening().Dump(), R"({"rate_small_2":"AD_12"})");
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"],
              InLanguage("Not yet: finish your current goal first.", "Ainda não: conclua antes a meta atual."));
    Do("tap TaskWithDrawPanel m_BigItems.2.m_Btn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"],
              InLanguage("Not enough cash yet. Keep merging!", "Saldo insuficiente. Continue jogando!"));
}

// Each tab puts its own service's icon on every big item; the daily item stands on the first tab only.
TEST_P(WalletScreensTest, EachTabShowsItsServiceOnTheBigItems) {
    OpenWallet(kWalletDay);
    for (const int tab : {2, 1, 3, 0}) {
        Do(fmt::format("tap TaskWithDrawPanel m_Toggles.{}\nwait 0.2", tab));
        for (int item = 0; item < 3; ++item) {
            EXPECT_EQ(SpriteOf(UIID::TaskWithDrawPanel, fmt::format("m_BigItems.{}.m_Icon", item)),
                      fmt::format("TaskWithDrawItemIcon_{}", tab))
                << "tab " << tab << ", item " << item;
        }
        EXPECT_EQ(CountShown("TaskWithDrawPanel", "Bg/Content/Items/Daily/Item/Button"), tab == 0 ? 1 : 0)
            << "tab " << tab;
    }
}

TEST_P(WalletScreensTest, ARunningOrderShowsOnTheItemThatOwnsIt) {
    OpenWallet(R"({"PaypalCount": "1234.56", "AbRewardType": 3, "passDay": 0, "OrderAmount": 1000,
                   "getOrderTime": "02/27/2026 07:30:00", "totalAdCount": 30, "WatchADGettingReward": 23,
                   "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 12, "GettedIndex": 2, "isShowGuide": true,
                                        "GettingBigCount": 1000}})");
    ExpectLines("TaskWithDrawPanel", {
                                         {"Bg/Content/Items/Big2/Button/Getting/Bar/Label", "7/23"},
                                         {"Bg/Content/Items/Big2/Button/Getting/Time",
                                          "<color=#47FF47>Time:</color> 4d21h", "<color=#47FF47>Prazo:</color> 4d21h"},
                                     });
    ExpectOnShow("TaskWithDrawPanel", {{"Bg/Content/Items/Big2/Button/Label", false},
                                       {"Bg/Content/Items/Big1/Button/Getting", false},
                                       {"Bg/Content/Items/Big1/Button/Dull", true},
                                       {"Bg/Content/Items/Big3/Button/Dull", true}});
    EXPECT_EQ(LastOpening().Dump(), R"({"rate_small_2":"AD_12","big_1000":"ad_7"})");
    // Another amount waits for this order, and the order's own item too.
    for (const char* item : {"m_BigItems.0.m_Btn", "m_BigItems.1.m_Btn"}) {
        Do(fmt::format("tap TaskWithDrawPanel {}\nwait 0.2", item));
        EXPECT_EQ(Do("state")["toast"],
                  InLanguage("Not yet: finish your current goal first.", "Ainda não: conclua antes a meta atual."));
    }
    EXPECT_EQ(PlayerInfoMgr::data()->PaypalCount, "1234.56");
}

TEST_P(WalletScreensTest, APaidDayCountsDownToMidnight) {
    OpenWallet(R"({"AbRewardType": 3, "passDay": 0, "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 35,
                   "GettedIndex": 4, "isShowGuide": true}})");
    m_Clock.SetNow(Platform::DateTime(2026, 3, 1, 21, 46, 20));
    Do("wait 1.1");
    const auto shown = Shown("TaskWithDrawPanel");
    const std::string time = shown.at("Bg/Content/Items/Daily/Item/Button/Label");
    EXPECT_THAT(time, testing::MatchesRegex("02:13:3[0-9]"));
    EXPECT_EQ(shown.at("Bg/Content/Items/Daily/Item/Lines/Desc"),
              GetParam() ? "New draws in <color=#FF9313>" + time + "</color>"
                         : "<color=#FF9313>" + time + "</color> Refrescar");
    EXPECT_FALSE(shown.contains("Bg/Content/Items/Daily/Item/Lines/Step"));
    EXPECT_FALSE(shown.contains("Bg/Content/Items/Daily/Item/Lines/Ads"));
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nwait 0.2");
    EXPECT_EQ(Do("state")["toast"],
              InLanguage("That's all for today.\nCome back tomorrow!", "Por hoje é só. Volte amanhã!"));
}

TEST_P(WalletScreensTest, WithoutARemoteLadderTheLaterDaysNeed15And30Videos) {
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
    Boot(R"({"AbRewardType": 3})", kWalletLadder);
    Do("wait 0.5");
    UIMgr::S()->OpenPanel(UIID::TaskDrawTipPanel);
    Do("until TaskDrawTipPanel");
    const std::vector<std::string> texts = TextsUnder("TaskDrawTipPanel", "");
    EXPECT_THAT(texts, testing::Contains("0/3"));
    EXPECT_THAT(texts, testing::Contains(InLanguage("Videos to watch today: <color=#F36220>3</color>",
                                                    "assistir  <color=#F36220>3</color> vídeos hoje!")));
}

TEST_P(WalletScreensTest, TheWheelSpinsForADrawThatTheServiceIsAskedFor) {
    OpenWallet(R"({"PaypalCount": "1234.56", "AbRewardType": 3, "passDay": 0, "UseTurnCount": 7,
                   "CashWithDrawData": {"TaskDay": 2, "AchieveCount": 17, "GettedIndex": 2, "isShowGuide": true}})");
    BindWallet();
    Do("tap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil TaskDrawTurntablePanel\nexpect /banner == true");
    Do("tap TaskDrawTurntablePanel m_SpinBtn\nwait 0.5\ntap TaskDrawTurntablePanel m_BtnClose\nwait 0.5");
    // The close button waits for the wheel.
    Do("expect /panels has \"TaskDrawTurntablePanel\"");
    EXPECT_EQ(Testing::LastRecorded("rangers", "w_adreward_click"), R"({"item_id":"Jackpot","reward":0.0})");
    EXPECT_THAT(Testing::Recorded("rangers", "WithDrawJackpot"), testing::IsEmpty());
    Do("until PopTaskDrawPanel\nexpect /banner == false");
    EXPECT_THAT(Testing::Recorded("rangers", "WithDrawJackpot"), testing::SizeIs(1));
    EXPECT_EQ(PlayerInfoMgr::data()->UseTurnCount, 7);

    Do("tap PopTaskDrawPanel m_OkBtn\nuntil TaskDrawOrderPanel");
    const std::string userId = Sdk::RewardsBase::S()->userId();
    EXPECT_EQ(Testing::LastRecorded("rewards", "global_withdraw"),
              fmt::format(R"({{"taskId":"dailydraw","payeeAccount":"{0}","walletChannel":"PS_W","payeeName":"{0}",)"
                          R"("payeeFirstName":"","payeeMiddleName":"","payeeLastName":"","extendedInfo":"",)"
                          R"("payRemark":""}})",
                          userId));
    EXPECT_EQ(Do("state")["toast"], InLanguage("Added to your play wallet!", "Está na sua carteira fictícia!"));
    EXPECT_EQ(PlayerInfoMgr::data()->CashWithDrawData.GettedIndex, 3);
    EXPECT_THAT(PlayerInfoMgr::data()->OrderList, ElementsAre(HasSubstr("03/01/2026 10:0")));
    EXPECT_THAT(
        TextsUnder("TaskDrawOrderPanel", ""),
        testing::IsSupersetOf({std::string("2026.3.1"), std::string(InLanguage("In progress", "Em progresso"))}));
    // Beneath the history, the wallet screen again, with its new mark.
    Do("tap TaskDrawOrderPanel m_BtnClose\nuntil-closed TaskDrawOrderPanel");
    EXPECT_EQ(Target(UIID::TaskWithDrawPanel, "m_NewMarkObj").activeSelf(), true);
}

}  // namespace
}  // namespace Tallowin::Game
