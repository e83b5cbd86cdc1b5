/*
 * Builds widgets from JSON, lets simulated time pass and compares scale, rotation, position, alpha
 * or drawn colour with values worked out from the durations. The first tests cover components that
 * animate their own node, the later ones the tween helpers that code calls directly. Many of them
 * interrupt an animation halfway, to show whether it restarts, carries on or stops.
 */
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "support/ui/widget_test.h"
#include "ui/widgets/animation/circle_rotate_anim.h"
#include "ui/widgets/animation/flip_anim.h"
#include "ui/widgets/animation/star_anim.h"
#include "ui/widgets/animation/switch_anim_shader_effect.h"
#include "ui/widgets/animation/tween_behaviour.h"
#include "ui/widgets/tweens/bubble_anim.h"
#include "ui/widgets/tweens/transform_handler.h"
#include "ui/widgets/tweens/tween_extend.h"
#include "ui/widgets/tweens/tween_helper.h"

namespace Dorvi {
namespace {

using Testing::IsAt;
using AnimationWidgets = Testing::WidgetTest;

// A full turn in 4 s is 90 degrees a second, so one second on either side of the switch gives -90
// and then -180; an old rotation still running beside the new one would add a further 90. The
// delay of 1.5 s starts over as well: the node is still on 2 s after it was added, and goes off
// 1.6 s after being switched on again.
TEST_F(AnimationWidgets, SwitchingOnAgainReplacesAnEndlessRotationAndRestartsADelay) {
    Node& node = Add(R"({"components": {"RotateForever": {"m_Duration": 4, "clockwise": false},
                                        "AutoDisableBehaviour": {"m_DelayTime": 1.5}}})");
    RunSeconds(1);
    EXPECT_NEAR(node.localRotation(), -90, 0.1);
    node.SetActive(false);
    node.SetActive(true);
    RunSeconds(1);
    EXPECT_NEAR(node.localRotation(), -180, 0.1);
    EXPECT_TRUE(node.activeSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(node.activeSelf());

    node.GetComponent<Component>()->Destroy();
    RunFrames();
    const float stopped = node.localRotation();
    RunSeconds(0.5);
    EXPECT_EQ(node.localRotation(), stopped);
}

TEST_F(AnimationWidgets, ANodeSwitchesItselfOffOnlyAfterADelayOfItsOwn) {
    for (const auto& [fields, isOffAfterAMinute] :
         {std::pair("{}", false), {R"({"m_DelayTime": 0})", false}, {R"({"m_DelayTime": 30})", true}}) {
        const Node& node = Add(std::string(R"({"components": {"AutoDisableBehaviour": )") + fields + "}}");
        RunSeconds(29.9);
        EXPECT_TRUE(node.activeSelf()) << fields;
        RunSeconds(30);
        EXPECT_NE(node.activeSelf(), isOffAfterAMinute) << fields;
    }
}

// The second tap lands in the middle of the swing and adds no finish of its own: the count is
// still 0 about 5.3 s after the first tap, and 1 two seconds later.
TEST_F(AnimationWidgets, ATouchStartsASwingThatDiesAwayOnce) {
    auto& swing = Add<CircleRotateAnim>(R"({"size": [200, 200], "components": {"Graphic": {},
        "CircleRotateAnim": {"m_Target": ".", "m_RotateSpeed": 90}}})");
    int finishes = 0;
    swing.OnFinish = [&] { ++finishes; };
    Tap(swing.node());
    RunSeconds(1);
    EXPECT_NEAR(swing.node().localRotation(), 35, 1);
    Tap(swing.node());
    RunSeconds(4.3);
    EXPECT_EQ(finishes, 0);
    RunSeconds(2);
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(swing.node().localRotation(), 0, 0.5);
}

// The area starts at x = -50 and is 100 wide, so both its edges lie at a distance of 50. A frame
// moves the cloud 90 / 60 = 1.5, and standing exactly on an edge is counted as an entry. The 600
// frames are ten seconds, while a crossing takes little over one.
TEST_F(AnimationWidgets, ACloudKeepsComingBackIntoItsArea) {
    Node& cloud = Add(R"({"components": {"CloudAnim": {"m_Rect": [-50, 0, 100, 20], "m_SpeedX": 90}}})");
    int entries = 0;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames();
        ASSERT_LE(std::abs(cloud.localPosition().x), 50);
        entries += std::abs(cloud.localPosition().x) == 50;
    }
    EXPECT_GE(entries, 3);
}

