#include <cmath>
#include <map>

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/render/atlas/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "game/boot_and_arena/arena/ball_base.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/launch/launch.h"
#include "game/uiid.h"
#include "resources/audio/audio_mgr.h"
#include "resources/audio/audio_unit.h"
#include "sdk/attribution/install_referrer.h"
#include "support/game/game_test.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;

constexpr char kOrganic[] = R"({"LocalServices": {"install": "organic"}})";

/// The 2048 lies across the game-over line, under a 1024 and a 512, so that the game ends as soon as it starts.
constexpr char kFullJar[] = R"({"ScoreCount": 2375, "maxLevel": 11, "lstBall": [
    {"level": 11, "posVec": "0,-2.51,0"}, {"level": 10, "posVec": "0,-0.467,0"}, {"level": 9, "posVec": "0,1.342,0"},
    {"level": 1, "posVec": "-2.35,-3.37,0"}, {"level": 2, "posVec": "2.3,-3.31,0"},
    {"level": 3, "posVec": "-1.7,-3.25,0"}, {"level": 4, "posVec": "1.5,-3.18,0"}]})";

/// A shown node of `tree`: its text ("" for none) and whether it takes a tap.
struct Line {
    std::string text;
    bool tappable = false;

    bool operator==(const Line&) const = default;
};

class ArenaScreensTest : public Testing::GameTest {
protected:
    std::map<std::string, Line> Tree(std::string_view panel) {
        std::map<std::string, Line> lines;
        const Json answer = Do(fmt::format("tree {}", panel));
        for (const Json& node : answer["nodes"].AsArray()) {
            const Json& text = node["text"];
            lines[node["path"].AsString()] = {text.isNull() ? "" : text.AsString(), node["tappable"].AsBool()};
        }
        return lines;
    }

    static std::string SpriteOf(const Image& image) { return image.sprite() ? image.sprite()->name() : ""; }
};

/// The parameter is whether the game is in English.
class FailPanelTest : public ArenaScreensTest, public testing::WithParamInterface<bool> {
protected:
    FailPanelTest() { m_Options.isEnglish = GetParam(); }
};

TEST_P(FailPanelTest, ShowsTheScoreInDigitsUnderTheLetteredTitleAndOffersBothWaysOnAtOnce) {
    Boot(kFullJar, kOrganic);
    Do("until FailPanel");
    const std::map<std::string, Line> lines = Tree("FailPanel");
    EXPECT_EQ(lines.at("Frame/Content/Score"), (Line{"<sprite=2><sprite=3><sprite=7><sprite=5>"}));
    EXPECT_TRUE(lines.at("Frame/Content/Revive").tappable);
    EXPECT_TRUE(lines.at("Frame/Content/NewGame").tappable);
    EXPECT_FALSE(lines.contains("Frame/Close")) << "the new game is the only way to close it";
    EXPECT_EQ(SpriteOf(*Target(UIID::FailPanel, "m_TitleImg").GetComponent<Image>()),
              GetParam() ? "Yourscoreis_en" : "Yourscoreis_pt");

    const Json state = Do("state");
    EXPECT_EQ(state["panels"].Dump(), R"(["GamingPanel","MaskPanel","FailPanel"])");
    EXPECT_TRUE(state["banner"].AsBool());
    EXPECT_EQ(TextOf(UIID::GamingPanel, "m_ScoreCountText"), "<sprite=2><sprite=3><sprite=7><sprite=5>");
}

INSTANTIATE_TEST_SUITE_P(, FailPanelTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "English" : "Portuguese"; });

struct Score {
    int saved;
    const char* digits;
};

class HudScoreTest : public ArenaScreensTest, public testing::WithParamInterface<Score> {};

TEST_P(HudScoreTest, ShowsTheScoreAsOneDigitSpriteEach) {
    Boot(fmt::format(R"({{"ScoreCount": {}}})", GetParam().saved), kOrganic);
    EXPECT_EQ(Tree("GamingPanel").at("bg/Score/Digits").text, GetParam().digits);
}

INSTANTIATE_TEST_SUITE_P(, HudScoreTest,
                         testing::Values(Score{0, "<sprite=0>"},
                                         Score{2375, "<sprite=2><sprite=3><sprite=7><sprite=5>"},
                                         Score{98640, "<sprite=9><sprite=8><sprite=6><sprite=4><sprite=0>"}),
                         [](const auto& info) { return fmt::format("Saved{}", info.param.saved); });

TEST_F(ArenaScreensTest, EveryBallWearsTheSkinOfItsLevelAndTheScoreFollowsAMerge) {
    Boot(R"({"ScoreCount": 2359, "maxLevel": 11, "lstBall": [
             {"level": 2, "posVec": "-2,-3.3,0"}, {"level": 5, "posVec": "-0.9,-3.1,0"},
             {"level": 7, "posVec": "0.9,-2.9,0"}, {"level": 3, "posVec": "2.2,-3.2,0"},
             {"level": 3, "posVec": "2.2,-2.3,0"}]})",
         kOrganic);
    Do("wait 1");
    std::vector<int> levels;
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
    ASSERT_TRUE(music && music->audioSource());
    EXPECT_EQ(music->audioName(), "MainBgm");
    EXPECT_EQ(music->audioSource()->volume(), 1);
    EXPECT_TRUE(music->audioSource()->loop());
}

TEST_F(ArenaScreensTest, MergesSoundHigherUpToTheFifthAndADropStartsAgainFromTheFirst) {
    Boot("{}", kOrganic);
    Do("drop 0");
    BallBase& ball = *BallMgr::S()->ballsInScene().at(0);
    for (int merge = 1; merge <= 8; ++merge) BallMgr::S()->OnBallMerge(ball);
    RunFrames();
    EXPECT_EQ(Do("state")["sounds"].Dump(),
              R"(["MainBgm","MergeSou_1","MergeSou_2","MergeSou_3","MergeSou_4","MergeSou_5"])");

    Do("wait 1.5\ndrop 1");
    BallMgr::S()->OnBallMerge(ball);
    RunFrames();
    EXPECT_EQ(Do("state")["sounds"].Dump(), R"(["MainBgm","MergeSou_1"])");
}

struct Attribution {
    const char* name;
    bool isKnown;
    /// How long the bar rests at 80 %.
    double restSeconds;
};

class LogoBarTest : public ArenaScreensTest, public testing::WithParamInterface<Attribution> {};

TEST_P(LogoBarTest, FillsInWholePercentsToEightyThenRestsAndEndsFull) {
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
            EXPECT_EQ(percent, std::floor(value(seconds) + 1e-6));
        } else {
            EXPECT_GE(percent, std::floor(value(seconds - 2 * kFrame)));
            EXPECT_LE(percent, std::floor(value(seconds + 2 * kFrame)));
        }
        last = bar->fillAmount();
        RunFrames();
        seconds += kFrame;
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
