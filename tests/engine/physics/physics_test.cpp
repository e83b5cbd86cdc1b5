/*
 * Drops balls into a walled box and checks resting places, contact reports, forces and
 * repeatability. The fixture builds the box before each test, Ball adds dynamic circles, and Probe
 * components count contacts by phase and can react to them. Physics advances with the frames the
 * tests run, 60 to the second, so the expected falls can be computed step by step. Several tests
 * let bodies fall asleep first, because contacts and changes must still reach them then.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

// Tolerance for resting heights, since touching shapes settle with a slight gap or overlap.
constexpr float kSkin = 0.03f;

class Probe final : public Component, public ContactListener {
public:
    void OnContact(const Contact& contact) override {
        // Counted before react runs, because react may destroy the node that owns this probe;
        // nothing here touches the probe afterwards. Tests that just count leave react empty, so
        // calling an empty callback has to do nothing.
        ++counts[static_cast<int>(contact.phase)];
        react(contact);
    }
    int count(ContactPhase phase) const { return counts[static_cast<int>(phase)]; }

    Callback<void(const Contact&)> react;
    std::array<int, 3> counts{};
};

class PhysicsTest : public Testing::EngineTest {
protected:
    /// A floor whose top is at 0, between walls at -2 and 2.
    static constexpr std::string_view kBox = R"({"components": {"BoxCollider2D": {"size": [6, 1], "offset": [0, -0.5]}},
        "children": [{"name": "Left", "position": [-2.5, 10], "components": {"BoxCollider2D": {"size": [1, 20]}}},
                     {"name": "Right", "position": [2.5, 10], "components": {"BoxCollider2D": {"size": [1, 20]}}}]})";

    Node& Ball(Vec2 position) {
        Node& ball = Build(R"({"components": {"Rigidbody2D": {}, "CircleCollider2D": {}}})");
        ball.SetPosition(position);
        return ball;
    }
    static Rigidbody2D& BodyOf(Node& node) { return *node.GetComponent<Rigidbody2D>(); }

    // A Ref, so it turns null when a test unloads the scene.
    Ref<Node> m_Box = Build(kBox);
};

TEST_F(PhysicsTest, ContactsBeginLastThroughSleepAndEnd) {
    Node& ball = Ball({0, 2});
    const Probe& own = ball.AddComponent<Probe>();
    const Probe& floor = m_Box->AddComponent<Probe>();
    RunSeconds(3);
    EXPECT_NEAR(ball.position().y, 0.5f, kSkin);
    EXPECT_FALSE(BodyOf(ball).isAwake());
    const int stays = own.count(ContactPhase::Stay);
    RunFrames(10);
    // The ball is asleep, yet its contact is still reported once a frame.
    EXPECT_EQ(own.count(ContactPhase::Stay), stays + 10);

    // Teleporting wakes the ball and ends the contact. Ten frames are too few to land again from
    // height 5, so there is one End and no second Begin.
    ball.SetPosition({1, 5});
    RunFrames(10);
    EXPECT_THAT(own.counts, testing::ElementsAre(1, stays + 10, 1));
    EXPECT_EQ(floor.counts, own.counts);
    EXPECT_EQ(ball.position().x, 1);
    EXPECT_LT(ball.position().y, 5);
}

TEST_F(PhysicsTest, ATriggerReportsASleepingBallAndPushesNothing) {
    Node& ball = Ball({0, 3});
    // Spans heights 0.75 to 0.85, across the upper half of a ball resting from 0 to 1. A solid bar
    // would have stopped the ball above it.
    Probe& line =
        Build(R"({"position": [0, 0.8], "components": {"BoxCollider2D": {"size": [4, 0.1], "isTrigger": true}}})")
            .AddComponent<Probe>();
    RunSeconds(3);
    EXPECT_NEAR(ball.position().y, 0.5f, kSkin);
    bool isReported = false;
    // Set after the ball has come to rest, so a report in the next frame must concern a lasting
    // overlap and not its beginning.
    line.react = [&](const Contact& contact) { isReported = contact.isTrigger && &contact.other.node() == &ball; };
    RunFrames();
    EXPECT_TRUE(isReported);
}

TEST_F(PhysicsTest, OnlyASimulatedDynamicBodyFallsAndOnlyInGameTime) {
    Node& ball = Ball({0, 9});
    Rigidbody2D& body = BodyOf(ball);
    const auto fall = [&] {
        const float before = ball.position().y;
        RunFrames(30);
        return before - ball.position().y;
    };
    // Speed is updated before position, so 30 steps fall 9.81 / 3600 * (1 + 2 + ... + 30) = 1.267.
    EXPECT_NEAR(fall(), 1.267f, 0.01f);
    body.SetBodyType(BodyType::Kinematic);
    EXPECT_EQ(fall(), 0);
    body.SetBodyType(BodyType::Dynamic);
    body.SetSimulated(false);
    EXPECT_EQ(fall(), 0);
    body.SetSimulated(true);
    Time::SetTimeScale(0.5f);
    // Half speed leaves 15 steps: 9.81 / 3600 * 120 = 0.327. That is a fall from rest, so the
    // earlier speed was not kept.
    EXPECT_NEAR(fall(), 0.327f, 0.01f);
}

TEST_F(PhysicsTest, AGrowingBallKeepsItsMassAndLiftsTheSleeperOnIt) {
    Node& lower = Ball({0, 0.5f});
    Node& upper = Ball({0, 1.5f});
    BodyOf(lower).SetMass(4);
    RunSeconds(2);
    lower.GetComponent<CircleCollider2D>()->SetRadius(1);
    RunSeconds(2);
    // Radius 1 puts the lower centre at 1, and the upper ball, of radius 0.5, sits 1.5 above it.
    // It was resting and has to be woken to get there.
    EXPECT_NEAR(upper.position().y, 2.5f, kSkin);
    BodyOf(lower).AddForce({8, 0}, ForceMode::Impulse);
    // 8 / 4 = 2: the mass set before the growth still counts.
    EXPECT_FLOAT_EQ(BodyOf(lower).velocity().x, 2);
}

TEST_F(PhysicsTest, AListenerMayDestroyOrRecycleEitherSide) {
    const Ref<Node> doomed = Ball({-1, 0.5f});
    int doomedCalls = 0;
    doomed->AddComponent<Probe>().react = [&](const Contact&) {
        ++doomedCalls;
        doomed->Destroy();
    };

    Node& pooled = Ball({1, 0.5f});
    // Overlaps the pooled ball by 0.01, so the two touch from the first step.
    Node& resting = Ball({1, 1.49f});
    Probe& pooledProbe = pooled.AddComponent<Probe>();
    Probe& restingProbe = resting.AddComponent<Probe>();
    int callsAfterRecycling = -1;
    pooledProbe.react = restingProbe.react = [&](const Contact& contact) {
        // Skips contacts without the pooled ball, such as the other one landing on the floor
        // later.
        if (&contact.other.node() != &pooled && &contact.collider.node() != &pooled) return;
        // Starts at -1, so the first call makes it 0 and recycles the ball. A further report of
        // the old contact, to either probe, would raise it above 0.
        if (++callsAfterRecycling > 0) return;
        pooled.SetActive(false);
        pooled.SetPosition({0, 50});
        pooled.SetActive(true);
    };
    RunSeconds(1);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(doomedCalls, 1);
    EXPECT_EQ(callsAfterRecycling, 0);
    EXPECT_NEAR(resting.position().y, 0.5f, kSkin);
    // The floor, two walls and two balls; the destroyed ball has left no body behind.
    EXPECT_EQ(Physics::bodyCount(), 5u);
}

TEST_F(PhysicsTest, TheSameDropsGiveTheSamePileWithinTheWalls) {
    const auto pile = [&] {
        Scene::Unload();
        RunFrames();
        // Starts from a fresh physics world, so nothing left from the previous run can influence
        // the second pile. The frame before it lets the unloaded nodes go first.
        Physics::Shutdown();
        Build(kBox);
        std::vector<Node*> balls;
        for (int i = 0; i < 30; ++i) {
            // Spreads the drops over x from -1.25 to 1.25, for example i = 2 gives 14 % 11 = 3 and
            // so -0.5. The 30 frames let a ball fall about 1.27, more than its diameter, before
            // the next appears at the same height.
            balls.push_back(&Ball({static_cast<float>(i * 7 % 11) / 4 - 1.25f, 15}));
            RunFrames(30);
        }
        RunSeconds(3);
        std::vector<Vec3> poses;
        for (const Node* ball : balls) poses.emplace_back(ball->position().xy(), ball->rotation());
        return poses;
    };
    const std::vector<Vec3> first = pile();
    EXPECT_EQ(pile(), first);
    // Centres of balls with radius 0.5 can reach x = ±1.5 and y = 0.5; the rectangle allows 0.05
    // more.
    for (const Vec3& pose : first) EXPECT_TRUE((Rect{-1.55f, 0.45f, 3.1f, 10}).Contains(pose.xy()));
}

}  // namespace
}  // namespace Engine
