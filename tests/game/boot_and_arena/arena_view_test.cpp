// What the arena shows over time, read as `tree arena` tells it: the tools' paths, the effects and the merges.

#include "support/game/arena_view.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/animation/particle_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/screen_space.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "game/boot_and_arena/effects/game_cam_mgr.h"
#include "playtest/commands.h"
#include "playtest/screen_reader.h"
#include "support/game/arena_saves.h"
#include "support/game/game_test.h"

namespace Tallowin::Game {
namespace {

using Testing::ArenaView;

constexpr std::string_view kEffects = ArenaView::kEffects;

class ArenaViewTest : public Testing::GameTest {
protected:
    /// An organic player, whom no reward popup interrupts, with these members of the save record.
    void BootWith(std::string_view members) { Boot(fmt::format("{{{}}}", members), ArenaSaves::kOrganic); }

    ArenaView Look() { return ArenaView(Do("tree arena")); }

    /// From now on `RunTo` counts.
    void StartClock() { m_Frames = 0; }
    /// Runs on until that many seconds have passed since `StartClock`.
    void RunTo(double seconds) {
        const long frame = std::lround(seconds / kFrameSeconds);
        ASSERT_GE(frame, m_Frames) << "the clock runs forwards only";
        RunFrames(static_cast<int>(frame - m_Frames));
        m_Frames = frame;
    }
    double now() const { return static_cast<double>(m_Frames) * kFrameSeconds; }

    static BallMgr& arena() { return *BallMgr::S(); }
    /// Where a point of the space in which the arena places its balls is on the screen.
    static Vec2 InBalls(Vec2 local) { return LocalToScreen(*arena().node().Find("Balls"), local); }
    static Vec2 InWorld(Vec2 world) { return GameCamMgr::S()->gamingCamera().WorldToScreenPoint(world).xy(); }

    /// The seconds that an effect of the effects' node lives by its particles: its longest start delay and then the
    /// longer of its longest life and its longest emission.
    static double LifetimeOf(std::string_view effect) {
        const Node* node = EffectControl::S()->node().Find(effect);
        if (!node) throw std::runtime_error(fmt::format("no effect {}", effect));
        float delay = 0, life = 0, emission = 0;
        for (const ParticleSystem* system : node->GetComponentsInChildren<ParticleSystem>()) {
            delay = std::max(delay, system->startDelay());
            life = std::max(life, system->startLifetime());
            emission = std::max(emission, system->duration());
        }
        return delay + std::max(life, emission);
    }

    long m_Frames = 0;
};

MATCHER_P2(Near, place, pixels, fmt::format("within {} px of ({}, {})", pixels, place.x, place.y)) {
    return std::abs(arg.x - place.x) <= pixels && std::abs(arg.y - place.y) <= pixels;
}

std::vector<Vec2> PlacesOf(const std::vector<ArenaView::Shown>& nodes) {
    std::vector<Vec2> places;
    for (const ArenaView::Shown& node : nodes) places.push_back(node.place);
    std::ranges::sort(places, {}, &Vec2::x);
    return places;
}

std::string Path(std::string_view path, std::string_view rest) {
    return fmt::format("{}/{}", path, rest);
}

// The magnet is put at the hand's place with its bubble, and rises to 1.65 up the balls' space in 0.6 s. There it
// pairs equal balls, first with last, lights both balls of each pair, chains them to it and swaps its bubble for its
// suction. Three seconds later the chains go; every half second after that a pair's first ball flies to the other in
// 0.4 s, and loses its light with its partner on arrival. When the last pair has met, the magnet is gone and a new
// ball is in hand.
TEST_F(ArenaViewTest, TheMagnetRisesHoldsItsPairsAndPullsThemOneAfterAnother) {
    BootWith(R"("lstBall": [{"level": 1, "posVec": "-2.3,-3.37,0"}, {"level": 4, "posVec": "-1.2,-3.18,0"},
        {"level": 1, "posVec": "0,-3.37,0"}, {"level": 1, "posVec": "2.3,-3.37,0"},
        {"level": 4, "posVec": "1.2,-3.18,0"}])");
    RunSeconds(1);
    arena().LoadSuckBall();
    RunFrames();

