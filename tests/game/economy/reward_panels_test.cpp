/*
 * Compares what the reward panels show, node by node, with the save they were opened over: texts,
 * pictures, bar fills, animations and which parts are hidden. Boot seeds the save, a panel is
 * opened by the game, by a tap or directly through UIMgr, and ExpectLines checks the named nodes.
 * Tests with a language parameter run once in each language, and a row with two texts holds the
 * English one first and the Portuguese one second. Other tests follow the clock, since several
 * buttons appear or take taps only after a delay. The last test taps the HUD's buttons and checks
 * which screen each one opens.
 */
#include <cstdio>

#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/save/task_data.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/uiid.h"
#include "support/game/panel_lines.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

/// Each panel is opened in a state where no two numbers on it are the same and none is 0 or 1, so that a number
/// drawn from the wrong field or put in the wrong place shows.
class RewardPanelsTest : public Testing::PanelLinesTest {
protected:
    // Looked up at each call; changes made through it reach the panels that are already open.
    static GameData& save() { return *PlayerInfoMgr::data(); }
};

/// The same panel in Portuguese and in English, which differ in the decimal sign and the currency.
class RewardPanelsInLanguageTest : public Testing::InLanguages<RewardPanelsTest> {};

// The parameter is a bool, one value for each language, so every TEST_P of the suite runs twice.
// The prefix is left empty, and LanguageName supplies the ending that tells the two runs apart.
INSTANTIATE_TEST_SUITE_P(, RewardPanelsInLanguageTest, testing::Bool(), Testing::LanguageName);

constexpr char kHudSave[] = R"({"passDay": 0, "PaypalCount": "1234.5", "DiamondCount": 4567, "progressPhone": 7,
    "UseAnyBallCount": 3, "UseSuckBallCount": 4, "UseTurnCount": 5, "TreasureBoxCount": 6, "ScoreCount": 789})";

TEST_P(RewardPanelsInLanguageTest, TheHudShowsEachCountInItsPlaceAndTheBalanceInTheLanguagesForm) {
    {
        Boot(kHudSave);
        // A row with one text must read the same in both languages. The score is drawn with one
        // sprite tag for each digit, so 789 becomes three tags.
        ExpectLines("GamingPanel", {
                                       {"bg/Score/Digits", "<sprite=7><sprite=8><sprite=9>"},
                                       {"bg/Top/P/Label", "1234.50", "1234,50"},
                                       {"bg/Top/Diamond/Label", "4567"},
                                       {"bg/Top/Phone/Label", "7/36"},
                                       {"bg/Bottom/Bg/WheelBtn/Badge/Label", "5"},
                                       {"bg/Bottom/Bg/GiftBoxBtn/Badge/Label", "6"},
                                       {"bg/Tools/AnyBallBtn/Badge/Label", "3"},
                                       {"bg/Tools/MagnetBtn/Badge/Label", "4"},
                                       {"bg/Left/PicPaybtn/Rows/Name", "PicPay"},
                                       Shown("bg/Score/Caption").WithSprite("score_" + Language()),
                                       Hidden("bg/Tools/AnyBallBtn/Ad"),
                                       Hidden("bg/Tools/MagnetBtn/Ad"),
                                       Hidden("bg/Bottom/Bg/TaskBtn/Badge"),
                                       Shown("bg/Bottom/Bg/TaskBtn").Playing("idle"),
                                       Shown("bg/Bottom/Bg/WheelBtn").Playing("idle1"),
                                       Shown("bg/Bottom/Bg/GiftBoxBtn").Playing("idle1"),
                                       Hidden("bg/Left/PicPaybtn/Rows/Bar"),
                                       Shown("bg/Top/CheckIn/Badge"),
                                       Shown("FlyBox"),
                                   });
        // Each change of the save shows at once.
        save().SetPaypalCount(2.25f);
        // The setters add to the saved value: 4567 - 67 = 4500, and the balance above goes from
        // 1234.5 to 1236.75.
        save().SetDiamondCount(-67);
        // Takes the stock of 4 to 0, which swaps the magnet's badge for its ad mark.
        save().SetUseSuckBallCount(-4);
        save().SubUseTurnCount();
        save().SubTreasureBoxCount();
        // Far more than the tasks need, so two of them wait to be claimed. The badge and the
        // "idle1" animation of the task button depend on that.
        save().taskData.GetRecorder(TaskId::kUseTool)->AddCount(99);
        save().taskData.GetRecorder(TaskId::kSpinWheel)->AddCount(99);
        // Moves the phone's progress from 7 to 8 although the argument is 0, so the argument is
        // not the step.
        save().AddProgressPhone(0);
        // 789 + 11 = 800. The repeated zeros also show that every digit gets its own tag.
        save().SetScoreCount(11);
        // The day's fifth video makes a check-in day.
        for (int video = 1; video <= 5; ++video) save().AddDailyWatchADCount();
        // Only the parts that the changes above touch are listed again. The panel has not been
        // reopened in between, so these rows show that it follows the save.
        ExpectLines("GamingPanel", {
                                       {"bg/Score/Digits", "<sprite=8><sprite=0><sprite=0>"},
                                       Hidden("bg/Top/CheckIn/Badge"),
                                       {"bg/Top/P/Label", "1236.75", "1236,75"},
                                       {"bg/Top/Diamond/Label", "4500"},
                                       {"bg/Top/Phone/Label", "8/36"},
                                       {"bg/Bottom/Bg/WheelBtn/Badge/Label", "4"},
                                       {"bg/Bottom/Bg/GiftBoxBtn/Badge/Label", "5"},
                                       Hidden("bg/Tools/MagnetBtn/Badge"),
                                       Shown("bg/Tools/MagnetBtn/Ad"),
                                       Shown("bg/Bottom/Bg/TaskBtn/Badge"),
                                       Shown("bg/Bottom/Bg/TaskBtn").Playing("idle1"),
                                   });
        // A claim puts the badge away, though another task waits to be claimed.
        save().taskData.GetRecorder(TaskId::kUseTool)->AddLevel(1);
        ExpectLines("GamingPanel",
                    {Hidden("bg/Bottom/Bg/TaskBtn/Badge"), Shown("bg/Bottom/Bg/TaskBtn").Playing("idle")});
    }
}

