/*
 * Draws, pays and reports the game's rewards, checking that an amount lies in its range, is paid
 * as shown and is reported as paid. The tests boot from a JSON save with no remote reward
 * configuration, then call RewardMgr directly or run tap and wait scripts through Do. What a panel
 * shows is compared with the save's growth and with the analytics journal. The balance and the day
 * in the save set the range of a cash draw, so tests that also pay out put the balance back
 * between draws. The journal and the time between offers carry over from step to step, hence the
 * clearing and the waits.
 */
#include <algorithm>
#include <vector>

#include "core/device/device_id.h"
#include "engine/scene/node.h"
#include "game/boot_and_arena/arena/ball_info_table.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/uiid.h"
#include "platform/preferences.h"
#include "support/game/game_test.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;

/// What many draws gave: each must lie in the range, and the least and the most must come near its ends.
struct Draws {
    void Add(float value) { values.push_back(value); }

    // The ends count as reached when a draw falls within 6% of the range from each. For 21 to 27
    // that is 0.36, so the least draw must be at most 21.36 and the greatest at least 26.64. With
    // 300 even draws a miss by chance is about one in a hundred million, so a narrower margin or
    // far fewer draws would make the tests flaky.
    void ExpectSpread(float least, float most) const {
        // The minimum and maximum of an empty range are undefined, so this must come first. The
        // assertion leaves only this function, and the calling test goes on.
        ASSERT_FALSE(values.empty());
        const auto [low, high] = std::ranges::minmax(values);
        EXPECT_GE(low, least);
        EXPECT_LE(high, most);
        const float near = (most - least) * 0.06f;
        EXPECT_LE(low, least + near) << "the lower end is never reached";
        EXPECT_GE(high, most - near) << "the upper end is never reached";
    }

    // Kept in the order drawn and read directly by tests that also count how often a kind of prize
    // came.
    std::vector<float> values;
};

/// The number after the last "+" of a line such as "Cash +12.50" or "+$12.50".
float AmountIn(const std::string& line) {
    // With no "+" in the line, rfind gives npos, which wraps to 0 when 1 is added, and the whole
    // line is scanned. Currency signs, spaces and commas are dropped, so the line must use a point
    // for its decimals.
    std::string digits;
    for (char c : line.substr(line.rfind('+') + 1)) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') digits += c;
    }
    // A line without a digit leaves nothing to parse and stof throws, which fails the test: an
    // empty or missing text cannot pass as an amount of 0.
    return std::stof(digits);
}

/// Checks the members that are expected, numbers to the cent, and lets the SDK add its own.
void ExpectMembers(const Json& sent, const Json& expected) {
    // The loop runs over the expected members, so extra ones in the sent event go unnoticed. A
    // missing member ends the check at once, since reading its value would mean nothing.
    for (const auto& [name, value] : expected.AsObject()) {
        SCOPED_TRACE(name + " of " + sent.Dump());
        ASSERT_TRUE(sent.Contains(name));
        if (value.isNumber()) {
            // Half a cent of rounding plus a little for float error: 24.37 against 24.375 still
            // passes, 24.37 against 24.38 does not.
            EXPECT_NEAR(sent[name].AsDouble(), value.AsDouble(), 0.0051);
        } else {
            EXPECT_EQ(sent[name], value);
        }
    }
}

/// The last line of that event in the analytics journal.
Json Last(std::string_view event) {
    return Testing::LastParams("facebook", event);
}

/// Every amount here is drawn with the configuration that a player gets when no remote value comes: the local
/// key-value service knows no reward configuration.
class RewardAmountsTest : public Testing::GameTest {
protected:
    void BootWithoutRemoteValues(std::string_view save) {
        Boot(save, R"({"LocalServices": {"keyValues": {"reward_config": null}}})");
        // The phone's tip, which comes with the fourth offer, would cover the offers.
        Platform::Preferences::SetInt("ShowPhoneRewardTipPanel", 99);
    }

    // Looked up again at each call, so a test that keeps no reference of its own always reads the
    // current save.
    static GameData& save() { return *PlayerInfoMgr::data(); }
    static RewardMgr& rewards() { return *RewardMgr::S(); }
    static bool IsOpen(UIID panel) { return UIMgr::S()->HasPanelActiveInScene(panel); }
    /// The three fixed first amounts are behind this player.
    static void PastTheFirstAmounts() { Platform::Preferences::SetInt("ThreeTimesReward", 3); }