    const ArenaView held = Look();
    const Vec2 start = held.Find("StartPos")->place;
    ASSERT_TRUE(held.Has(ArenaView::kMagnet));
    EXPECT_THAT(held.Find(ArenaView::kMagnet)->place, Near(start, 0.5f));
    EXPECT_TRUE(held.Has(Path(ArenaView::kMagnet, "Pop/Bubble")));
    EXPECT_FALSE(held.Has(Path(ArenaView::kMagnet, "Pop/Suction")));
    EXPECT_TRUE(held.Has("GuideLine/White")) << "the line shows, in the colour that it had";
    // By x: the 1s at the ends, the 4s, and the 1 in the middle.
    const std::vector<Vec2> balls = PlacesOf(held.balls());
    ASSERT_EQ(balls.size(), 5u) << "the magnet took the place of the ball in hand";

    Do("drop 0");
    StartClock();
    const Vec2 top = InBalls({0, 1.65f});
    const auto magnet = [&](const ArenaView& view) { return view.Find(ArenaView::kMagnet).value().place; };
    EXPECT_FALSE(Look().Has("GuideLine"));

    RunTo(0.3);
    ArenaView view = Look();
    EXPECT_NEAR(magnet(view).x, start.x, 0.5f);
    EXPECT_LT(magnet(view).y, start.y - 20) << "it rises";
    EXPECT_GT(magnet(view).y, top.y + 20) << "it rises for 0.6 s";

    RunTo(0.55);
    view = Look();
    EXPECT_GT(magnet(view).y, top.y + 0.5f);
    EXPECT_TRUE(view.Has(Path(ArenaView::kMagnet, "Pop/Bubble")));
    EXPECT_TRUE(view.Under("Balls/BallPre/VFX_").empty()) << "no pair is picked before the magnet is up";

    RunTo(0.65);
    view = Look();
    EXPECT_THAT(magnet(view), Near(top, 0.5f));
    EXPECT_FALSE(view.Has(Path(ArenaView::kMagnet, "Pop/Bubble")));
    EXPECT_TRUE(view.Has(Path(ArenaView::kMagnet, "Pop/Suction")));
    const std::vector<Vec2> ones = {balls[0], balls[4]}, fours = {balls[1], balls[3]};
    EXPECT_THAT(PlacesOf(view.All("Balls/BallPre/VFX_LightingBall_1")),
                testing::ElementsAre(Near(ones[0], 0.5f), Near(ones[1], 0.5f)));
    EXPECT_THAT(PlacesOf(view.All("Balls/BallPre/VFX_LightingBall_4")),
                testing::ElementsAre(Near(fours[0], 0.5f), Near(fours[1], 0.5f)));
    EXPECT_EQ(view.Count("Balls/BallPre/VFX_magnetLightiingChains_1"), 2);
    EXPECT_EQ(view.Count("Balls/BallPre/VFX_magnetLightiingChains_4"), 2);

    RunTo(3.55);
    view = Look();
    EXPECT_THAT(magnet(view), Near(top, 0.5f)) << "it holds";
    EXPECT_EQ(view.Under("Balls/BallPre/VFX_magnetLightiingChains_").size(), 4u);
    RunTo(3.65);
    view = Look();
    EXPECT_TRUE(view.Under("Balls/BallPre/VFX_magnetLightiingChains_").empty());
    EXPECT_EQ(view.Under("Balls/BallPre/VFX_LightingBall_").size(), 4u * 2) << "each glow and its ring";

    RunTo(4.05);
    EXPECT_EQ(PlacesOf(Look().balls()), PlacesOf(held.balls())) << "nothing is pulled before 0.5 s have passed";
    RunTo(4.3);
    view = Look();
    const auto between = [](float a, float b) { return testing::AllOf(testing::Gt(a + 20), testing::Lt(b - 20)); };
    const auto xs = [](const ArenaView& seen) {
        std::vector<float> all;
        for (const Vec2& place : PlacesOf(seen.balls())) all.push_back(place.x);
        return all;
    };
    EXPECT_THAT(xs(view), testing::Contains(between(ones[0].x, ones[1].x))) << "the first 1 flies to the last";
    EXPECT_THAT(xs(view), testing::Contains(testing::FloatNear(fours[0].x, 0.5f))) << "the first 4 waits";

