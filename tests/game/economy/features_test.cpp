/*
 * Plays the wheel, card, treasure box, phone puzzle, rating and settings panels, and checks that
 * what a panel shows agrees with what the save data or the journal records. A test that needs
 * panels boots the game, opens one through the fixture, then acts by scripted taps, direct button
 * callbacks or raw touches. Where one draw must be known, the shared random seed is set just
 * before it, so no other draw may come between the two.
 */
#include <map>
#include <set>

#include "core/util/random_helper.h"
#include "engine/render/atlas/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/screen_space.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/features/wheel/turntable_panel.h"
#include "game/uiid.h"
#include "resources/audio/audio_mgr.h"
#include "support/game/game_test.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

class FeaturesTest : public Testing::GameTest {
protected:
    static GameData& data() { return *PlayerInfoMgr::data(); }

    // The half second lets the panel come in before it is used, and it counts towards any later
    // timing in the same test.
    void Open(UIID id) {
        UIMgr::S()->OpenPanel(id);
        RunSeconds(0.5);
    }
    /// The next draw below `bound` gives `wanted`.
    static void RigDraw(int bound, int wanted) {
        // Tries seeds upwards from 1 and leaves the first match in place for the code under test.
        // `wanted` has to be a value the range can yield, or the search finds nothing to stop at.
        for (RandomHelper::seed = 1; RandomHelper::Range(0, bound, RandomHelper::seed) != wanted;) ++RandomHelper::seed;
    }
};

// Each of the 100 draws is forced exactly once, so the hits are exact counts and need no
// tolerance. The expected counts add up to 100, and the two segments with 0 must not come up at
// all.
TEST_F(FeaturesTest, SegmentsComeUpAsOftenAsTheirWeight) {
    std::array<int, PrizeWheel::kSegments> hits{};
    for (int draw = 0; draw < 100; ++draw) {
        RigDraw(100, draw);
        ++hits.at(PrizeWheel::PickByWeight(TurntablePanel::m_RATIO));
    }
    EXPECT_THAT(hits, testing::ElementsAre(40, 40, 5, 0, 0, 15));
}

TEST_F(FeaturesTest, ThePointerStopsOnThePrizeThatIsPaid) {
    const std::map<RewardType, std::string> icons{{RewardType::Cash, "icon_cash_stack"},
                                                  {RewardType::Diamond, "icon_diamond_pile"},
                                                  {RewardType::SuckBall, "icon_magnet"},
                                                  {RewardType::AnyBall, "icon_any_ball"}};
    Boot();
    data().UseTurnCount = 200;
    Open(UIID::TurntablePanel);
    std::set<RewardType> seen;
    // Ends when all four reward types have been paid or the turns run out; the last check of the
    // test tells the two apart.
    while (seen.size() < icons.size() && data().UseTurnCount > 0) {
        Do("tap TurntablePanel m_SpinBtn\n ad finish\n until PopRewardPanel");
        ASSERT_EQ(data().OwedRewards.size(), 1u);
        const RewardType paid = data().OwedRewards[0].type;
        seen.insert(paid);

        const auto icon = [](int i) { return &Target(UIID::TurntablePanel, "Segment" + std::to_string(i) + "/Icon"); };
        const Vec3 hub = Target(UIID::TurntablePanel, "Hub").position();
        int upright = -1;
        for (int i = 0; i < PrizeWheel::kSegments; ++i) {
            const Vec3 spoke = icon(i)->position() - hub;
            // Finds the segment straight above the hub. A spoke with y = 200 passes if x is within
            // 20 of the hub, and one pointing down cannot pass, as the bound is then negative.
            if (std::abs(spoke.x) < 0.1f * spoke.y) upright = i;
        }
        ASSERT_NE(upright, -1);
        EXPECT_EQ(icon(upright)->GetComponent<Image>()->sprite()->name(), icons.at(paid));
        EXPECT_TRUE(Target(UIID::TurntablePanel, "Segment" + std::to_string(upright) + "/Ring").activeSelf());
        // The next pass again expects exactly one owed reward, so this one has to be settled
        // before the wheel is tapped again.
        Do("tap PopRewardPanel m_OKBtn\n wait 2");
    }
    EXPECT_EQ(seen.size(), icons.size());
}