    /// The confirmation's amount, confirmed, and the balance's growth from it once the icon has flown.
    float ConfirmCash() {
        // The confirmation must already be open, and its text is read before the tap closes it.
        // The balance is compared after the extra 1.2 seconds, because the cash arrives with the
        // flying icon and not with the tap.
        const float shown = AmountIn(TextOf(UIID::PopRewardPanel, "m_CountTex"));
        const float before = save().balance();
        Do("tap PopRewardPanel m_OKBtn\n until-closed PopRewardPanel\n wait 1.2");
        EXPECT_NEAR(save().balance() - before, shown, 0.0051f);
        return shown;
    }
};

// The first three draws use up the fixed amounts, which come without decimals. Only after them do
// the 300 draws of each case follow the formula, so these lines must stay ahead of the loop.
TEST_F(RewardAmountsTest, WithoutRemoteValuesTheFirstAmountsAreFixedAndTheRestComeFromTheDefaultFormula) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "100"})");
    EXPECT_EQ(rewards().GetRewardForPaypal(), "20");
    EXPECT_EQ(rewards().GetRewardForPaypal(), "15");
    EXPECT_EQ(rewards().GetRewardForPaypal(), "18");

    // 24 times the segment's factor, plus or minus 3, and that twice as wide from the second day.
    struct Case {
        const char* balance;
        int day;
        float least, most;
    };
    // At a balance of 400 the factor is 0.7: 24 * 0.7 = 16.8, and 3 either way gives 13.8 to 19.8.
    // At 450 it is 0.3 (7.2), at 2500 it is 1.3 (31.2). On day 1 the width doubles to 6, so 24
    // gives 18 to 30. The first element names its type so that the list can be deduced.
    for (const Case& each : {Case{"100", 0, 21, 27},
                             {"100", 1, 18, 30},
                             {"400", 0, 13.8f, 19.8f},
                             {"450", 0, 4.2f, 10.2f},
                             {"2500", 0, 28.2f, 34.2f}}) {
        SCOPED_TRACE(std::string(each.balance) + " on day " + std::to_string(each.day));
        // Set once for all 300 draws of a case. The range holds because drawing an amount does not
        // pay it, so the balance stays in its segment.
        save().PaypalCount = each.balance;
        save().passDay = each.day;
        Draws draws;
        for (int i = 0; i < 300; ++i) {
            // For "21.50" the size is 5 and the point stands at 2, which leaves 3: the point and
            // two digits.
            const std::string amount = rewards().GetRewardForPaypal();
            // Two decimals, always.
            ASSERT_EQ(amount.size() - amount.find('.'), 3u) << amount;
            draws.Add(std::stof(amount));
        }
        draws.ExpectSpread(each.least, each.most);
    }
    // The save keeps the reward group as a plain integer, hence the cast.
    EXPECT_EQ(save().AbRewardType, static_cast<int>(ABType::abkey2));
}

