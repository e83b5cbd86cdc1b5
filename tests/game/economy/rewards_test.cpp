/*
 * Boots the whole game for each test, acts on it, then checks the save, the screen and the local
 * rewards service. A test acts either through the script given to Do, which taps buttons and waits
 * as a player would, or by calling a manager or panel directly to force an order of events that
 * taps cannot reach. Boot comes first because the helpers read live singletons, and its JSON
 * arguments set the starting save and configuration. The waits are part of the checks: payouts,
 * popups and offers depend on game time passing.
 */
#include "game/boot_and_arena/arena/ball_info_table.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/hud/gaming_panel.h"
#include "game/economy/rewards/popups/pop_paypal_reward_panel.h"
#include "game/economy/rewards/popups/pop_reward_panel.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/uiid.h"
#include "platform/find.h"
#include "platform/preferences.h"
#include "sdk/local/local_services.h"
#include "sdk/local/mediation/house_ad.h"
#include "sdk/local/rewards/rewards_server.h"
#include "services/rewards/rich_ox_mgr.h"
#include "support/game/panel_lines.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

using testing::Contains;

class RewardsTest : public Testing::PanelLinesTest {
protected:
    static GameData& save() { return *PlayerInfoMgr::data(); }
    static RewardMgr& rewards() { return *RewardMgr::S(); }
    static bool IsOpen(UIID panel) { return UIMgr::S()->HasPanelActiveInScene(panel); }

    // The amount travels as text. The call does not wait for the popup, whereas Confirm does
    // through its until step, so the two can follow each other directly.
    static void Present(int diamonds) {
        rewards().ShowPopRewardPanel(RewardType::Diamond, std::to_string(diamonds), "Task");
    }
    void Confirm() { Do("until PopRewardPanel\n tap PopRewardPanel m_OKBtn"); }
};

TEST_F(RewardsTest, AConfirmationPaysOnceHoweverItEnds) {
    Boot();
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"confirmed twice",
         [&] {
             Confirm();
             // Calling PlayEffect straight after the tap, with no wait between, stands for the
             // second confirmation while the panel can still be found.
             UIMgr::S()->FindPanel<PopRewardPanel>(UIID::PopRewardPanel)->PlayEffect();
         }},
        {"closed by another screen", [&] { UIMgr::S()->ClosePanelAsUIID(UIID::PopRewardPanel); }},
        {"replaced",
         [&] {
             // The replacing popup carries 0 diamonds, so confirming it adds nothing and the
             // expected gain stays 7.
             Present(0);
             Confirm();
         }},
    };
    for (const auto& [name, end] : endings) {
        // Read afresh for each ending, because the diamonds of earlier endings stay in the save.
        const int before = save().DiamondCount;
        Present(7);
        Do("until PopRewardPanel");
        end();
        Do("wait 1.5");
        EXPECT_EQ(save().DiamondCount, before + 7) << name;
        EXPECT_TRUE(save().OwedRewards.empty()) << name;
    }
}

TEST_F(RewardsTest, TheRewardPopupReportsItsMissionUntilTheServiceHasTakenItOnce) {
    Boot();
    Do("wait 1");
    ASSERT_TRUE(RichOXMgr::S()->ready());
    // Counts 0 when the ledger has no entry for the mission, which is the expected state after the
    // offline opening.
    const auto timesDrawn = [] {
        const auto& missions = Sdk::RewardsServer::S().ledger().Current().missions;
        const Sdk::MissionProgress* drawp = Platform::FindBy(missions, &Sdk::MissionProgress::taskId, "drawp");
        return drawp ? drawp->timesInAll : 0;
    };
    // Refused while the service is offline, the mission is sent again at the next opening, and never after a success.
    const struct {
        const char* name;
        bool isOnline;
        int timesDrawn;
        double cash;
        int isReported;
    } openings[] = {{"offline", false, 0, 0, 0}, {"online", true, 1, 10, 1}, {"once taken", true, 1, 10, 1}};
    // Has to be declared before the loop, as the error arises in the first, offline opening.
    ExpectError("ox_respond_failed:DoVariableMission");
    for (const auto& [name, isOnline, drawn, cash, isReported] : openings) {
        Sdk::LocalServices::S().rewardsOnline = isOnline;
        Present(1);
        Confirm();
        Do("wait 1.5");
        EXPECT_EQ(timesDrawn(), drawn) << name;
        // Stays at 10 in the third opening: a mission sent twice would show here and in the draw
        // count.
        EXPECT_EQ(RichOXMgr::S()->GetCashCount(), cash) << name;
        EXPECT_EQ(Platform::Preferences::GetInt("DoVariableMission_Rox"), isReported) << name;
    }
}