// The given second is for each half of the turn: the front narrows to 0 in the first, then the
// back widens in the next, so it is half open at 1.5 s. The second flip starts there, in mid-turn,
// and must still end with the front at full width.
TEST_F(AnimationWidgets, ACardTurnsOverAndBack) {
    auto& card = Add<FlipAnim>(R"({"components": {"FlipAnim": {"m_FrontPage": "A", "m_BackPage": "B"}},
                                   "children": [{"name": "A"}, {"name": "B"}]})");
    const auto widths = [&] { return Vec2{card.node().child(0).localScale().x, card.node().child(1).localScale().x}; };
    card.FlipPage(Ease::Linear, 1);
    RunSeconds(0.5);
    EXPECT_THAT(widths(), IsAt(0.5, 0));
    RunSeconds(1);
    EXPECT_THAT(widths(), IsAt(0, 0.5));
    card.FlipPage();
    RunSeconds(1);
    EXPECT_THAT(widths(), IsAt(1, 0));
}

TEST_F(AnimationWidgets, SiblingsFadeByTheirPlaceAndStarsFlash) {
    constexpr auto kLine = R"({"components": {"Image": {}, "AlphaGradient": {}}})";
    const Image* lines[] = {&Add<Image>(kLine), &Add<Image>(kLine), &Add<Image>(kLine)};
    RunFrames();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(lines[i]->alpha(), 0.4 + 0.2 * i, 1e-5);

    auto& stars = Add<StarAnim>(R"({"components": {"StarAnim": {}}, "children": [{"components": {"Image": {}}}]})");
    const Image& star = *stars.node().GetComponentInChildren<Image>();
    const auto twinkles = [&] {
        return RunUntil([&] { return star.alpha() < 0.05f; }) && RunUntil([&] { return star.alpha() > 0.9f; });
    };
    EXPECT_TRUE(twinkles() && twinkles());
    stars.ShowOnce();
    RunSeconds(3);
    EXPECT_EQ(star.alpha(), 0);
    // The star rests at alpha 0, so the dark half of a twinkle is met at once, and the result is
    // false because the bright half doesn't come.
    EXPECT_FALSE(twinkles());
    stars.ShowLoop();
    EXPECT_TRUE(twinkles() && twinkles());
}

// The middle clears first and the corner last. Closing runs the other way, so red in the very
// middle shows that the wipe has closed completely.
TEST_F(AnimationWidgets, TheWipeOpensFromTheMiddleAndClosesAgain) {
    auto& wipe = Add<SwitchAnimShaderEffect>(
        R"({"anchor": "stretch", "components": {"RawImage": {"color": "#f00"}, "SwitchAnimShaderEffect": {}}})");
    int ends = 0;
    wipe.FadeOut([&] { ++ends; });
    RunSeconds(0.6);
    EXPECT_EQ(HueAt({0, 100}), "");
    EXPECT_EQ(HueAt({0, 300}), "r");
    RunSeconds(0.5);
    EXPECT_EQ(HueAt({355, 635}), "");
    wipe.FadeIn([&] { ++ends; });
    RunSeconds(1.1);
    EXPECT_EQ(HueAt({0, 0}), "r");
    EXPECT_EQ(ends, 2);
}

// With a delay of 1 s, the tween is halfway at 1.5 s: 10 + 50 = 60. StartAnim(0.25f) puts the node
// back at 10 and waits 0.25 s in place of the set delay, so 0.5 s later a quarter of the way is
// done: 10 + 25 = 35. StopAnim then leaves it there.
TEST_F(AnimationWidgets, APositionTweenWaitsReturnsToItsStartAndStops) {
    auto& mover = Add<TweenBehaviour>(R"({"position": [10, 0], "components": {"PositionTweenBehaviour": {
        "m_AutoPlayOnStart": true, "m_IsLocalPosition": true, "m_AutoSyncStartPosition": true, "m_DelayTime": 1,
        "m_AdjustStartPosition": true, "m_EndPosition": [110, 0], "m_Duration": 1}}})");
    RunSeconds(1.5);
    EXPECT_THAT(mover.node().localPosition(), IsAt(60, 0));
    mover.StartAnim(0.25f);
    RunSeconds(0.5);
    mover.StopAnim();
    RunSeconds(1);
    EXPECT_THAT(mover.node().localPosition(), IsAt(35, 0));
}