// An empty stock hides its badge instead of showing 0. AbRewardType 3 puts the player in the group
// whose wallet button carries the day's videos.
TEST_F(RewardPanelsTest, EmptyStocksShowTheAdMarkAndTheWalletGroupItsDaysVideos) {
    // The second day's targets are 10 and 20 videos.
    Boot(R"({"passDay": 0, "UseAnyBallCount": 0, "UseSuckBallCount": 0, "UseTurnCount": 0,
        "TreasureBoxCount": 0, "AbRewardType": 3, "CashWithDrawData": {"TaskDay": 1, "GettedIndex": 0, "AchieveCount": 3}})",
         R"({"LocalServices": {"keyValues": {"reward_config": {"DailyCheckInIsOpen": false}}}})");
    Do("wait 1.1");
    // Three videos of the first target of 10 make 30% and a fill of 0.3. The remote switch hides
    // the check-in button alone: the balance next to it under bg/Top is still shown, so the whole
    // group has not gone.
    ExpectLines("GamingPanel", {
                                   {"bg/Left/PicPaybtn/Rows/Bar/Label", "30%"},
                                   Shown("bg/Left/PicPaybtn/Rows/Bar/Fill").WithFill(0.3),
                                   Shown("bg/Bottom/Bg/WheelBtn").Playing("idle"),
                                   Shown("bg/Bottom/Bg/GiftBoxBtn").Playing("idle"),
                                   {"bg/Left/PicPaybtn/Rows/Mission/Tip", "3/10 videos"},
                                   Shown("bg/Tools/AnyBallBtn/Ad"),
                                   Shown("bg/Tools/MagnetBtn/Ad"),
                                   Hidden("bg/Tools/AnyBallBtn/Badge"),
                                   Hidden("bg/Tools/MagnetBtn/Badge"),
                                   Hidden("bg/Bottom/Bg/WheelBtn/Badge"),
                                   Hidden("bg/Bottom/Bg/GiftBoxBtn/Badge"),
                                   Hidden("bg/Top/CheckIn"),
                                   Shown("bg/Top/P"),
                               });
    // A video watched counts at once.
    save().SetIpuCount(1);
    // 3 + 1 = 4 of 10 videos, so the percentage, the fill and the tip must all move together.
    ExpectLines("GamingPanel", {
                                   {"bg/Left/PicPaybtn/Rows/Bar/Label", "40%"},
                                   Shown("bg/Left/PicPaybtn/Rows/Bar/Fill").WithFill(0.4),
                                   {"bg/Left/PicPaybtn/Rows/Mission/Tip", "4/10 videos"},
                               });
}