TEST_F(FeaturesTest, AnEndlessSpinTurnsOnceASecondAndLightsTheSegmentUnderThePointer) {
    Boot();
    Open(UIID::TurntablePanel);
    auto* wheel = Target(UIID::TurntablePanel, "m_Wheel").GetComponent<PrizeWheel>();
    ASSERT_NE(wheel, nullptr);
    wheel->SpinForever();
    // Past the first turn, so that a spin that stopped after one would light nothing more.
    RunSeconds(1.25);
    std::set<int> lit;
    // Sixty frames of a sixtieth make one second, so all segments are lit only if the wheel makes
    // about a full turn in that time. In each frame the ring under the pointer is on and the
    // others are off.
    for (int frame = 0; frame < 60; ++frame) {
        RunSeconds(1.0 / 60);
        const int pointed = wheel->pointedSegment();
        lit.insert(pointed);
        for (int i = 0; i < PrizeWheel::kSegments; ++i) {
            EXPECT_EQ(Target(UIID::TurntablePanel, "Segment" + std::to_string(i) + "/Ring").activeSelf(), i == pointed);
        }
    }
    EXPECT_EQ(lit.size(), static_cast<size_t>(PrizeWheel::kSegments));
}

TEST_F(FeaturesTest, ACardPaysWhatItShowsOnceEvenWhenThePopupGoesWhileItTurns) {
    Boot();
    Open(UIID::CardsPanel);
    // With the half second in Open, this looks 1.7 s after the panel was asked for, when the close
    // button is still hidden; the next look is at 2.2 s.
    Do("wait 1.2");
    EXPECT_FALSE(Target(UIID::CardsPanel, "m_BtnClose").activeSelf());
    Do("wait 0.5");
    EXPECT_TRUE(Target(UIID::CardsPanel, "m_BtnClose").activeSelf());

    // Read before the tap, since this is the amount the payment is held to.
    const std::string shown = TextOf(UIID::CardsPanel, "m_CardItemList.0.m_CountTex");
    Do("tap CardsPanel m_CardItemList.0.m_Btn\n ad finish");
    // Asks for the panel again while the chosen card is turning; the same card must stay face up.
    Open(UIID::CardsPanel);
    EXPECT_TRUE(Target(UIID::CardsPanel, "m_CardItemList.0.m_CardView").activeSelf()) << "a second offer dealt anew";
    UIMgr::S()->ClosePanelAsUIID(UIID::CardsPanel);
    Do("until PopRewardPanel 1\n tap PopRewardPanel m_OKBtn\n wait 4\n expect /panels == [\"GamingPanel\"]");
    // The balance itself is compared, which works because nothing else has been earned. If a card
    // showing "+30" paid twice, the balance would give "+60" and fail.
    EXPECT_EQ(shown, data().DiamondCount ? "+" + std::to_string(data().DiamondCount) : "$ " + data().PaypalCount);
    EXPECT_TRUE(data().OwedRewards.empty());
}

TEST_F(FeaturesTest, ABoxTakesNoSecondTapAndIsRefilledWhenReopenedAsItCloses) {
    Boot("{}", R"({"LocalServices": {"mediaSource": "googleadwords_int"}})");
    Open(UIID::TreasureBoxPanel);
    const std::string shown = TextOf(UIID::TreasureBoxPanel, "m_RewardTex");
    const Node& get = Target(UIID::TreasureBoxPanel, "m_GetBtn");
    // Calls the handler twice with no frame in between, closer together than scripted taps could
    // come.
    get.GetComponent<Button>()->onClick();
    get.GetComponent<Button>()->onClick();
    Open(UIID::TreasureBoxPanel);
    UIMgr::S()->ClosePanelAsUIID(UIID::PopRewardPanel);
    EXPECT_THAT(shown, testing::EndsWith("+" + std::to_string(data().DiamondCount)));
    // The two calls above use up one box together, as the single tap further down does when it
    // takes the count from 19 to 18.
    EXPECT_EQ(data().TreasureBoxCount, 19);

    Do("wait 0.5\n tap TreasureBoxPanel m_GetBtn\n ad finish\n until PopRewardPanel");
    EXPECT_EQ(data().TreasureBoxCount, 18);
}