// Follows an offer from its opening to its payment, along both ways out of it. GetPaypalCount 5
// puts the offer past the point from which the video doubles what is shown, and the balance of 100
// keeps the whole amount between 21 and 27.
TEST_F(RewardAmountsTest, ACashOfferPaysAndReportsWhatItShowedWhicheverWayItIsTaken) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "100", "GetPaypalCount": 5})");
    PastTheFirstAmounts();
    struct Case {
        PpRewardType type;
        bool watchesVideo;
    };
    for (const Case& each : {Case{PpRewardType::Random, true},
                             {PpRewardType::ContinuousMerge, false},
                             {PpRewardType::Merge, true},
                             {PpRewardType::Random, false}}) {
        const std::string name(EnumName(each.type));
        SCOPED_TRACE(name + (each.watchesVideo ? " with the video" : " without"));
        // Without this, Last could return an event of the case before, and the check that no video
        // was asked for would see the earlier clicks.
        Testing::ClearJournal();
        rewards().ShowPopPaypalRewardPanel(each.type, {7});
        Do("until PopPaypalRewardPanel\n wait 1.5");
        // Half of an amount of the formula, which pays double for the video. The offer reports the whole, which
        // the half on show has rounded to the cent.
        const float half = AmountIn(TextOf(UIID::PopPaypalRewardPanel, "m_RewardCountTex"));
        // Half of the range 21 to 27.
        EXPECT_GE(half, 10.5f);
        EXPECT_LE(half, 13.5f);
        // The unrounded amount is taken from the event and not worked out as twice the text: a
        // whole of 24.37 is shown as a half of about 12.18 or 12.19, and doubling that could be a
        // cent off.
        const float whole = Last("w_adscene_show")["reward"].AsFloat();
        EXPECT_NEAR(whole / 2, half, 0.0051f);
        ExpectMembers(Last("w_adscene_show"), Json::Object{{"item_id", name}});

        // The video leads to a confirmation that pays the whole. ConfirmCash has to finish before
        // the gain is compared, because the event's "amount" is the balance after the payment,
        // read here from the save.
        if (each.watchesVideo) {
            Do("tap PopPaypalRewardPanel m_DoubleRewardBtn\n ad finish\n until PopRewardPanel");
            EXPECT_NEAR(ConfirmCash(), whole, 0.0051f);
            const Json offered = Json::Object{{"item_id", name}, {"reward", whole}};
            ExpectMembers(Last("w_adreward_click"), offered);
            ExpectMembers(Last("w_ad_reward"), offered);
            ExpectMembers(Last("w_tool_acquired"), Json::Object{{"item_type", "Cash"},
                                                                {"value", whole},
                                                                {"amount", save().balance()},
                                                                {"source", name + "_double"}});
        } else {
            // Declining pays the shown half straight away, with no confirmation between. The gain
            // then carries the offer's own name as its item_type, where the video's gain says
            // "Cash".
            const float before = save().balance();
            Do("tap PopPaypalRewardPanel m_NoDoubleRewardBtn\n until-closed PopPaypalRewardPanel");
            EXPECT_NEAR(save().balance() - before, half, 0.0051f);
            ExpectMembers(
                Last("w_tool_acquired"),
                Json::Object{{"item_type", name}, {"value", half}, {"amount", save().balance()}, {"source", name}});
            EXPECT_TRUE(Testing::Recorded("facebook", "w_adreward_click").empty());
        }
        // Offers keep three seconds apart, so the next case has to wait that out.
        Do("wait 3.1");
        // An offer still or again on screen here would be taken for the next case's own.
        if (IsOpen(UIID::PopPaypalRewardPanel)) UIMgr::S()->ClosePanelAsUIID(UIID::PopPaypalRewardPanel);
        // The payment raised the balance. Back at 100 the factor is 1 again and the next half lies
        // between 10.5 and 13.5.
        save().PaypalCount = "100";
    }
}

// The clock of the offers, step by step: the first opens at 0 and 2.9 seconds of play pass. The
// second away from the game would make it 3.9 if it counted, yet the level offer is still refused.
TEST_F(RewardAmountsTest, OffersKeepThreeSecondsOfGameTimeApartAndACombosWaitsOneSecond) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "100"})");
    rewards().ShowLevelUpReward(2);
    ASSERT_TRUE(IsOpen(UIID::PopPaypalRewardPanel));
    Do("wait 0.1\n expect /sounds has \"PopRewardSou\"");
    UIMgr::S()->ClosePanelAsUIID(UIID::PopPaypalRewardPanel);
    // Time away from the game does not count.
    Do("wait 2.8\n pause\n wait 1\n resume");
    rewards().ShowLevelUpReward(3);
    EXPECT_FALSE(IsOpen(UIID::PopPaypalRewardPanel));
    // A refused offer makes no sound.
    Do("wait 0.1\n expect /sounds lacks \"PopRewardSou\"");
    // At 3.0 seconds of play the gap is over, so what holds this offer back is its own delay:
    // closed after 0.8 seconds, open after 1.0.
    rewards().ShowContinuousMergeReward(4);
    EXPECT_FALSE(IsOpen(UIID::PopPaypalRewardPanel));
    Do("wait 0.8");
    EXPECT_FALSE(IsOpen(UIID::PopPaypalRewardPanel));
    Do("wait 0.2");
    EXPECT_TRUE(IsOpen(UIID::PopPaypalRewardPanel));
}