/// Once the day's last target is used, the wallet bar counts down to the next day instead, second by second.
TEST_F(RewardPanelsTest, TheWalletGroupWithEveryTargetOfTheDayUsedSeesTheTimeToTheNextDay) {
    // GettedIndex 2 means both of the day's targets are used, and 25 videos lie beyond the second
    // one, 20. Nothing is left to earn today, so the countdown takes the tip's place.
    Boot(
        R"({"passDay": 0, "AbRewardType": 3, "CashWithDrawData": {"TaskDay": 1, "GettedIndex": 2, "AchieveCount": 25}})");
    Do("wait 1.1");
    // Reads "01:02:03" as 3600 + 120 + 3 = 3723 seconds. All three fields must parse, or the zeros
    // would make a wrong text look like a time.
    const auto secondsLeft = [this] {
        const std::string shown = TextOf(UIID::GamingPanel, "bg/Left/PicPaybtn/Rows/Mission/Time/Label");
        int hours = 0, minutes = 0, seconds = 0;
        EXPECT_EQ(std::sscanf(shown.c_str(), "%2d:%2d:%2d", &hours, &minutes, &seconds), 3) << shown;
        return hours * 3600 + minutes * 60 + seconds;
    };
    ExpectLines("GamingPanel",
                {Shown("bg/Left/PicPaybtn/Rows/Mission/Time"), Hidden("bg/Left/PicPaybtn/Rows/Mission/Tip")});
    // The difference is compared rather than the time itself, which depends on when the test runs.
    const int before = secondsLeft();
    Do("wait 3");
    EXPECT_EQ(before - secondsLeft(), 3);
}

/// Every six seconds the check-in button plays its nudge once and then rests in its own loop.
TEST_F(RewardPanelsTest, TheCheckInButtonNudgesEverySixSeconds) {
    Boot(kHudSave);
    Do("wait 5.95");
    ExpectLines("GamingPanel", {Shown("bg/Top/CheckIn").Playing("")});
    // From 5.95 to 6.05 seconds after boot, which brackets the first nudge.
    Do("wait 0.1");
    ExpectLines("GamingPanel", {Shown("bg/Top/CheckIn").Playing("idle")});
    // At 8.05 seconds the nudge is over and the loop has taken its place.
    Do("wait 2");
    ExpectLines("GamingPanel", {Shown("bg/Top/CheckIn").Playing("normal")});
    // At 11.9 seconds the loop still plays; the last step reaches 12.0, where the second nudge is
    // due.
    Do("wait 3.85");
    ExpectLines("GamingPanel", {Shown("bg/Top/CheckIn").Playing("normal")});
    Do("wait 0.1");
    ExpectLines("GamingPanel", {Shown("bg/Top/CheckIn").Playing("idle")});
}

/// The wallet button stays, naming only the wallet.
TEST_F(RewardPanelsTest, AnOrganicPlayerSeesNeitherTheCashGroupsNorTheGiftBox) {
    // The save is the one that fills the HUD for a paid install, so what is missing below is due
    // to the install alone. Its balance of 1234.5 would be enough for the gift box to fly.
    Boot(kHudSave, R"({"LocalServices": {"install": "organic"}})");
    // Hiding a group's root covers everything in it, so the single counts need no rows. The score
    // and the tools stay as they are for other players.
    ExpectLines("GamingPanel", {
                                   Hidden("bg/Top"),
                                   Hidden("bg/Bottom"),
                                   Hidden("FlyBox"),
                                   {"bg/Left/PicPaybtn/Rows/Name", "PicPay"},
                                   Hidden("bg/Left/PicPaybtn/Rows/Bar"),
                                   {"bg/Tools/AnyBallBtn/Badge/Label", "3"},
                                   {"bg/Score/Digits", "<sprite=7><sprite=8><sprite=9>"},
                               });
}