    RunTo(4.55);
    view = Look();
    EXPECT_TRUE(view.All("Balls/BallPre/VFX_LightingBall_1").empty()) << "the 1s have met";
    EXPECT_EQ(view.Count("Balls/BallPre/VFX_LightingBall_4"), 2);
    RunTo(4.8);
    view = Look();
    EXPECT_THAT(xs(view), testing::Contains(between(fours[0].x, fours[1].x))) << "the first 4 flies to the other";
    EXPECT_THAT(PlacesOf(view.balls()), testing::Contains(Near(ones[1], 10))) << "where the 1s merged";
    EXPECT_THAT(view.All(ArenaView::kBall), testing::Contains(testing::Field(&ArenaView::Shown::sprite, "ball_2")));

    RunTo(4.95);
    view = Look();
    EXPECT_THAT(magnet(view), Near(top, 0.5f));
    EXPECT_EQ(view.Count("Balls/BallPre/VFX_LightingBall_4"), 2);
    RunTo(5.05);
    view = Look();
    EXPECT_FALSE(view.Has(ArenaView::kMagnet));
    EXPECT_TRUE(view.Under("Balls/BallPre/VFX_").empty());
    EXPECT_THAT(PlacesOf(view.balls()), testing::Contains(Near(start, 0.5f))) << "a new ball in hand";
    EXPECT_TRUE(view.Has("GuideLine/White"));