// Each try walks the count from 4 to 6. Four drops must bring nothing, five bring an offer about
// half the time and six must bring one.
TEST_F(RewardAmountsTest, WithoutRemoteValuesTheFifthOrSixthDropBringsARandomOffer) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "20"})");
    BallMgr& arena = *BallMgr::S();
    int atFive = 0;
    constexpr int kTries = 40;
    for (int i = 0; i < kTries; ++i) {
        for (const int drops : {4, 5, 6}) {
            arena.SetDropCount(drops);
            rewards().ShowRandomReward();
            // No offer yet, so the same try goes on with the next count.
            if (!IsOpen(UIID::PopPaypalRewardPanel)) continue;
            EXPECT_NE(drops, 4);
            atFive += drops == 5;
            EXPECT_EQ(arena.DropCount(), 0);
            // The panel must be gone and the three-second gap over before the next try, or its
            // offer would be refused and the counts would say nothing.
            UIMgr::S()->ClosePanelAsUIID(UIID::PopPaypalRewardPanel);
            Do("wait 3.1");
            break;
        }
        EXPECT_EQ(arena.DropCount(), 0) << "the sixth drop always brings one";
    }
    // Between 11 and 29 of the 40 tries. An even chance gives 20 with a deviation of about 3.2, so
    // the bounds leave nearly three deviations on either side.
    EXPECT_GT(atFive, kTries / 4);
    EXPECT_LT(atFive, kTries * 3 / 4);
}

// First closes 300 boxes unclaimed to measure the odds and the ranges, then claims four to compare
// what is shown, paid and reported.
TEST_F(RewardAmountsTest, TheGiftBoxHoldsCashOrDiamondsAsOftenAndTheyArePaidAsShown) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "100", "DiamondCount": 5})");
    PastTheFirstAmounts();
    Draws cash, diamonds;
    for (int i = 0; i < 300; ++i) {
        rewards().ShowFlyReward();
        // Long enough for the panel to have its text; the opening animation need not end.
        Do("wait 0.05");
        const std::string line = TextOf(UIID::PopAdGetRewardPanel, "m_CountTex");
        (line.starts_with("Cash") ? cash : diamonds).Add(AmountIn(line));
        // Closing pays nothing, so the balance stays at 100 and every cash draw keeps the range 21
        // to 27.
        UIMgr::S()->ClosePanelAsUIID(UIID::PopAdGetRewardPanel);
    }
    // Draws of 50 to 100 of 0 to 100 hold cash.
    EXPECT_NEAR(cash.values.size(), 300 * 51 / 101, 30);
    cash.ExpectSpread(21, 27);
    diamonds.ExpectSpread(1000, 2999);

    // Each round checks whichever kind it happens to draw. The payments move the balance, which
    // does no harm here because no range is checked any more.
    for (int i = 0; i < 4; ++i) {
        Testing::ClearJournal();
        rewards().ShowFlyReward();
        Do("until PopAdGetRewardPanel");
        const std::string line = TextOf(UIID::PopAdGetRewardPanel, "m_CountTex");
        const float shown = AmountIn(line);
        const bool isCash = line.starts_with("Cash");
        // The id is "balloon" when the box is shown but "Balloon" in the events of its video and
        // its gain; the comparison is case-sensitive.
        ExpectMembers(Last("w_adscene_show"), Json::Object{{"item_id", "balloon"}, {"reward", shown}});
        const int diamondsBefore = save().DiamondCount;
        const float balanceBefore = save().balance();
        Do("tap PopAdGetRewardPanel m_GetBtn\n ad finish\n until PopRewardPanel");
        ExpectMembers(Last("w_adreward_click"), Json::Object{{"item_id", "Balloon"}, {"reward", shown}});
        // The finished video reports 0 for the gift box, although the click before it carried the
        // amount. The cash offer and the cards report the amount in both.
        ExpectMembers(Last("w_ad_reward"), Json::Object{{"item_id", "Balloon"}, {"reward", 0}});
        EXPECT_EQ(AmountIn(TextOf(UIID::PopRewardPanel, "m_CountTex")), shown);
        Do("tap PopRewardPanel m_OKBtn\n until-closed PopRewardPanel\n wait 1.2");
        const Json gained = Testing::Recorded("facebook", "w_tool_acquired").at(0);
        EXPECT_EQ(gained["item_type"].AsString(), isCash ? "Cash" : "Diamond");
        EXPECT_EQ(gained["source"].AsString(), "Balloon");
        EXPECT_NEAR(gained["value"].AsFloat(), shown, 0.005f);
        // The event's "amount" is the new total of the kind that was won: the balance for cash,
        // the diamond count for diamonds.
        if (isCash) {
            EXPECT_NEAR(save().balance() - balanceBefore, shown, 0.005f);
            EXPECT_NEAR(gained["amount"].AsFloat(), save().balance(), 0.005f);
        } else {
            EXPECT_EQ(save().DiamondCount - diamondsBefore, static_cast<int>(shown));
            EXPECT_EQ(gained["amount"].AsFloat(), save().DiamondCount);
        }
    }
}