/// A level reward on the first merge, over a balance of 123.45 and a target of 1000.
std::string OfferSave(int balanceChanges, std::string_view more = "") {
    // Two balls of level 1 lie close enough to merge soon after boot. Their level 2 differs from
    // FirstMergeReward 0, which brings the offer without a tap. GetPaypalCount comes last so that
    // its number and the text in `more` can be appended; `more` must therefore start with a comma.
    return R"({"passDay": 0, "PaypalCount": "123.45", "WithdrawTargetCount": 1000, "maxLevel": 1,
        "FirstMergeReward": 0, "lstBall": [{"level": 1, "posVec": "-0.2,-3.3,0", "rotVec": "0,0,0"},
        {"level": 1, "posVec": "0.2,-3.3,0", "rotVec": "0,0,0"}], "GetPaypalCount": )" +
           std::to_string(balanceChanges) + std::string(more) + "}";
}

// With both values at 24.7 the offer's amount is certain: 24.70 as a whole, 12.35 as the half.
constexpr char kFirstAmount[] =
    R"({"LocalServices": {"keyValues": {"reward_config": {"base_B_First": "24.7", "base_E_First": "24.7"}}}})";

// Five earlier changes of the balance put the offer behind a video: the button has the video's
// icon, and the text shows 24.70 / 2 = 12.35.
TEST_P(RewardPanelsInLanguageTest, TheCashOfferShowsHalfOfWhatTheVideoPaysAndItsWayAroundWaits) {
    Boot(OfferSave(5), kFirstAmount);
    Do("until PopPaypalRewardPanel 15");
    // The offer comes from a merge, so it shows the new ball where other offers show cash. The
    // decline button is hidden at first along with the close button.
    ExpectLines("PopPaypalRewardPanel",
                {
                    {"Frame/Content/Amount", "+$12.35", "+R$12,35"},
                    {"Frame/Content/Progress/Label", "$123.45/1000", "R$123,45/1000"},
                    {"Frame/Content/Goal", "Reach <color=#e8307f>$1000</color> for a pretend cash-out",
                     "Junte <color=#e8307f>R$1000</color> para um saque fictício"},
                    {"Frame/Content/Take/Row/Label", "Collect", "Coletar"},
                    Shown("Frame/Content/Take/Row/Icon"),
                    Shown("Frame/Content/NewBall"),
                    Hidden("Frame/Content/Cash"),
                    Hidden("Frame/Content/Decline"),
                    Hidden("Frame/Close"),
                });
    // 1.5 s from the opening, of which `until` has let the spring take some.
    Do("wait 1");
    // Still too early. Together with the next step this places the button between 1.0 and 1.3
    // seconds after `until` returned.
    ExpectLines("PopPaypalRewardPanel", {Hidden("Frame/Content/Decline")});
    Do("wait 0.3");
    // Declining is the one way past the video: the close button stays hidden even now.
    ExpectLines("PopPaypalRewardPanel",
                {{"Frame/Content/Decline/Label", "Skip the video", "Pular o vídeo"}, Hidden("Frame/Close")});
}