TEST_F(RewardsTest, AConfirmationReopenedAtAnyFrameOfItsCloseClipLosesNothing) {
    Boot();
    // Tries the second popup 0 to 14 frames after the first is confirmed, so that it lands at
    // different points of the closing clip.
    for (int frames = 0; frames < 15; ++frames) {
        Present(1);
        Confirm();
        m_Player.Wait(frames * Playtest::Player::kFrameSeconds);
        Present(100);
        Do("wait 0.5");
        if (IsOpen(UIID::PopRewardPanel)) Confirm();
        Do("wait 1.2");
        // Each pass adds 1 + 100, and the save carries over: 101 after the first pass, 1515 after
        // the fifteenth. The assertion stops the test at the first loss, since every later total
        // would be wrong too.
        ASSERT_EQ(save().DiamondCount, 101 * (frames + 1)) << frames;
    }
}

TEST_F(RewardsTest, OnlyTheFirstChoiceOfACashOfferCounts) {
    Boot(R"({"GetPaypalCount": 3})", R"({"LocalServices": {"keyValues": {"reward_config": {"interADPro": "100"}}}})");
    rewards().ShowPopPaypalRewardPanel(PpRewardType::Random);
    Do("until PopPaypalRewardPanel");
    EXPECT_ANY_THROW(Do("tap PopPaypalRewardPanel m_NoDoubleRewardBtn"));

    auto& offer = *UIMgr::S()->FindPanel<PopPaypalRewardPanel>(UIID::PopPaypalRewardPanel);
    // Three choices in a row with no frame between them. The later two must change nothing: no ad
    // appears, and the balance is one payout of 10.00.
    offer.GetReward();
    offer.GetReward();
    offer.GetDoubleRward();
    Do("wait 1\n expect /ad == null");
    EXPECT_EQ(save().PaypalCount, "10.00");
}

TEST_F(RewardsTest, OffersKeepTheirDistanceAndTheFourthBringsThePhoneTip) {
    Boot();
    for (int level = 2; level <= 5; ++level) {
        rewards().ShowLevelUpReward(level);
        EXPECT_TRUE(IsOpen(UIID::PopPaypalRewardPanel));
        EXPECT_EQ(IsOpen(UIID::PhoneRewardTipPanel), level == 5);
        Do("wait 1");
        UIMgr::S()->ClosePanelAsUIID(UIID::PopPaypalRewardPanel);

        // Comes one second after the offer above, too soon for another: no popup opens, and the
        // level is found in FirstMergeReward.
        rewards().ShowLevelUpReward(9);
        EXPECT_FALSE(IsOpen(UIID::PopPaypalRewardPanel));
        EXPECT_EQ(save().FirstMergeReward, 9);
        // With the second waited above, 3.1 seconds separate one offer from the next, enough for
        // the next pass to open its own.
        Do("wait 2.1");
    }
}

TEST_F(RewardsTest, TheCardsComeAgainOnlyOnceTheScoreHasGrownPastTheirBaseSinceTheyCame) {
    Boot(R"({"maxLevel": 6, "ScoreCount": 5000})");
    const int base = TDBallInfoTable::GetData(6)->cardsBase;
    // SetScoreCount adds to the score instead of replacing it. The panel's state is read before
    // the close, and the wait separates this gain from the next.
    const auto cardsAfterGaining = [&](int score) {
        save().SetScoreCount(score);
        const bool isOpen = IsOpen(UIID::CardsPanel);
        UIMgr::S()->ClosePanelAsUIID(UIID::CardsPanel);
        Do("wait 4.1");
        return isOpen;
    };
    EXPECT_TRUE(cardsAfterGaining(1));
    EXPECT_EQ(save().cardRewardBsse, 5001);
    // The score is now 5001 + base, a growth of exactly base, which is not enough. One more point
    // makes it base + 1 and brings the cards back.
    EXPECT_FALSE(cardsAfterGaining(base));
    EXPECT_TRUE(cardsAfterGaining(1));
    EXPECT_EQ(save().cardRewardBsse, 5002 + base);
}

