/*
 * Runs tweens and sequences for a counted number of frames, 60 to the second, and compares the
 * target's position, rotation or scale with values worked out by hand. The fixture supplies one
 * target node and a counter that tests attach as a callback, so a test can tell a normal end from
 * a silent one. Tween handles turn false once their tween has ended. The easing curves are checked
 * directly, without running frames.
 */
#include "engine/animation/tweens.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

constexpr float kNear = 1e-3f;

class TweenTest : public Testing::EngineTest {
protected:
    float x() const { return m_Node.localPosition().x; }

    Node& m_Node = Node::Create("Target");
    int m_Calls = 0;
    // Copies of this action hold the fixture pointer, so they all add to the same m_Calls.
    Action m_Count = [this] { ++m_Calls; };
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    // Values at t = 0.25, for example OutQuad 1 - 0.75² = 0.4375 and InOutCubic 4 * 0.25³ =
    // 0.0625. InBack is negative because it first pulls back below its start.
    const std::pair<Ease, float> kAtAQuarter[] = {
        {Ease::Linear, 0.25f},     {Ease::InSine, 0.0761f},    {Ease::OutQuad, 0.4375f},   {Ease::InOutCubic, 0.0625f},
        {Ease::OutQuart, 0.6836f}, {Ease::OutQuint, 0.7627f},  {Ease::OutExpo, 0.8232f},   {Ease::OutCirc, 0.6614f},
        {Ease::InBack, -0.0641f},  {Ease::OutBounce, 0.4727f}, {Ease::OutElastic, 0.9116f}};
    for (const auto& [ease, expected] : kAtAQuarter) {
        // The elastic value in the table holds for an amplitude of 0.1; the other curves use the
        // default.
        const Easing easing{ease, ease == Ease::OutElastic ? 0.1f : Easing::kDefaultAmplitude};
        EXPECT_NEAR(easing(0.25f), expected, kNear) << EnumNames(ease)[static_cast<int>(ease)];
    }
    // Walks the enum by its names, so a newly named curve is covered too. Sampling just inside the
    // ends shows a jump there even if exactly 0 and 1 were handled apart. The tolerance leaves
    // room for steep curves: OutCirc is already about 0.0014 at 1e-6.
    for (size_t i = 0; i < EnumNames(Ease{}).size(); ++i) {
        const Easing easing{static_cast<Ease>(i)};
        EXPECT_NEAR(easing(1e-6f), 0, 0.01f) << EnumNames(Ease{})[i];
        EXPECT_NEAR(easing(1 - 1e-6f), 1, 0.01f) << EnumNames(Ease{})[i];
    }
}