TEST_F(RewardAmountsTest, TheWheelsPrizesAreOfTheirSegmentsKindAndRange) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "100", "DiamondCount": 5})");
    PastTheFirstAmounts();
    // Spins to a segment, confirms the prize if there is one and returns its line, or "" when no
    // popup opens. Confirming pays the prize, so cash changes the balance for the draws that
    // follow.
    const auto prizeOf = [&](int segment) {
        rewards().TurntableAward(segment);
        Do("wait 0.05");
        const std::string line = IsOpen(UIID::PopRewardPanel) ? TextOf(UIID::PopRewardPanel, "m_CountTex") : "";
        if (!line.empty()) Do("tap PopRewardPanel m_OKBtn\n until-closed PopRewardPanel");
        return line;
    };
    Draws cash, diamonds;
    for (int i = 0; i < 200; ++i) {
        // Prizes of the spin before were really paid; without this the balance would leave its
        // segment and the range 21 to 27 with it.
        save().PaypalCount = "100";
        cash.Add(AmountIn(prizeOf(0)));
        diamonds.Add(AmountIn(prizeOf(1)));
    }
    cash.ExpectSpread(21, 27);
    diamonds.ExpectSpread(20000, 39999);
    EXPECT_EQ(prizeOf(2), "Magnet +1");
    EXPECT_EQ(prizeOf(5), "Wild ball +1");
    for (const int nothing : {3, 4}) {
        EXPECT_EQ(prizeOf(nothing), "") << nothing;
        // The empty segments open no popup but still play the reward sound.
        EXPECT_THAT(Do("state")["sounds"].Dump(), testing::HasSubstr("PopRewardSou")) << nothing;
    }
}