TEST_P(RewardPanelsInLanguageTest, TheCashOfferIsTitledForWhatWonItAndANewBallShowsItsLevel) {
    // Past the threshold, so the video doubles what is shown.
    Boot(R"({"passDay": 0, "PaypalCount": "123.45", "WithdrawTargetCount": 1000, "GetPaypalCount": 5})");
    struct Case {
        PpRewardType type;
        /// The lettered title, "" where it is the template's own.
        std::string title;
    };
    // Titles end in the language, except for Cards, whose "" stands for the picture of the
    // template, "LuckyReward_en" in both languages. The first element names its type so that the
    // list can be deduced.
    for (const Case& each : {Case{PpRewardType::Merge, "NewCreation_"},
                             {PpRewardType::ContinuousMerge, "ComboReward_"},
                             {PpRewardType::FlyBox, "SpecialReward_"},
                             {PpRewardType::Random, "LuckyReward_"},
                             {PpRewardType::Turn, "LuckyReward_"},
                             {PpRewardType::Cards, ""}}) {
        SCOPED_TRACE(EnumName(each.type));
        // Opened through UIMgr and not through RewardMgr, so the gap of three seconds between
        // offers does not apply. The arguments are the kind, the whole amount and the level of the
        // new ball.
        UIMgr::S()->OpenPanel(UIID::PopPaypalRewardPanel, {each.type, "24.6", "3"});
        Do("until PopPaypalRewardPanel");
        const bool isNewBall = each.type == PpRewardType::Merge;
        // 24.6 / 2 = 12.30, shown with two decimals, and 123.45 of 1000 fills 0.12345 of the bar.
        // These rows hold for every kind of offer.
        std::vector<Line> lines{
            Shown("Frame/Banner/Title").WithSprite(each.title.empty() ? "LuckyReward_en" : each.title + Language()),
            {"Frame/Content/Amount", "+$12.30", "+R$12,30"},
            Shown("Frame/Content/Progress/Fill").WithFill(0.12345),
            Shown("Frame/Content/Take/Row/Icon"),
        };
        // The level given above picks the effect: "3" shows VFX_UI_NewCreation_3_new. For other
        // kinds the level is passed too but must show nothing.
        if (isNewBall) {
            lines.push_back(Shown("Frame/Content/NewBall/VFX_UI_NewCreation_3_new"));
        } else {
            lines.push_back(Hidden("Frame/Content/NewBall"));
        }
        ExpectLines("PopPaypalRewardPanel", lines);
        UIMgr::S()->ClosePanelAsUIID(UIID::PopPaypalRewardPanel);
        // Lets the closing end before the same panel is opened again for the next case.
        Do("wait 0.5");
    }
}

// Only two changes of the balance so far. The two seconds of waiting matter: the decline button
// would have appeared by then, so its absence is not just a matter of looking too early.
TEST_F(RewardPanelsTest, BeforeTheThresholdTheWholeAmountIsShownWithNoVideoAndNoWayAround) {
    Boot(OfferSave(2), kFirstAmount);
    Do("until PopPaypalRewardPanel 15\n wait 2");
    ExpectLines("PopPaypalRewardPanel", {{"Frame/Content/Amount", "+$24.70"},
                                         Hidden("Frame/Content/Take/Row/Icon"),
                                         Hidden("Frame/Content/Decline"),
                                         Hidden("Frame/Close")});
}

// The same save as for the halved offer, but in group 2. The video is still asked for, yet the
// text promises 24.70 and not 12.35, and the label reads "Claim" where the other group has
// "Collect".
TEST_F(RewardPanelsTest, WhereOnlyTheVideoPaysTheWholeAmountIsShownAndTheButtonClaims) {
    Boot(OfferSave(5, R"(, "AbRewardType": 2)"), kFirstAmount);
    Do("until PopPaypalRewardPanel 15\n wait 1.5");
    ExpectLines("PopPaypalRewardPanel", {{"Frame/Content/Amount", "+$24.70"},
                                         {"Frame/Content/Take/Row/Label", "Claim"},
                                         Shown("Frame/Content/Take/Row/Icon"),
                                         Shown("Frame/Content/Decline")});
}