TEST_F(TweenTest, TakesItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = Tweens::LocalMoveX(m_Node, 0.7f, 0.1f).SetDelay(0.5f).OnComplete(m_Count);
    RunFrames(10);
    // Moved during the delay, so the tween must start from 0.1. At frame 33 it is halfway through
    // its 6 frames: 0.1 + 0.6 / 2 = 0.4; a start read at creation would give 0.35. The y of 5 must
    // survive, as the tween drives x alone.
    m_Node.SetLocalPosition({0.1f, 5});
    RunFrames(23);
    EXPECT_NEAR(x(), 0.4f, kNear);
    // Frame 35 is one short of the end: 30 frames of delay plus 6 of movement.
    RunFrames(2);
    EXPECT_TRUE(tween);
    RunFrames();
    EXPECT_EQ(m_Node.localPosition(), Vec3(0.7f, 5));
    EXPECT_FALSE(tween);
    RunFrames(5);
    EXPECT_EQ(m_Calls, 1);
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
    float value = 0;
    Tweens::LocalMoveX(m_Node, 4, 1).SetLoops(2, LoopType::Yoyo).OnComplete(m_Count);
    Tweens::Number(m_Node, 0, 4, 1, [&](float next) { value = next; }).SetLoops(Tween::kForever);
    // At 1.25 s the yoyo is a quarter of its way back, 4 - 1 = 3, while the restarting loop is a
    // quarter of its way up, at 1. At 2.25 s the yoyo has ended where it began and the endless one
    // reads 1 again.
    RunFrames(75);
    EXPECT_NEAR(x(), 3, kNear);
    EXPECT_NEAR(value, 1, kNear);
    RunFrames(60);
    EXPECT_EQ(x(), 0);
    EXPECT_NEAR(value, 1, kNear);
    EXPECT_EQ(m_Calls, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileGameTimeStands) {
    Time::SetTimeScale(0);
    Tweens::LocalMoveX(m_Node, 1, 0.1f);
    Tweens::LocalMoveY(m_Node, 1, 0.1f).SetUnscaledTime();
    RunFrames(10);
    EXPECT_EQ(m_Node.localPosition(), Vec3(0, 1));
}

TEST_F(TweenTest, SequenceChainsItsPartsAndRepeatsThem) {
    // One round lasts 2 s: x goes to 2 by 0.5 s while the joined y runs to 1 s, the interval lasts
    // until 1.5 s, x reaches 6 at 2 s, and then the callback runs. The interval starts after the
    // longer of the joined parts.
    const Sequence sequence = Tweens::NewSequence(m_Node)
                                  .Append(Tweens::LocalMoveX(m_Node, 2, 0.5f))
                                  .Join(Tweens::LocalMoveY(m_Node, 4, 1))
                                  .AppendInterval(0.5f)
                                  .Append(Tweens::LocalMoveX(m_Node, 6, 0.5f))
                                  .AppendCallback(m_Count);
    sequence.SetLoops(2);
    // 1.75 s is halfway through the second x move, from 2 to 6.
    RunFrames(105);
    EXPECT_NEAR(x(), 4, kNear);
    EXPECT_EQ(m_Calls, 0);
    // 2.25 s is 0.25 s into the second round, which starts again from 0 and not from (6, 4).
    RunFrames(30);
    EXPECT_NEAR(x(), 1, kNear);
    EXPECT_NEAR(m_Node.localPosition().y, 1, kNear);
    EXPECT_EQ(m_Calls, 1);
    // Completing jumps to the end of the round and still runs the callback that lay ahead, hence
    // the second call.
    sequence.Complete();
    EXPECT_EQ(m_Node.localPosition(), Vec3(6, 4));
    EXPECT_EQ(m_Calls, 2);
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOwnerOrSequence) {
    Node& doomed = Node::Create("Doomed");
    Node& stopped = Node::Create("Stopped");
    Lifetime round;
    const Tween part = Tweens::Delay(m_Node, 1).OnComplete(m_Count);
    const Sequence sequence = Tweens::NewSequence(m_Node).Append(part);
    Tweens::Scale(doomed, 2, 1).OnComplete(m_Count);
    Tweens::Scale(stopped, 2, 1).OnComplete(m_Count);
    Tweens::LocalMoveX(m_Node, 2, 1).SetOwner(round).OnComplete(m_Count);
    // Half of each 1 s tween. Killing leaves values where they stand, so x stays at 1 and the
    // scale at 1.5.
    RunFrames(30);
    doomed.Destroy();
    Tweens::Kill(stopped);
    round.End();
    sequence.Kill();
    EXPECT_FALSE(part);
    RunFrames(60);
    EXPECT_EQ(m_Calls, 0);
    EXPECT_NEAR(x(), 1, kNear);
    EXPECT_NEAR(stopped.localScale().x, 1.5f, kNear);
}

TEST_F(TweenTest, CallbacksMayDestroyKillStartAndThrow) {
    const Ref<Node> doomed = Node::Create("Doomed");
    Tweens::Scale(*doomed, 2, 1).OnUpdate([&] { doomed->Destroy(); }).OnComplete(m_Count);

    const Sequence sequence = Tweens::NewSequence(m_Node);
    // The callback kills the sequence it is running in and starts 100 tweens, enough to make a
    // growing container move its contents in the middle of an update.
    sequence.Append(Tweens::Delay(m_Node, 0.1f).OnComplete([&] {
        sequence.Kill();
        for (int i = 0; i < 100; ++i) Tweens::LocalMoveX(m_Node, 3, 0.1f);
    }));
    sequence.AppendCallback(m_Count).OnComplete(m_Count);

    ExpectException("broken");
    Tweens::Progress(m_Node, 1, [](float) { throw std::runtime_error("broken"); }).OnComplete(m_Count);
    RunSeconds(2);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(m_Calls, 0);
    EXPECT_EQ(x(), 3);
}

TEST_F(TweenTest, RotationModesChooseTheWay) {
    // Halfway values from a start of -720. Shortest turns -10 degrees to reach 350. FullTurns
    // counts from the equivalent angle 0, so -720 is two whole turns. Relative keeps the start:
    // -720 + 360 / 2 = -540.
    const std::tuple<RotateMode, float, float> kHalfWay[] = {
        {RotateMode::Shortest, 350, -5}, {RotateMode::FullTurns, -720, -360}, {RotateMode::Relative, 360, -540}};
    for (const auto& [mode, angle, expected] : kHalfWay) {
        m_Node.SetLocalRotation(-720);
        const Tween tween = Tweens::LocalRotate(m_Node, {0, 0, angle}, 1, mode);
        RunFrames(30);
        // Shortest reads 355 at this point, the same direction as -5.
        const float offset = mode == RotateMode::Shortest ? 360 : 0;
        EXPECT_NEAR(m_Node.localRotation() - offset, expected, 0.01f);
        // The tween has half a second left and would otherwise turn the node during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, PathPassesItsPointsAtAnEvenSpeed) {
    const Vec3 corner(1, 2);
    // The legs are about 2.2 and 8.2 units long, so giving both the same time would make the
    // strides differ almost fourfold.
    Tweens::Path(m_Node, {corner, {9, 0}}, 2);
    std::vector<float> strides;
    float nearest = 100;
    for (int i = 0; i < 120; ++i) {
        const Vec3 before = m_Node.position();
        RunFrames();
        strides.push_back((m_Node.position() - before).length());
        nearest = std::min(nearest, (m_Node.position() - corner).length());
    }
    EXPECT_EQ(m_Node.position(), Vec3(9, 0));
    // About 10.5 units in 120 frames is 0.087 a frame, so the closest frame can miss the corner by
    // roughly 0.044.
    EXPECT_LT(nearest, 0.05f);
    EXPECT_LT(std::ranges::max(strides) / std::ranges::min(strides), 1.1f);
}

}  // namespace
}  // namespace Engine