    RunTo(5.5);
    std::vector<std::string> looks;
    for (const ArenaView::Shown& ball : Look().balls()) looks.push_back(ball.sprite.value_or(""));
    std::ranges::sort(looks);
    EXPECT_THAT(looks, testing::IsSupersetOf({"ball_1", "ball_2", "ball_5"}));
    EXPECT_EQ(looks.size(), 4u) << "the 2, the 5, the middle 1 and the hand";
}

// The universal ball waits at the hand's place over the coloured line, follows the aim with it, and falls straight
// down from where it was let go. The first ball that it meets rises a level where it lies, with a merge's burst, and
// the universal ball is gone. The next ball comes 0.5 s after the drop, over the white line.
TEST_F(ArenaViewTest, TheUniversalBallFallsWhereItIsAimedAndRaisesTheBallThatItMeets) {
    BootWith(R"("lstBall": [{"level": 5, "posVec": "-1.5,-3.11,0"}])");
    RunSeconds(1);
    arena().LoadAnyBall();
    RunFrames();
    ArenaView view = Look();
    const Vec2 start = view.Find("StartPos")->place;
    ASSERT_TRUE(view.Has(ArenaView::kUniversal));
    EXPECT_THAT(view.Find(ArenaView::kUniversal)->place, Near(start, 0.5f));
    EXPECT_TRUE(view.Has("GuideLine/Color"));
    EXPECT_FALSE(view.Has("GuideLine/White"));
    const Vec2 lying = view.balls().at(0).place;

    // Aimed, and not yet let go.
    const Vec2 middle = Screen::size() / 2;
    const Vec2 aimed = middle + Vec2{arena().DragToReach(-1.5f), 0};
    Input::PostPointerDown(middle);
    Input::PostPointerMove(aimed);
    RunInput();
    view = Look();
    const float x = InWorld({-1.5f, 0}).x;
    EXPECT_THAT(view.Find(ArenaView::kUniversal)->place, Near(Vec2(x, start.y), 0.5f));
    EXPECT_NEAR(view.Find("GuideLine/Color")->place.x, x, 0.5f) << "the line follows the aim";

    Input::PostPointerUp(aimed);
    RunInput();
    StartClock();
    EXPECT_FALSE(Look().Has("GuideLine"));
    float height = start.y;
    std::optional<ArenaView> met;
    while (!met && now() < 3) {
        RunTo(now() + kFrameSeconds);
        view = Look();
        if (const std::optional<ArenaView::Shown> falling = view.Find(ArenaView::kUniversal)) {
            EXPECT_NEAR(falling->place.x, x, 0.5f) << "at " << now() << " s";
            EXPECT_LE(falling->place.y, height + 0.01f) << "at " << now() << " s";
            height = falling->place.y;
        } else {
            met = view;
        }
        // A spawn that waited for the ball to land would come after it.
        if (std::abs(now() - 0.45) < 1e-3) {
            EXPECT_FALSE(view.Has("GuideLine")) << "no new ball before 0.5 s";
        }
        if (std::abs(now() - 0.55) < 1e-3) {
            EXPECT_TRUE(view.Has("GuideLine/White"));
            EXPECT_FALSE(view.Has("GuideLine/Color"));
            EXPECT_THAT(PlacesOf(view.balls()), testing::Contains(Near(start, 0.5f))) << "the next ball, in hand";
        }
    }
    ASSERT_TRUE(met) << "the universal ball met nothing";
    EXPECT_GT(now(), 0.55) << "it fell the whole way";
    std::optional<ArenaView::Shown> raised;
    for (const ArenaView::Shown& ball : met->balls()) {
        if (std::abs(ball.place.x - lying.x) < 1) raised = ball;
    }
    ASSERT_TRUE(raised) << "the ball that it met stays where it lies";
    EXPECT_THAT(raised->place, Near(lying, 1));
    EXPECT_EQ(raised->sprite, "ball_6");
    EXPECT_THAT(PlacesOf(met->All(fmt::format("{}VFX_CombineNormal_new_6", kEffects))),
                testing::ElementsAre(Near(lying, 1)));
    EXPECT_EQ(met->balls().size(), 2u) << "the raised ball and the one in hand";
}

// Of two equal balls the upper slides into the lower in 0.1 s and is gone; the lower one shows the next level, bursts
// where it lies for as long as its particles last, and turns 0.3 s later.
TEST_F(ArenaViewTest, AMergeSlidesTheUpperBallIntoTheLowerWhereItBurstsAndLaterTurns) {
    BootWith(R"("lstBall": [{"level": 3, "posVec": "0,-3.25,0"}, {"level": 3, "posVec": "0,-2.4,0"}])");
    StartClock();
    std::vector<ArenaView> seen;
    const auto threes = [](const ArenaView& view) {
        std::vector<Vec2> places;
        for (const ArenaView::Shown& ball : view.balls()) {
            if (ball.sprite == "ball_3") places.push_back(ball.place);
        }
        return places;
    };
    while (seen.empty() || threes(seen.back()).size() == 2) {
        ASSERT_LT(now(), 2) << "no merge";
        RunTo(now() + kFrameSeconds);
        seen.push_back(Look());
    }
    const size_t merged = seen.size() - 1;
    ASSERT_GE(merged, 8u) << "the upper ball had to fall first";
    const auto apart = [&](size_t frame) {
        const std::vector<Vec2> pair = threes(seen.at(frame));
        return pair.size() == 2 ? std::abs(pair[1].y - pair[0].y) : -1.0f;
    };
    // Two 3s that touch stand two radii apart: 0.344 units each, drawn at 15/16, 128 pixels a unit.
    const float touching = 2 * 0.344f * 0.9375f * 128;
    EXPECT_GT(apart(merged - 7), 0.9f * touching) << "the slide started before 0.1 s";
    EXPECT_LT(apart(merged - 4), 0.9f * touching) << "the slide was not under way halfway";
    EXPECT_LT(apart(merged - 1), 0.25f * touching) << "the slide did not reach the lower ball";

    const Vec2 lower = std::ranges::min(threes(seen.at(merged - 1)), {}, &Vec2::y);
    const ArenaView& after = seen.at(merged);
    ASSERT_EQ(after.balls().size(), 2u) << "the merged ball and the one in hand";
    const auto grown = std::ranges::min(after.balls(), {}, [](const auto& ball) { return ball.place.y; });
    EXPECT_EQ(grown.sprite, "ball_4");
    EXPECT_NEAR(grown.place.x, lower.x, 0.5f);
    const std::string burst = fmt::format("{}VFX_CombineNormal_new_4", kEffects);
    EXPECT_THAT(PlacesOf(after.All(burst)), testing::ElementsAre(Near(lower, 1))) << "it bursts where the lower lay";

    const double at = now();
    const double life = LifetimeOf("VFX_CombineNormal_new_4");
    const auto turning = [&] {
        const auto pops = Look().All("Balls/BallPre/Pop");
        return std::ranges::any_of(pops, [](const auto& pop) { return pop.animation == "rotate"; });
    };
    RunTo(at + 0.3 - 0.05);
    EXPECT_FALSE(turning()) << "it turned before 0.3 s";
    RunTo(at + 0.3 + 0.05);
    EXPECT_TRUE(turning());
    RunTo(at + life - 0.05);
    EXPECT_TRUE(Look().Has(burst)) << "the burst ended before its particles";
    RunTo(at + life + 0.05);
    EXPECT_FALSE(Look().Has(burst));
}

// A landed ball across the game-over line lights its warning, which pulses for 3 s and then stays lit; at the next
// touch the game ends. A new game empties the arena, puts the line out, and brings a ball to the hand 1 s later.
TEST_F(ArenaViewTest, AGameOverLightsTheLineAndANewGameEmptiesTheArena) {
    BootWith(ArenaSaves::kFullJar);
    const auto isOver = [] { return Playtest::FindPanel("FailPanel") != nullptr; };
    StartClock();
    ASSERT_TRUE(Look().Has("OverWall/Limit"));
    double lit = -1, still = -1, over = -1;
    while (over < 0 && now() < 5) {
        const ArenaView view = Look();
        const std::optional<ArenaView::Shown> warning = view.Find("OverWall/Warning");
        if (warning && lit < 0) lit = now();
        if (warning && warning->animation.empty() && still < 0) still = now();
        if (lit >= 0 && !warning) ADD_FAILURE() << "the warning went out at " << now() << " s";
        if (isOver()) over = now();
        RunTo(now() + kFrameSeconds);
    }
    ASSERT_GE(lit, 0) << "the line never lit";
    EXPECT_LE(lit, 2 * kFrameSeconds) << "the 2048 lies across the line from the start";
    EXPECT_NEAR(still - lit, 3, 1.5 * kFrameSeconds) << "it pulses for 3 s";
    EXPECT_NEAR(over - still, 0, 1.5 * kFrameSeconds) << "then the lying ball ends the game";
    Do("until FailPanel");
    ArenaView view = Look();
    EXPECT_EQ(view.balls().size(), 7u + 1) << "the arena stands still under the popup, hand and all";
    EXPECT_TRUE(view.Has("OverWall/Warning"));

    Do("tap FailPanel m_BtnClose");
    StartClock();
    view = Look();
    EXPECT_TRUE(view.balls().empty());
    EXPECT_FALSE(view.Has("GuideLine"));
    EXPECT_FALSE(view.Has("OverWall/Warning"));
    EXPECT_TRUE(view.Has("OverWall/Limit"));
    RunTo(0.95);
    EXPECT_TRUE(Look().balls().empty()) << "a ball came before 1 s";
    RunTo(1.05);
    view = Look();
    ASSERT_EQ(view.balls().size(), 1u);
    EXPECT_THAT(view.balls()[0].place, Near(view.Find("StartPos")->place, 0.5f));
    EXPECT_EQ(view.balls()[0].sprite, "ball_1") << "the first ball of a new game";
    EXPECT_TRUE(view.Has("GuideLine/White"));
}

// For a player from a paid install, a merge sends a diamond up from the merged ball: it rests 0.3 s where the ball
// is, flies to the HUD's diamonds and bursts there, 0.7 to 1.0 s after the merge. A second merge at once sends none,
// and is the second after the last drop, so its word shows in the middle of the jar until its animation ends.
TEST_F(ArenaViewTest, AChainOfMergesSendsOneDiamondUpAndShowsItsWord) {
    // The two 2s make a 3 that lies on the other 3 at once.
    Boot(R"({"maxLevel": 11, "lstBall": [{"level": 3, "posVec": "0,-3.25,0"}, {"level": 2, "posVec": "0,-2.63,0"},
        {"level": 2, "posVec": "0,-1.8,0"}]})");
    const std::string trail = fmt::format("{}VFX_CollectionTrail_Diamond", kEffects);
    const std::string arrival = fmt::format("{}VFX_CollectionResponse_Diamond", kEffects);
    const std::string word = fmt::format("{}Combo_2", kEffects);
    StartClock();
    ArenaView view = Look();
    while (!view.Has(fmt::format("{}VFX_CombineNormal_new_3", kEffects))) {
        ASSERT_LT(now(), 2) << "no merge";
        RunTo(now() + kFrameSeconds);
        view = Look();
    }
    const Vec2 merged = view.Find(fmt::format("{}VFX_CombineNormal_new_3", kEffects))->place;
    ASSERT_TRUE(view.Has(trail));
    EXPECT_THAT(view.Find(trail)->place, Near(merged, 0.5f)) << "it leaves from the ball, as the screen shows it";
    const Vec2 counter = [&] {
        const Platform::Json hud = Do("tree GamingPanel");
        for (const Platform::Json& node : hud["nodes"].AsArray()) {
            if (node["path"].AsString() == "bg/Top/Diamond/Icon") {
                return Vec2(static_cast<float>(node["x"].AsDouble()), static_cast<float>(node["y"].AsDouble()));
            }
        }
        throw std::runtime_error("the HUD shows no diamonds");
    }();

    StartClock();
    bool worded = false;
    RunTo(0.25);
    view = Look();
    EXPECT_THAT(view.Find(trail).value().place, Near(merged, 0.5f)) << "it rests for 0.3 s";
    while (now() < 0.7 - 2 * kFrameSeconds) {
        EXPECT_EQ(view.Count(trail), 1) << "one diamond flies at " << now() << " s";
        EXPECT_FALSE(view.Has(arrival)) << now() << " s";
        worded = worded || view.Has(word);
        RunTo(now() + kFrameSeconds);
        view = Look();
    }
    EXPECT_THAT(view.Find(trail).value().place, testing::Not(Near(merged, 20))) << "it flies after 0.3 s";
    EXPECT_TRUE(worded) << "the second merge came while the diamond flew";
    RunTo(1.0 + 2 * kFrameSeconds);
    view = Look();
    EXPECT_FALSE(view.Has(trail));
    ASSERT_TRUE(view.Has(arrival));
    EXPECT_THAT(view.Find(arrival)->place, Near(counter, 1)) << "it bursts on the HUD's diamonds";

    const Node& effects = EffectControl::S()->node();
    const std::optional<ArenaView::Shown> shown = view.Find(word);
    ASSERT_TRUE(shown) << "the word is still there";
    EXPECT_EQ(shown->animation, "ComboWordsGE_2048");
    const Vec2 low = LocalToScreen(effects, {-1.7f, -1.8f}), high = LocalToScreen(effects, {1.7f, 0.8f});
    EXPECT_THAT(shown->place.x, testing::AllOf(testing::Ge(low.x), testing::Le(high.x)));
    EXPECT_THAT(shown->place.y, testing::AllOf(testing::Ge(low.y), testing::Le(high.y)));
    for (const ArenaView::Shown& other : view.Under(fmt::format("{}Combo_", kEffects))) {
        EXPECT_TRUE(other.path.starts_with(word)) << "the first merge shows no word: " << other.path;
    }
    EXPECT_TRUE(RunUntil([&] { return !Look().Has(word); }, 3)) << "the word stayed after its animation";
}