// Each kind gets a count of its own, so a line left over from the case before would show. Cash is
// formatted with two decimals, the others as whole numbers.
TEST_P(RewardPanelsInLanguageTest, TheConfirmationNamesThePrizeAndItsCount) {
    Boot(R"({"passDay": 0, "PaypalCount": "123.45", "DiamondCount": 4567})");
    struct Case {
        RewardType type;
        std::string count, english, portuguese, icon;
    };
    // Cash shows the lettered cash picture; every other prize the panel's own picture of its kind.
    for (const Case& each : {Case{RewardType::Cash, "12.5", "Cash +12.50", "Saldo +12,50", "cashtype_5_" + Language()},
                             {RewardType::Diamond, "2345", "Diamonds +2345", "Diamantes +2345", "PopRewardIcon_1"},
                             {RewardType::AnyBall, "3", "Wild ball +3", "Bola coringa +3", "PopRewardIcon_2"},
                             {RewardType::SuckBall, "4", "Magnet +4", "Ímã +4", "PopRewardIcon_3"},
                             {RewardType::Pic, "5", "Piece +5", "Peça +5", "PopRewardIcon_4"}}) {
        SCOPED_TRACE(EnumName(each.type));
        RewardMgr::S()->ShowPopRewardPanel(each.type, each.count, "Task");
        // The banner ad must be up as long as the popup is, and the last step of the loop checks
        // that it goes away again.
        Do("until PopRewardPanel\n expect /banner == true");
        ExpectLines("PopRewardPanel", {{"Frame/Content/Amount", each.english, each.portuguese},
                                       Shown("Frame/Content/Prize").WithSprite(each.icon),
                                       Shown("Frame/Banner/Title").WithSprite("Congratulations_" + Language()),
                                       Shown("Frame/Content/OK"),
                                       Shown("Frame/Close")});
        // The extra 1.2 seconds let the prize's icon fly home before the next confirmation opens.
        Do("tap PopRewardPanel m_OKBtn\n until-closed PopRewardPanel\n wait 1.2\n expect /banner == false");
    }
}

// The panel is opened directly with a fixed prize, as the box itself would draw one at random.
TEST_P(RewardPanelsInLanguageTest, TheGiftBoxOffersItsPrizeForAVideo) {
    Boot(R"({"passDay": 0, "PaypalCount": "123.45", "DiamondCount": 4567})");
    // The first element sets the tuple's types for the list. Its picture is spelled as std::string
    // because the second one is put together at run time and would not fit a plain character
    // pointer.
    for (const auto& [type, count, english, portuguese, icon] :
         {std::tuple{RewardType::Diamond, "2345", "Diamonds +2345", "Diamantes +2345", std::string("PopRewardIcon_1")},
          {RewardType::Cash, "23.4", "Cash +23.40", "Saldo +23,40", "cashtype_5_" + Language()}}) {
        UIMgr::S()->OpenPanel(UIID::PopAdGetRewardPanel, {type, count});
        Do("until PopAdGetRewardPanel\n expect /banner == true");
        ExpectLines("PopAdGetRewardPanel", {{"Frame/Content/Amount", english, portuguese},
                                            Shown("Frame/Content/Prize").WithSprite(icon),
                                            {"Frame/Content/Get/Row/Label", "Claim", "Resgatar"},
                                            {"Frame/Banner/TitleText", "Flying Gift", "Presente Voador"},
                                            Shown("Frame/Close")});
        // Leaves by the close button and not by the video, so no prize is paid and no confirmation
        // follows.
        Do("tap PopAdGetRewardPanel m_BtnClose\n until-closed PopAdGetRewardPanel\n wait 0.5\n expect /banner == "
           "false");
    }
}

// The bar's label has a space after the currency sign, unlike the one of the cash offer.
TEST_P(RewardPanelsInLanguageTest, TheCardsShowTheWayToTheTargetAndTheirCloseButtonWaits) {
    Boot(R"({"passDay": 0, "PaypalCount": "123.45", "WithdrawTargetCount": 1000})");
    UIMgr::S()->OpenPanel(UIID::CardsPanel);
    Do("until CardsPanel\n expect /banner == true");
    const std::vector<Line> lines{
        {"Frame/Content/Goal/Bar/Label", "$ 123.45/1000", "R$ 123,45/1000"},
        {"Frame/Content/Goal/Text", "Achieve <color=#F84A4A>1000</color> to Redeem <color=#83DC34>FREE</color> reward",
         "Junte <color=#F84A4A>1000</color> e resgate um prêmio <color=#83DC34>GRÁTIS</color>"},
        Shown("Frame/Content/Goal/Bar/Fill").WithFill(0.12345),
        Shown("Frame/Banner/Title").WithSprite("cards_" + Language()),
        Hidden("Frame/Close"),
    };
    // Checked right after the opening, before the close button is due.
    ExpectLines("CardsPanel", lines);
    // The button must still be missing after 1.5 seconds and be there after 1.8.
    Do("wait 1.5");
    ExpectLines("CardsPanel", {Hidden("Frame/Close")});
    Do("wait 0.3");
    ExpectLines("CardsPanel", {Shown("Frame/Close")});
    // Cash won meanwhile moves the bar at once.
    save().SetPaypalCount(100.5f);
    // 123.45 + 100.5 = 223.95, which is 0.22395 of the target of 1000. The panel stays open
    // throughout.
    ExpectLines("CardsPanel", {{"Frame/Content/Goal/Bar/Label", "$ 223.95/1000", "R$ 223,95/1000"},
                               Shown("Frame/Content/Goal/Bar/Fill").WithFill(0.22395)});
}