TEST_F(RewardsTest, TheGameOverAndRewardPopupsAskForTheBannerAtTheBottom) {
    Boot();
    // Skips destroyed banners and gives an empty rectangle when none is left, which is how the
    // loop below sees that closing a popup removed its banner.
    const auto bannerRect = [] {
        for (const Sdk::HouseAd* ad : Scene::FindComponents<Sdk::HouseAd>()) {
            if (ad->format() == Sdk::AdFormat::Banner && !ad->isDestroyed()) return ScreenRect(ad->node());
        }
        return Rect{};
    };
    const std::pair<UIID, Args> popups[] = {
        {UIID::FailPanel, {Action()}},
        {UIID::PopRewardPanel, {RewardType::Diamond, "7"}},
        {UIID::PopAdGetRewardPanel, {RewardType::Diamond, "1000"}},
    };
    for (const auto& [popup, args] : popups) {
        SCOPED_TRACE(EnumName(popup));
        UIMgr::S()->OpenPanel(popup, args);
        Do("wait 1");
        const Rect banner = bannerRect();
        EXPECT_FALSE(banner.empty());
        EXPECT_NEAR(banner.y, 0, 1);
        EXPECT_NEAR(banner.width, 720, 1);
        UIMgr::S()->ClosePanelAsUIID(popup);
        Do("wait 1");
        EXPECT_TRUE(bannerRect().empty());
    }
}

TEST_F(RewardsTest, TheFifthAdOfADayEarnsOneCheckIn) {
    Boot(R"({"passDay": 0, "DailyWatchADCount": 3})");
    // The save starts at 3 ads, so these calls are the fourth, fifth and sixth. The fifth earns
    // the check-in, and the sixth leaves the ad count at 5.
    for (const int expected : {0, 1, 1}) {
        save().AddDailyWatchADCount();
        EXPECT_EQ(save().DailyCheckInCount, expected);
    }
    EXPECT_EQ(save().DailyWatchADCount, 5);
    EXPECT_THAT(Testing::ReportedEvents(), Contains("signin:1").Times(1));
    ExpectLines("GamingPanel", {Hidden("bg/Top/CheckIn/Badge")});
}

TEST_F(RewardsTest, ToolsSpendNothingWhileTheArenaIsPaused) {
    Boot();
    BallMgr::S()->GamePause(false);
    Do("tap GamingPanel m_AnyBallBtn\n tap GamingPanel m_SuckBallBtn");
    // These counts hold what is left, not what was used: 2 means one of each tool remains. In the
    // next test a tap that works brings UseAnyBallCount to 0.
    EXPECT_EQ(save().UseAnyBallCount + save().UseSuckBallCount, 2);
}

TEST_F(RewardsTest, ToolsSpendNothingWhileTheMagnetWorks) {
    Boot(R"({"lstBall": [{"level": 4, "posVec": "-1.2,-3.18,0"}, {"level": 4, "posVec": "1.2,-3.18,0"}]})",
         R"({"LocalServices": {"install": "organic"}})");
    BallMgr::S()->LoadSuckBall();
    Do("drop 0\n wait 1");
    ASSERT_TRUE(BallMgr::S()->isSucking());
    Do("tap GamingPanel m_AnyBallBtn\n tap GamingPanel m_SuckBallBtn");
    EXPECT_EQ(save().UseAnyBallCount + save().UseSuckBallCount, 2);
    EXPECT_EQ(save().UseAnyOrSuckTotalCount, 0);

    // Once the pull has ended the same tap does spend the tool, which shows that the magnet was
    // what held it back.
    Do("wait 5");
    ASSERT_FALSE(BallMgr::S()->isSucking());
    Do("tap GamingPanel m_AnyBallBtn");
    EXPECT_EQ(save().UseAnyBallCount, 0);
}

TEST_F(RewardsTest, TheWalletBarFollowsTheLadderAndItsGuideWaitsForPopups) {
    Boot(R"({"AbRewardType": 3})");
    Do("wait 1.1");
    ExpectLines("GamingPanel", {{"bg/Left/PicPaybtn/Rows/Mission/Tip", "0/1 videos"}});

    // The open settings panel is what the guide has to wait for; it appears only after the close
    // below.
    Do("tap GamingPanel m_SettingBtn\n until SettingPanel");
    save().CashWithDrawData.AddGetted();
    for (int i = 0; i < 3; ++i) save().SetIpuCount(1);
    Do("wait 1");
    ExpectLines("GamingPanel", {{"bg/Left/PicPaybtn/Rows/Bar/Label", "30%"}});
    EXPECT_FALSE(IsOpen(UIID::MyGuidePanel));
    Do("tap SettingPanel m_BtnClose\n until MyGuidePanel 2");

    save().CashWithDrawData.AddGetted();
    UIMgr::S()->FindPanel<GamingPanel>(UIID::GamingPanel)->UpdatePicpayView();
    // Matching the prefix leaves the running seconds free, and ElementsAre also requires this to
    // be the only text there.
    EXPECT_THAT(TextsUnder("GamingPanel", "bg/Left/PicPaybtn/Rows/Mission/Time"),
                testing::ElementsAre(testing::StartsWith("13:59:")));
}

}  // namespace
}  // namespace Tallowin::Game