TEST_F(FeaturesTest, TheFirstPhonePieceCanBeDrawnEarlyAndLate) {
    Boot();
    Open(UIID::PhonePanel);
    EXPECT_EQ(TextOf(UIID::PhonePanel, "Piece0/Number"), "1");
    // Calling the handler directly keeps the rigged draw next to its use, with no frames run in
    // between.
    const auto& gain = Target(UIID::PhonePanel, "m_GainBtn").GetComponent<Button>()->onClick;
    RigDraw(36, 0);
    gain();
    EXPECT_EQ(data().phoneList[0], 1);
    EXPECT_FALSE(Target(UIID::PhonePanel, "Piece0/Cover").activeSelf());

    // Draws piece 0 again at a later click count. The piece's own count rises to 2, but the
    // progress stays at 1/36, because a duplicate fills no new place.
    data().ClickPhoneCount = 10;
    RigDraw(36, 0);
    gain();
    EXPECT_EQ(data().phoneList[0], 2);
    EXPECT_EQ(TextOf(UIID::PhonePanel, "m_ProgressTex"), "1/36");

    // Adds the other 35 pieces to the save data, so the redeem button meets a full set.
    for (int piece = 1; piece < 36; ++piece) data().AddProgressPhone(piece);
    Do("wait 6\n tap PhonePanel m_RedeemBtn\n wait 0.3\n expect /toast has \"complete\"");
}

TEST_F(FeaturesTest, ThePhoneTipLeadsToThePuzzle) {
    Boot(R"({"progressPhone": 9})");
    Open(UIID::PhoneRewardTipPanel);
    EXPECT_EQ(TextOf(UIID::PhoneRewardTipPanel, "m_SliderTex"), "9/36");
    // The test never opens PhonePanel itself, so the last tap can only work if the tip's button
    // has led there.
    Do("tap PhoneRewardTipPanel m_OkBtn\n until-closed PhoneRewardTipPanel\n tap PhonePanel m_GainBtn");
}

TEST_F(FeaturesTest, OnlyFiveStarsAskForAReview) {
    Boot();
    // Taps the stars in the order given, confirms, and returns how many review requests the
    // journal holds. The five-star case comes last so that its request cannot show up in the other
    // counts.
    const auto rate = [this](std::initializer_list<int> stars) {
        Open(UIID::RatePanel);
        for (const int star : stars) Do("tap RatePanel Star" + std::to_string(star));
        Do("tap RatePanel m_OkBtn\n until-closed RatePanel\n wait 1");
        return Testing::Recorded("store", "review").size();
    };
    EXPECT_EQ(rate({}), 0u);
    // The last star tapped is the rating: 5 and then 4 counts as 4, and no review is asked for.
    EXPECT_EQ(rate({5, 4}), 0u);
    EXPECT_EQ(rate({5}), 1u);
}

TEST_F(FeaturesTest, APopupThatIsClosingTakesNoMoreTaps) {
    Boot();
    Open(UIID::SettingPanel);
    // Taken while the panel is open, so the later touches can land on the same spot as it closes.
    const Vec2 music = ScreenCenter(Target(UIID::SettingPanel, "m_MusicBtn"));
    m_Player.Touch(music);
    EXPECT_FALSE(AudioMgr::S()->isMusicEnable());
    Do("tap SettingPanel m_BtnClose");
    // An odd number of touches matters: if all three got through, the music would go off, on, off
    // and end on. Two would cancel out and hide the failure.
    for (int touch = 0; touch < 3; ++touch) m_Player.Touch(music);
    Do("until-closed SettingPanel");
    EXPECT_FALSE(AudioMgr::S()->isMusicEnable());
}

}  // namespace
}  // namespace Tallowin::Game