// Follows one card through dealing, turning, the pause, the prize and the return to the cards, and
// checks at each stage what can be tapped.
TEST_P(RewardPanelsInLanguageTest, ACardTurnsForAVideoAndBringsItsPrizeAMomentAfterItsTurnWhileNothingElseTakesATap) {
    Boot(R"({"passDay": 0, "PaypalCount": "123.45", "WithdrawTargetCount": 1000})");
    UIMgr::S()->OpenPanel(UIID::CardsPanel);
    // The animation now playing on the cards' common parent, or nothing once it has ended; the
    // waits below rely on that.
    const auto cardsPlay = [this] { return OnShow("CardsPanel").at("Frame/Content/Cards").animation; };
    // The cards take no tap while they are dealt, and every one does once they lie. The last card stays on top of
    // the heap until it is dealt.
    RunSeconds(0.4);
    EXPECT_EQ(cardsPlay(), "reorganize");
    ExpectLines("CardsPanel", {Hidden("Frame/Content/Cards/Card2/Face"), Shown("Frame/Content/Cards/Card2/Glow")});
    // Nothing covers the last card as it tops the heap, so it is the lock and not another card
    // that refuses the tap.
    EXPECT_FALSE(IsTappable("CardsPanel", "Frame/Content/Cards/Card6"));
    // The deal's length is not assumed: the test runs on until the animation ends, and stops here
    // if it never does.
    ASSERT_TRUE(RunUntil([&] { return !cardsPlay(); }));
    for (const char* card : {"Card1", "Card2", "Card6"}) {
        EXPECT_TRUE(IsTappable("CardsPanel", std::string("Frame/Content/Cards/") + card)) << card;
    }

    // The list counts from 0 and the nodes from 1, so entry 1 is Card2.
    Do("wait 1.5\n tap CardsPanel m_CardItemList.1.m_Btn\n ad finish");
    // The turn is an animation of the common parent, named after the card's node.
    EXPECT_EQ(cardsPlay(), "Card2");
    ASSERT_TRUE(RunUntil([&] { return !cardsPlay(); }));
    // The face has come up with the turn; the prize waits 1.6 s, and until then nothing takes a tap.
    const std::vector<Line> turning{
        Shown("Frame/Content/Cards/Card2/Face"),
        Shown("Frame/Content/Cards/Card2/Glow"),
        Hidden("Frame/Content/Cards/Card2/Taken"),
    };
    ExpectLines("CardsPanel", turning);
    // Two frames short of 1.6 seconds at 60 frames a second, to catch the last moment before the
    // prize.
    RunSeconds(1.6 - 2.0 / 60);
    ExpectLines("CardsPanel", turning);
    EXPECT_FALSE(UIMgr::S()->FindPanel(UIID::PopRewardPanel));
    // The turned card, its neighbour and the last card are all locked, and so is the close button
    // below. A tap in this pause could otherwise start a second video or close the panel before
    // the prize is given.
    for (const char* node : {"Cards/Card1", "Cards/Card2", "Cards/Card6"}) {
        EXPECT_FALSE(IsTappable("CardsPanel", std::string("Frame/Content/") + node)) << node;
    }
    EXPECT_FALSE(IsTappable("CardsPanel", "Frame/Close"));
    // The close button looks it.
    ExpectLines("CardsPanel", {Shown("Frame/Close").WithColor(kDisabledTint).WithAlpha(1)});

    // Four frames lead from two before the prize is due to two after it.
    RunFrames(4);
    EXPECT_TRUE(UIMgr::S()->FindPanel(UIID::PopRewardPanel));
    // The mark on the card changes together with the popup: the glow goes and the taken sign
    // appears.
    ExpectLines("CardsPanel", {Shown("Frame/Content/Cards/Card2/Face"), Hidden("Frame/Content/Cards/Card2/Glow"),
                               Shown("Frame/Content/Cards/Card2/Taken")});
    // Under the prize popup the cards' frame has faded out whole.
    RunSeconds(0.3);
    // The panel is still there under the popup. Its nodes count as shown, and only their alpha has
    // dropped to 0.
    ExpectLines("CardsPanel",
                {Shown("Frame/Close").WithAlpha(0), Shown("Frame/Content/Cards/Card1/Back").WithAlpha(0)});
    // Once the prize is taken, the others and the close button take taps again; the turned card never does.
    Do("tap PopRewardPanel m_OKBtn\n until-closed PopRewardPanel\n wait 0.2");
    // An empty colour means that the disabled tint is gone.
    ExpectLines("CardsPanel", {Shown("Frame/Close").WithColor("").WithAlpha(1),
                               Shown("Frame/Content/Cards/Card1/Back").WithAlpha(1)});
    EXPECT_TRUE(IsTappable("CardsPanel", "Frame/Content/Cards/Card1"));
    EXPECT_TRUE(IsTappable("CardsPanel", "Frame/Content/Cards/Card6"));
    EXPECT_TRUE(IsTappable("CardsPanel", "Frame/Close"));
    // Checked after the others, so that the lock on this card is its own and not the one that held
    // the whole panel.
    EXPECT_FALSE(IsTappable("CardsPanel", "Frame/Content/Cards/Card2"));
}

