/*
 * Checks what a player sees, hears and feels around the arena: the fail popup, the score, ball
 * skins, sounds, the aiming line, vibration, merge effects and the logo's loading bar. Most tests
 * boot the game from a small JSON save, drive it with text commands passed to Do, and then read
 * the JSON that the state command returns, the panels' texts or the scene's components. The logo
 * test launches the game itself instead, because it follows the bar frame by frame from the moment
 * the panel exists. Time is stepped by frames, so the expected durations are exact to a frame or
 * two.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/atlas/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "game/boot_and_arena/launch/launch.h"
#include "game/uiid.h"
#include "platform/device.h"
#include "resources/audio/audio_mgr.h"
#include "resources/audio/audio_unit.h"
#include "sdk/attribution/install_referrer.h"
#include "support/game/arena_saves.h"
#include "support/game/panel_lines.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;

using ArenaSaves::kOrganic;

class ArenaScreensTest : public Testing::PanelLinesTest {};

class FailPanelTest : public Testing::InLanguages<ArenaScreensTest> {};

// The parameter picks the language, and Language() gives the ending of the title's sprite name.
// The score is drawn with digit sprites in both languages, so its expected text does not vary.
TEST_P(FailPanelTest, ShowsTheScoreInDigitsUnderTheLetteredTitleAndOffersBothWaysOnAtOnce) {
    Boot(fmt::format(R"({{"ScoreCount": 2375, {}}})", ArenaSaves::kFullJar), kOrganic);
    Do("until FailPanel");
    // The new game is the only way to close it.
    ExpectLines("FailPanel", {{"Frame/Content/Score", "<sprite=2><sprite=3><sprite=7><sprite=5>"},
                              Shown("Frame/Banner/Title").WithSprite("Yourscoreis_" + Language()),
                              Hidden("Frame/Close")});
    EXPECT_FALSE(IsTappable("FailPanel", "Frame/Content/Score"));
    EXPECT_TRUE(IsTappable("FailPanel", "Frame/Content/Revive"));
    EXPECT_TRUE(IsTappable("FailPanel", "Frame/Content/NewGame"));

    const Json state = Do("state");
    // The order matters here: the popup comes after the mask, and the mask after the game's own
    // panel.
    EXPECT_EQ(state["panels"].Dump(), R"(["GamingPanel","MaskPanel","FailPanel"])");
    EXPECT_TRUE(state["banner"].AsBool());
    EXPECT_EQ(TextOf(UIID::GamingPanel, "m_ScoreCountText"), "<sprite=2><sprite=3><sprite=7><sprite=5>");

    // The balls that stay on the line end no game while this one is over: the popup opens once.
    Do("wait 4");
    EXPECT_EQ(Do("state")["panels"].Dump(), R"(["GamingPanel","MaskPanel","FailPanel"])");
    // One record of the event means that the end of the game was also reported once, not only
    // shown once.
    EXPECT_EQ(Testing::Recorded("rangers", "game_process").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(, FailPanelTest, testing::Bool(), Testing::LanguageName);

struct Score {
    int saved;
    const char* digits;
};

class HudScoreTest : public ArenaScreensTest, public testing::WithParamInterface<Score> {};

// A score becomes one sprite tag per decimal digit, first digit first. Zero must still give one
// tag instead of an empty text, and 98640 shows that a zero at the end is kept.
TEST_P(HudScoreTest, ShowsTheScoreAsOneDigitSpriteEach) {
    Boot(fmt::format(R"({{"ScoreCount": {}}})", GetParam().saved), kOrganic);
    ExpectLines("GamingPanel", {{"bg/Score/Digits", GetParam().digits}});
}

INSTANTIATE_TEST_SUITE_P(, HudScoreTest,
                         testing::Values(Score{0, "<sprite=0>"},
                                         Score{2375, "<sprite=2><sprite=3><sprite=7><sprite=5>"},
                                         Score{98640, "<sprite=9><sprite=8><sprite=6><sprite=4><sprite=0>"}),
                         [](const auto& info) { return fmt::format("Saved{}", info.param.saved); });

// A ball of level n counts as 2 to the power n. The two balls of level 3 lie above each other at x
// 2.2 and merge into level 4, which adds 16: 2359 + 16 = 2375. The other saved levels differ from
// each other, so nothing else can merge.
TEST_F(ArenaScreensTest, EveryBallWearsTheSkinOfItsLevelAndTheScoreFollowsAMerge) {
    Boot(R"({"ScoreCount": 2359, "maxLevel": 11, "lstBall": [
             {"level": 2, "posVec": "-2,-3.3,0"}, {"level": 5, "posVec": "-0.9,-3.1,0"},
             {"level": 7, "posVec": "0.9,-2.9,0"}, {"level": 3, "posVec": "2.2,-3.2,0"},
             {"level": 3, "posVec": "2.2,-2.3,0"}]})",
         kOrganic);
    Do("wait 1");
    std::vector<int> levels;
    // The search also finds the ball in hand, which is where the level 1 in the expected list
    // comes from.
    for (const BallBase* ball : Scene::FindComponents<BallBase>()) {
        const auto& body = *ball->node().Find("Pop/Body")->GetComponent<SpriteRenderer>();
        EXPECT_EQ(body.sprite()->name(), fmt::format("ball_{}", ball->level()));
        levels.push_back(ball->level());
    }
    std::ranges::sort(levels);
    EXPECT_EQ(levels, (std::vector{1, 2, 4, 5, 7})) << "the two 8s made a 16, and a 1 is in hand";
    EXPECT_EQ(TextOf(UIID::GamingPanel, "m_ScoreCountText"), "<sprite=2><sprite=3><sprite=7><sprite=5>");
}

TEST_F(ArenaScreensTest, TheMusicLoopsAtFullVolume) {
    Boot("{}", kOrganic);
    const std::shared_ptr<AudioUnit> music = AudioUnit::GetAudioUnitByID(AudioMgr::S()->GetBGID());
    // The checks below dereference both pointers, so the test has to stop here if either is
    // missing.
    ASSERT_TRUE(music && music->audioSource());
    EXPECT_EQ(music->audioName(), "MainBgm");
    EXPECT_EQ(music->audioSource()->volume(), 1);
    EXPECT_TRUE(music->audioSource()->loop());
}

TEST_F(ArenaScreensTest, MergesSoundHigherUpToTheFifthAndADropStartsAgainFromTheFirst) {
    Boot("{}", kOrganic);
    Do("drop 0");
    BallBase& ball = *BallMgr::S()->ballsInScene().at(0);
    // The merge handler is called directly, so no real pairs are needed and the ball is only its
    // argument. Eight calls go past the fifth sound, and the list must still end at MergeSou_5.
    for (int merge = 1; merge <= 8; ++merge) BallMgr::S()->OnBallMerge(ball);
    RunFrames();
    EXPECT_EQ(Do("state")["sounds"].Dump(),
              R"(["MainBgm","MergeSou_1","MergeSou_2","MergeSou_3","MergeSou_4","MergeSou_5"])");

    // The wait lets the earlier merge sounds leave the list, and the new drop sets the count back,
    // so the next merge is heard as the first again.
    Do("wait 1.5\ndrop 1");
    BallMgr::S()->OnBallMerge(ball);
    RunFrames();
    EXPECT_EQ(Do("state")["sounds"].Dump(), R"(["MainBgm","MergeSou_1"])");
}

TEST_F(ArenaScreensTest, TheAimingLineShowsWhileABallIsInHandInTheLookOfItsKind) {
    Boot(R"({"UseAnyBallCount": 3, "UseSuckBallCount": 3})", kOrganic);
    Node& arena = BallMgr::S()->node();
    // Which of the line, its white look, its coloured look and the two parts of the first game's hint show.
    const auto shown = [&arena] {
        std::string flags;
        for (const char* path : {"GuideLine", "GuideLine/White", "GuideLine/Color", "Hint/Hand", "Hint/HoriLine"}) {
            // This reads each node's own flag, not whether its parents show. That is why the white
            // look still gives a 1 in "01000" although the line above it is off.
            flags += arena.Find(path)->activeSelf() ? '1' : '0';
        }
        return flags;
    };
    EXPECT_EQ(shown(), "11011");
    Do("drop 1");
    EXPECT_EQ(shown(), "01000") << "the line goes with the ball, and the hint for good";
    // The next ball needs a moment to come to hand, and the line returns with it.
    Do("wait 0.6");
    EXPECT_EQ(shown(), "11000");
    Do("tap GamingPanel m_AnyBallBtn");
    EXPECT_EQ(shown(), "10100");
    Do("drop 0\nwait 0.6");
    EXPECT_EQ(shown(), "11000");
    Do("tap GamingPanel m_SuckBallBtn");
    EXPECT_EQ(shown(), "11000") << "the magnet keeps the look of the ball before it";
    // The same magnet is now taken after the coloured ball, so the coloured look has to stay.
    // Together with the check before, this shows that the magnet sets no look of its own.
    Do("tap GamingPanel m_AnyBallBtn\ntap GamingPanel m_SuckBallBtn");
    EXPECT_EQ(shown(), "10100");
}

TEST_F(ArenaScreensTest, ABallInHandPassesThroughEverythingUntilAnEighthOfASecondAfterItsRelease) {
    Boot("{}", kOrganic);
    // The reference is taken before the drop, since ballInHand() gives null as soon as the ball is
    // released.
    const BallBase& ball = *BallMgr::S()->ballInHand();
    EXPECT_TRUE(ball.circleCollider2D().isTrigger());
    Do("drop 0");
    EXPECT_EQ(BallMgr::S()->ballInHand(), nullptr);
    // The release came a frame before the drop's end.
    RunFrames(4);
    EXPECT_TRUE(ball.circleCollider2D().isTrigger());
    RunFrames(4);
    EXPECT_FALSE(ball.circleCollider2D().isTrigger());
}

TEST_F(ArenaScreensTest, EachMergeBuzzesForFortyMilliseconds) {
    std::vector<std::int64_t> buzzes;
    Platform::Device::SetBackend({.vibrate = [&](std::int64_t milliseconds) { buzzes.push_back(milliseconds); }});
    // A shared_ptr runs its deleter even for a null pointer, so the backend is reset however the
    // test ends. It is declared after the list and so destroyed before it, and the backend never
    // keeps a reference to a dead list.
    const std::shared_ptr<void> restore(nullptr, [](void*) { Platform::Device::SetBackend({}); });
    // 2 + 2 makes a 3, which lands on the other 3.
    Boot(R"({"maxLevel": 11, "lstBall": [{"level": 3, "posVec": "0,-3.25,0"}, {"level": 2, "posVec": "0,-2.63,0"},
                                         {"level": 2, "posVec": "0,-2.0,0"}]})",
         kOrganic);
    Do("wait 1.5");
    // One entry for the merge of the 2s and one for the merge of the 3s that follows from it.
    EXPECT_EQ(buzzes, (std::vector<std::int64_t>{40, 40}));
}

/// The parameter is whether the player came through a paid install.
class MergeEffectsTest : public ArenaScreensTest, public testing::WithParamInterface<bool> {};

TEST_P(MergeEffectsTest, AMergeBurstsInItsLevelAndAPaidOneFliesADiamondToTheHud) {
    Boot(R"({"maxLevel": 4, "lstBall": [{"level": 2, "posVec": "1.5,-3.31,0"}, {"level": 2, "posVec": "1.5,-2.6,0"}]})",
         GetParam() ? "{}" : kOrganic);
    // What has shown under the effects so far, each the first time.
    std::vector<std::string> shown;
    const Node& effects = EffectControl::S()->node();
    // Two seconds are watched frame by frame, because an effect that has ended no longer counts as
    // active and a single look at the end would miss it. The list keeps the order of first
    // appearance, so the diamond's trail has to come before the burst where it lands.
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        for (const auto& child : effects.children()) {
            if (child->activeSelf() && std::ranges::find(shown, child->name()) == shown.end()) {
                shown.push_back(child->name());
            }
        }
    }
    // The number at the end is the level that the merge makes, 2 + 2 giving 3, not the level of
    // the two balls.
    std::vector<std::string> expected = {"VFX_CombineNormal_new_3"};
    if (GetParam()) expected.insert(expected.end(), {"VFX_CollectionTrail_Diamond", "VFX_CollectionResponse_Diamond"});
    EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(, MergeEffectsTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "PaidInstall" : "Organic"; });

struct Attribution {
    const char* name;
    bool isKnown;
    /// How long the bar rests at 80 %.
    double restSeconds;
};

class LogoBarTest : public ArenaScreensTest, public testing::WithParamInterface<Attribution> {};

TEST_P(LogoBarTest, FillsInWholePercentsToEightyRestsAndFillsUpInHalfASecond) {
    // It never calls the listener, so the source of the install stays unknown and the bar has to
    // wait out its full rest.
    struct Silent final : Sdk::InstallReferrer {
        void InitInstallReferer(Listener) override {}
    };
    if (!GetParam().isKnown) Sdk::InstallReferrer::Replace<Silent>();
    Launch(m_Options);
    ASSERT_TRUE(RunUntil([] { return bool(UIMgr::S()->FindPanel(UIID::LogoPanel)); }));
    const Ref bar = Target(UIID::LogoPanel, "m_ImgProgress").GetComponent<Image>();

    constexpr double kFrame = 1.0 / 60;
    const double rest = GetParam().restSeconds;
    // The percent of the bar's value after so many seconds: 80 over 1.5 s, a rest, then the last 20 over 0.5 s.
    const auto value = [rest](double seconds) {
        if (seconds < 1.5) return std::max(0.0, 80 * seconds / 1.5);
        return std::min(100.0, 80 + 20 * std::max(0.0, seconds - 1.5 - rest) / 0.5);
    };

    double seconds = 0;
    float last = 0;
    while (UIMgr::S()->FindPanel(UIID::LogoPanel)) {
        const double percent = std::round(bar->fillAmount() * 100);
        SCOPED_TRACE(fmt::format("{:.3f} s: {}", seconds, bar->fillAmount()));
        EXPECT_NEAR(bar->fillAmount() * 100, percent, 1e-3);
        // Shown in whole percents, cut down: to the frame while the bar starts with the panel, give or take a frame
        // once it waits for what it hears.
        if (seconds < 1.5) {
            // The small addition guards against rounding in the summed frame times: 40 must not
            // turn into 39.9999999 and be cut down to 39.
            EXPECT_EQ(percent, std::floor(value(seconds) + 1e-6));
        } else {
            EXPECT_GE(percent, std::floor(value(seconds - 2 * kFrame)));
            EXPECT_LE(percent, std::floor(value(seconds + 2 * kFrame)));
        }
        // Read before the frame runs, since the panel may be gone after it. The full bar itself is
        // therefore never seen, and the check after the loop asks for 0.97 and not 1.
        last = bar->fillAmount();
        RunFrames();
        seconds += kFrame;
        // Ends the loop if the panel never closes. The longest expected run is 3.5 s.
        ASSERT_LT(seconds, 5);
    }
    // The gameplay starts, and closes the logo, in the frame that fills the bar.
    EXPECT_GE(last, 0.97f);
    EXPECT_NEAR(seconds, 2 + rest, 3 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(, LogoBarTest,
                         testing::Values(Attribution{"KnownInTime", true, 1.0 / 60},
                                         Attribution{"NotKnownInTime", false, 1.5}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tallowin::Game