// At the start a hand swings over the jar from 2.7 to -1.58 of its space in 1.5 s, easing in, and back, until the
// first touch puts it and its line away for good.
TEST_F(ArenaViewTest, TheHandHintSwingsUntilTheFirstTouch) {
    BootWith(R"("lstBall": [])");
    const Node& hint = *arena().node().Find("Hint");
    const float right = LocalToScreen(hint, {2.7f, 0}).x, left = LocalToScreen(hint, {-1.58f, 0}).x;
    StartClock();
    std::vector<float> xs;
    while (now() < 4.7) {
        xs.push_back(Look().Find("Hint/Hand/Finger").value().place.x);
        RunTo(now() + kFrameSeconds);
    }
    EXPECT_NEAR(xs.front(), right, 1) << "it starts on the right, slowly";
    EXPECT_LE(std::ranges::max(xs), right + 0.01f);
    // It is quickest on the left, where it turns.
    const auto leftmost = [&](size_t from, size_t to) {
        return static_cast<double>(std::min_element(xs.begin() + from, xs.begin() + to) - xs.begin()) * kFrameSeconds;
    };
    const double first = leftmost(0, 150), second = leftmost(150, xs.size());
    EXPECT_NEAR(std::ranges::min(xs), left, 8);
    EXPECT_GT(first, 1.5 - 0.2) << "it reached the left early";
    EXPECT_LE(first, 1.5 + kFrameSeconds);
    EXPECT_NEAR(second - first, 3, 1.5 * kFrameSeconds) << "there and back in 3 s";
    EXPECT_GT(xs[45], (left + right) / 2) << "it eases in: after half its time it has gone less than half the way";

    Do("touch 360 500");
    const ArenaView view = Look();
    EXPECT_FALSE(view.Has("Hint/Hand"));
    EXPECT_FALSE(view.Has("Hint/HoriLine"));
}

TEST_F(ArenaViewTest, TheArenaCannotBeSeenBeforePlayStarts) {
    const Platform::Json answer = Playtest::Execute(m_Player, "tree arena");
    EXPECT_FALSE(answer["ok"].AsBool());
    EXPECT_EQ(answer["error"].AsString(), "play has not started");
}

}  // namespace
}  // namespace Tallowin::Game