TEST_F(RewardPanelsTest, EachHudButtonOpensItsScreenAndTheChestButtonWithNoneLeftSaysSo) {
    Boot(R"({"passDay": 0, "TreasureBoxCount": 0})");
    // Both wallet buttons lead to the same panel here. Outside the wallet group there is one
    // screen for cashing out.
    const std::pair<const char*, UIID> buttons[] = {
        {"m_ScrapBtn", UIID::PhonePanel},
        {"m_TaskBtn", UIID::TaskPanel},
        {"m_PaypalBtn", UIID::PaypalPanel},
        {"m_PicpayBtn", UIID::PaypalPanel},
        {"m_SettingBtn", UIID::SettingPanel},
        {"m_WheelBtn", UIID::TurntablePanel},
        {"m_DiamondBtn", UIID::MobDiamondWithdrawPanel},
        {"m_PrizeBtn", UIID::DailyCheckInPanel},
    };
    for (const auto& [button, panel] : buttons) {
        SCOPED_TRACE(button);
        // The script waits for a panel by its name, which is taken from the enum so that the table
        // needs no second column.
        Do(std::string("tap GamingPanel ") + button + "\n until " + std::string(EnumName(panel)));
        UIMgr::S()->ClosePanelAsUIID(panel);
        // The closed screen must be out of the way before the next button can be tapped.
        Do("wait 1");
    }
    Do("tap GamingPanel m_GiftBoxBtn\n wait 0.3");
    // The toast is compared as dumped JSON, so the quotes belong to the expected text.
    EXPECT_EQ(Do("state")["toast"].Dump(), R"("No chests left. Come back tomorrow!")");
    EXPECT_FALSE(UIMgr::S()->HasPanelActiveInScene(UIID::TreasureBoxPanel));

    // The wallet group cashes out through its own screen.
    save().SetAbRewardType(static_cast<int>(ABType::abkeyF));
    // The group is changed while the HUD is open, with no new boot, so the same two buttons must
    // look up the group when they are tapped.
    for (const char* button : {"m_PaypalBtn", "m_PicpayBtn"}) {
        Do(std::string("tap GamingPanel ") + button + "\n until TaskWithDrawPanel");
        UIMgr::S()->ClosePanelAsUIID(UIID::TaskWithDrawPanel);
        Do("wait 1");
    }
}

}  // namespace
}  // namespace Tallowin::Game