// Three stages share one install: the first deal for the fixed amounts, fifty deals for odds and
// ranges, and a last deal whose cards are all turned and paid.
TEST_F(RewardAmountsTest, HalfTheCardsHoldCashOfTheFormulaAndTheRestDiamondsAndATurnedCardPaysWhatItShows) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "100", "DiamondCount": 5})");
    // Six cards a deal: the first three cash cards of an install take the fixed amounts.
    UIMgr::S()->OpenPanel(UIID::CardsPanel);
    Do("wait 0.05");
    std::vector<std::string> firstCash;
    for (int card = 0; card < 6; ++card) {
        const std::string line = TextOf(UIID::CardsPanel, "m_CardItemList." + std::to_string(card) + ".m_CountTex");
        if (line.starts_with("$ ")) firstCash.push_back(line);
    }
    // A deal may hold fewer than three cash cards or more, so only as many as there are, up to
    // three, are compared. Two cash cards must read "$ 20.00" and "$ 15.00".
    firstCash.resize(std::min<size_t>(firstCash.size(), 3));
    const std::vector<std::string> fixed{"$ 20.00", "$ 15.00", "$ 18.00"};
    EXPECT_EQ(firstCash, std::vector(fixed.begin(), fixed.begin() + static_cast<long>(firstCash.size())));
    UIMgr::S()->ClosePanelAsUIID(UIID::CardsPanel);

    // The first deal may have left some fixed amounts over; they would fall outside the range
    // below.
    PastTheFirstAmounts();
    Draws cash, diamonds;
    for (int deal = 0; deal < 50; ++deal) {
        UIMgr::S()->OpenPanel(UIID::CardsPanel);
        Do("wait 0.05");
        for (int card = 0; card < 6; ++card) {
            const std::string line = TextOf(UIID::CardsPanel, "m_CardItemList." + std::to_string(card) + ".m_CountTex");
            if (line.starts_with("$ ")) {
                cash.Add(std::stof(line.substr(2)));
            } else {
                ASSERT_TRUE(line.starts_with("+")) << line;
                diamonds.Add(std::stof(line.substr(1)));
            }
        }
        UIMgr::S()->ClosePanelAsUIID(UIID::CardsPanel);
    }
    // Fifty deals of six make 300 cards, half of them cash.
    EXPECT_NEAR(cash.values.size(), 150, 30);
    cash.ExpectSpread(21, 27);
    diamonds.ExpectSpread(3000, 5999);

    // Each card turned for a video pays what its face shows, and reports it.
    Testing::ClearJournal();
    UIMgr::S()->OpenPanel(UIID::CardsPanel);
    Do("until CardsPanel\n wait 1");
    // The deal as a whole reports 0; the amounts follow with each card's video.
    ExpectMembers(Last("w_adscene_show"), Json::Object{{"item_id", "Cards"}, {"reward", 0}});
    for (int card = 0; card < 6; ++card) {
        SCOPED_TRACE(card);
        const std::string target = "m_CardItemList." + std::to_string(card);
        const std::string face = TextOf(UIID::CardsPanel, target + ".m_CountTex");
        const bool isCash = face.starts_with("$ ");
        const float shown = std::stof(face.substr(isCash ? 2 : 1));
        const float balanceBefore = save().balance();
        const int diamondsBefore = save().DiamondCount;
        Do("tap CardsPanel " + target + ".m_Btn\n ad finish");
        // The prize does not open with the end of the video but a moment after the card has
        // turned.
        Do("until PopRewardPanel 5");
        EXPECT_NEAR(AmountIn(TextOf(UIID::PopRewardPanel, "m_CountTex")), shown, 0.005f);
        Do("tap PopRewardPanel m_OKBtn\n until-closed PopRewardPanel\n wait 1.2");
        if (isCash) {
            EXPECT_NEAR(save().balance() - balanceBefore, shown, 0.005f);
        } else {
            EXPECT_EQ(save().DiamondCount - diamondsBefore, static_cast<int>(shown));
        }
        const Json asked = Json::Object{{"item_id", "Cards"}, {"reward", shown}};
        ExpectMembers(Last("w_adreward_click"), asked);
        ExpectMembers(Last("w_ad_reward"), asked);
        // The journal is not cleared between cards, so the newest gain is the one of this card.
        const Json gained = Testing::Recorded("facebook", "w_tool_acquired").back();
        EXPECT_EQ(gained["item_type"].AsString(), isCash ? "Cash" : "Diamond");
        EXPECT_EQ(gained["source"].AsString(), "Cards");
        EXPECT_NEAR(gained["value"].AsFloat(), shown, 0.005f);
        EXPECT_NEAR(gained["amount"].AsFloat(), isCash ? save().balance() : save().DiamondCount, 0.005f);
    }
}

TEST_F(RewardAmountsTest, EachConfirmationReportsItsGainWithTheBalanceItMakesButAPieceGoesUnreported) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "123.45", "DiamondCount": 4567})");
    struct Case {
        RewardType type;
        const char *count, *source;
        float amount;
    };
    // The expected amounts include the prize: 123.45 + 12.5 = 135.95 and 4567 + 2345 = 6912. The
    // two tools report 0 as their total.
    for (const Case& each : {Case{RewardType::Cash, "12.5", "Task", 135.95f},
                             {RewardType::Diamond, "2345", "TreasureBox", 6912},
                             {RewardType::AnyBall, "1", "jackpot", 0},
                             {RewardType::SuckBall, "1", "Balloon", 0}}) {
        SCOPED_TRACE(EnumName(each.type));
        Testing::ClearJournal();
        rewards().ShowPopRewardPanel(each.type, each.count, each.source);
        // Read before OK is tapped: the gain is reported when the confirmation opens, with the
        // total it is going to make.
        const Json sent = Last("w_tool_acquired");
        ExpectMembers(sent, Json::Object{{"item_type", EnumName(each.type)},
                                         {"value", std::stof(each.count)},
                                         {"amount", each.amount},
                                         {"source", each.source}});
        // Only its own members: the map that builds the events is emptied before each.
        EXPECT_FALSE(sent.Contains("item_id"));
        Do("until PopRewardPanel\n tap PopRewardPanel m_OKBtn\n until-closed PopRewardPanel\n wait 1.2");
    }
    Testing::ClearJournal();
    rewards().ShowPopRewardPanel(RewardType::Pic, "1", "gain");
    EXPECT_TRUE(Testing::Recorded("facebook", "w_tool_acquired").empty());
}