// Starting from 10 instead of 1 tells factors from plain scales: a pop by a fifth reads 12,
// whereas the 3 given to DoScale is reached as 3 itself. The breath is the one effect here that
// ends away from its start, at 9.
TEST_F(AnimationWidgets, ScaleEffectsAreRelativeToTheScaleAtTheCall) {
    const struct {
        Tween (*play)(Node&);
        double peakAt;
        Vec2 peak;
        float end;
    } cases[] = {
        {[](Node& n) -> Tween { return BubbleAnim::PlayPopAction(n, 1); }, 0.6, {12, 12}, 10},
        {[](Node& n) -> Tween { return BubbleAnim::PlayBubbleAction(n, 2, 4, 1); }, 0.25, {10.0875f, 9.9125f}, 10},
        {[](Node& n) -> Tween { return BubbleAnim::PlayBubbleAction2(n, 1, 0.5f, 1); }, 1.5, {11, 11}, 10},
        {[](Node& n) -> Tween { return BubbleAnim::PlayBreathEffect(n, 1, 1); }, 1.1, {11, 11}, 9},
        {[](Node& n) -> Tween { return TweenHelper::DoScale(n, 3, 1, 2); }, 1.5, {3, 3}, 10},
    };
    for (const auto& [play, peakAt, peak, end] : cases) {
        Node& node = Add(R"({"scale": 10})");
        const Tween tween = play(node);
        RunSeconds(peakAt);
        EXPECT_THAT(node.localScale(), IsAt(peak.x, peak.y));
        // The handle turns false once its tween is over, which spares the table a duration for
        // each effect.
        EXPECT_TRUE(RunUntil([&] { return !tween; }));
        EXPECT_THAT(node.localScale(), IsAt(end, end));
    }
}

// Under the name "pop", b stops a without completing it, so a is missing from the end result.
// Later d completes b at once, while c has a name of its own and runs on undisturbed.
TEST_F(AnimationWidgets, ANamedTweenStopsOrCompletesTheOneBeforeIt) {
    Node& node = Add("{}");
    std::string completed;
    const auto play = [&](char mark, std::string_view name, bool complete) {
        // The mark is captured by value because the completion runs after play has returned.
        const Tween tween = TweenHelper::DoDelay(1).OnComplete([&completed, mark] { completed += mark; });
        BubbleAnim::playTweenToTarget(node, tween, name, complete);
    };
    play('a', "pop", false);
    play('b', "pop", false);
    play('c', "other", true);
    play('d', "pop", true);
    EXPECT_EQ(completed, "b");
    RunSeconds(1.1);
    EXPECT_EQ(completed, "bcd");
}

// An empty text starts no tween and leaves the label alone. The four characters of "ação" take six
// bytes in UTF-8, so a cut by bytes would split the ç or the ã; here one whole character is added
// each 0.25 s.
TEST_F(AnimationWidgets, TheTypewriterCutsAtWholeCharacters) {
    auto& label = Add<Text>(R"({"components": {"Text": {"text": "old"}}})");
    EXPECT_FALSE(TweenHelper::DoText(&label, "", 1));
    EXPECT_EQ(label.text(), "old");
    TweenHelper::DoText(&label, "ação", 0.25f);
    for (const auto* typed : {"", "a", "aç", "açã", "ação"}) {
        EXPECT_EQ(label.text(), typed);
        RunSeconds(0.25);
    }
}

TEST_F(AnimationWidgets, ASpriteShowsThenReportsAndAHandlerSpinsPastAFullTurn) {
    auto& image = Add<Image>(R"({"scale": 0, "components": {"Image": {}}})");
    bool won = false;
    TweenHelper::DoSpriteScale(
        &image, [&](bool win) { won = win; }, true);
    TransformHandler handler(image.node());
    // 900 degrees in 5 s is 180 a second, so 2.5 s gives 450, which must not be wrapped to 90. By
    // then the sprite has grown to full scale, and its callback waits until it has shrunk again.
    TweenExtend::DoCustomRotate(handler, 900, 5);
    RunSeconds(2.5);
    EXPECT_NEAR(image.node().localRotation(), 450, 0.1);
    EXPECT_EQ(image.node().localScale().x, 1);
    EXPECT_FALSE(won);
    RunSeconds(1.2);
    EXPECT_EQ(image.node().localScale().x, 0);
    EXPECT_TRUE(won);
}

}  // namespace
}  // namespace Dorvi