// The second call must return the stored group without reporting it again, which Times(1) checks
// across both calls.
TEST_F(RewardAmountsTest, TheWithdrawGroupIsDrawnOnceAndReportedOnce) {
    BootWithoutRemoteValues("{}");
    EXPECT_EQ(rewards().GetWithDrawAbBase(), WithDrawABType::abkeyad);
    EXPECT_EQ(rewards().GetWithDrawAbBase(), WithDrawABType::abkeyad);
    EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("WithDrawABTest:abkeyad").Times(1));
    EXPECT_EQ(save().AbWithDrawType, static_cast<int>(WithDrawABType::abkeyad));
}

// The save says day 0 but carries a first start date, from which the day is worked out at boot.
// The range 18 to 30 proves the new day: on day 0 a balance of 100 gives 21 to 27.
TEST_F(RewardAmountsTest, ANewDayWidensTheAmountsLuckAndGivesBackTheDaysToolUses) {
    BootWithoutRemoteValues(R"({"strFirstStartTime": "2026-02-28", "passDay": 0, "PaypalCount": "100",
        "UseAnyOrSuckTotalCount": 5, "UseAnyBallCount": 3, "CashWithDrawData": {"isShowGuide": true}})");
    PastTheFirstAmounts();
    Draws draws;
    for (int i = 0; i < 300; ++i) draws.Add(std::stof(rewards().GetRewardForPaypal()));
    draws.ExpectSpread(18, 30);
    EXPECT_FALSE(save().CashWithDrawData.isShowGuide);

    Do("tap GamingPanel m_AnyBallBtn\n wait 0.3");
    EXPECT_EQ(save().UseAnyBallCount, 2);
    // The total was saved as 5. A result of 1 means it went back to 0 with the new day and then
    // counted this tap; otherwise it would be 6.
    EXPECT_EQ(save().UseAnyOrSuckTotalCount, 1);
}

TEST_F(RewardAmountsTest, WithoutRemoteValuesTheGiftBoxFliesFromABalanceOf30ForTwentySecondsInEveryThirtyFive) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "29.99"})");
    const Node& box = Target(UIID::GamingPanel, "m_BtnFlyBox");
    // Read while the balance is under 30, so the box is certain to be at rest. Any other position
    // later counts as flying.
    const Vec3 rest = box.localPosition();
    const auto isFlyingAfter = [&](double seconds) {
        RunSeconds(seconds);
        return box.localPosition() != rest;
    };
    // SetPaypalCount adds to the balance. Adding 0 announces a change at 29.99, which is not
    // enough; the next cent makes 30.
    save().SetPaypalCount(0);
    EXPECT_FALSE(isFlyingAfter(1));
    save().SetPaypalCount(0.01f);
    EXPECT_TRUE(isFlyingAfter(1));
    // Seconds from the take-off: still flying at 19.8, at rest at 20.2 and at 34.8, flying again
    // at 35.2. The tap below then comes near 44.8, about halfway through the second flight.
    EXPECT_TRUE(isFlyingAfter(18.8));
    EXPECT_FALSE(isFlyingAfter(0.4));
    EXPECT_FALSE(isFlyingAfter(14.6));
    EXPECT_TRUE(isFlyingAfter(0.4));

    // Caught halfway across, it goes back and waits for the balance to change.
    Do("wait 9.6\n tap GamingPanel m_BtnFlyBox");
    EXPECT_TRUE(IsOpen(UIID::PopAdGetRewardPanel));
    EXPECT_FALSE(isFlyingAfter(40));
    save().SetPaypalCount(1);
    EXPECT_TRUE(isFlyingAfter(1));
}

// Level 1 is too low and level 4 equals the saved FirstMergeReward. Level 2 does earn an offer,
// though it is lower than 4: new means different from the saved level, not higher.
TEST_F(RewardAmountsTest, OnlyANewLevelFromTwoOnEarnsAnOfferAndAnyOfferEndsTheDropsCount) {
    BootWithoutRemoteValues(R"({"passDay": 0, "PaypalCount": "100", "FirstMergeReward": 4})");
    for (const int level : {1, 4}) {
        rewards().ShowLevelUpReward(level);
        EXPECT_FALSE(IsOpen(UIID::PopPaypalRewardPanel)) << level;
    }
    BallMgr::S()->SetDropCount(3);
    rewards().ShowLevelUpReward(2);
    EXPECT_TRUE(IsOpen(UIID::PopPaypalRewardPanel));
    EXPECT_EQ(BallMgr::S()->DropCount(), 0);
    EXPECT_EQ(save().FirstMergeReward, 2);

    // A random offer refused for being too soon still starts the count again.
    UIMgr::S()->ClosePanelAsUIID(UIID::PopPaypalRewardPanel);
    // The sixth drop would bring an offer for certain, so only the gap since the last one can
    // refuse it.
    BallMgr::S()->SetDropCount(6);
    rewards().ShowRandomReward();
    EXPECT_FALSE(IsOpen(UIID::PopPaypalRewardPanel));
    EXPECT_EQ(BallMgr::S()->DropCount(), 0);
}

TEST_F(RewardAmountsTest, TheCardsWaitFourSecondsAndForTheOtherRewardPopups) {
    BootWithoutRemoteValues(R"({"passDay": 0, "maxLevel": 6, "ScoreCount": 5000})");
    const int base = TDBallInfoTable::GetData(6)->cardsBase;
    // Adds to the score and tells whether that opened the cards within the same call. It closes
    // them again, so each call starts with no cards on screen.
    const auto cardsAfterGaining = [&](int score) {
        save().SetScoreCount(score);
        const bool isOpen = IsOpen(UIID::CardsPanel);
        if (isOpen) UIMgr::S()->ClosePanelAsUIID(UIID::CardsPanel);
        return isOpen;
    };
    // The refused try at 3.9 seconds does not start the wait again. By 4.1 it is over, and what
    // holds the cards back is each popup in turn; with both closed they open.
    EXPECT_TRUE(cardsAfterGaining(base + 1));
    Do("wait 3.9");
    EXPECT_FALSE(cardsAfterGaining(base + 1));
    Do("wait 0.2");
    rewards().ShowPopRewardPanel(RewardType::Diamond, "2345", "Task");
    EXPECT_FALSE(cardsAfterGaining(base + 1));
    UIMgr::S()->ClosePanelAsUIID(UIID::PopRewardPanel);
    rewards().ShowPopPaypalRewardPanel(PpRewardType::Random);
    EXPECT_FALSE(cardsAfterGaining(base + 1));
    UIMgr::S()->ClosePanelAsUIID(UIID::PopPaypalRewardPanel);
    EXPECT_TRUE(cardsAfterGaining(base + 1));
}

TEST_F(RewardAmountsTest, AmountsTravelAsFloatsAndProgressAsAnIntegerBesideTheDevicesId) {
    // Three changes of the balance put the cash popup behind an ad, which it announces as it opens.
    BootWithoutRemoteValues(R"({"passDay": 0, "ScoreCount": 345, "maxLevel": 1, "FirstMergeReward": 0,
        "GetPaypalCount": 3, "lstBall": [{"level": 1, "posVec": "-0.2,-3.3,0", "rotVec": "0,0,0"},
                    {"level": 1, "posVec": "0.2,-3.3,0", "rotVec": "0,0,0"}]})");
    Do("until PopPaypalRewardPanel 15");
    // Two touching balls of level 1 merge soon after boot, and the new level 2 brings the offer.
    // The events below all come from this one run.
    const Json entry = Last("enter_game");
    EXPECT_EQ(entry["udid"].AsString(), DeviceID::Get());
    EXPECT_EQ(entry["item_id"].AsString(), "InOrganic");

    const Json progress = Last("game_process");
    EXPECT_EQ(progress["item_type"].AsString(), "newcreation_2");
    // The JSON type keeps integers and floating numbers apart, so a progress sent as 2.0 would
    // fail here.
    EXPECT_TRUE(progress["value"].isInteger()) << progress.Dump();
    // The cash popup's offer, and the 100 diamonds that the merge gave this paid-install player.
    const std::pair<const char*, std::vector<const char*>> amounts[] = {{"w_adscene_show", {"reward"}},
                                                                        {"w_tool_acquired", {"value", "amount"}}};
    for (const auto& [event, members] : amounts) {
        const Json sent = Last(event);
        for (const char* member : members) {
            SCOPED_TRACE(std::string(event) + " " + member + " of " + sent.Dump());
            ASSERT_TRUE(sent.Contains(member));
            // Both halves are needed: a string is not an integer either, and would pass the second
            // check alone.
            EXPECT_TRUE(sent[member].isNumber() && !sent[member].isInteger());
        }
    }
}

}  // namespace
}  // namespace Tallowin::Game
