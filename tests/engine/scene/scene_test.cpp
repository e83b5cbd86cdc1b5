/*
 * Checks the order of component hooks, the geometry of nodes and the life of coroutines. Probes
 * and routines append to one shared trace, which a test takes and empties between steps, so each
 * comparison covers what ran since the last one. The fixture builds a parent and a child with a
 * probe each and leaves the parent inactive, so the hooks wait for the test to activate it.
 */
#include "engine/scene/time.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

std::string s_Trace;

std::string TakeTrace() {
    return std::exchange(s_Trace, "");
}

struct Probe : Component {
    void Note(const std::string& hook) {
        s_Trace += node().name() + "." + hook + " ";
        // Called after the name is recorded, so a hook that throws still shows in the trace.
        onHook(hook);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool) override { Note("pause"); }
    void OnApplicationQuit() override { Note("quit"); }

    Callback<void(const std::string&)> onHook;
};

class SceneTest : public Testing::EngineTest {
protected:
    SceneTest() {
        // Must come before the probes are added, or their create and enable hooks would run inside
        // the constructor.
        m_A.SetActive(false);
        m_ProbeA = m_A.AddComponent<Probe>();
        m_ProbeB = m_B.AddComponent<Probe>();
    }

    Node& m_A = Node::Create("A");
    // Takes the address of the node above, so the two must stay declared in this order.
    Node& m_B = Node::Create("B", &m_A);
    Ref<Probe> m_ProbeA;
    Ref<Probe> m_ProbeB;
};

TEST_F(SceneTest, HooksRunInOrderFromFirstActivationToDestruction) {
    RunFrames();
    EXPECT_EQ(TakeTrace(), "");
    m_A.SetActive(true);
    // Creation goes from child to parent, enabling from parent to child; start waits for the next
    // frame.
    EXPECT_EQ(TakeTrace(), "B.create A.create A.enable B.enable ");
    RunFrames();
    EXPECT_EQ(TakeTrace(), "A.start B.start A.update B.update A.late B.late ");

    m_B.SetActive(false);
    m_Runtime.SetPaused(true);
    RunFrames();
    m_B.SetActive(true);
    // The inactive child hears nothing of the pause, and the parent still updates while paused.
    // Enabling a second time brings no second create.
    EXPECT_EQ(TakeTrace(), "B.disable A.pause A.update A.late B.enable ");

    m_A.Destroy();
    // Destroying the parent marks the child at once, but the reference can still be followed until
    // the frame has run.
    EXPECT_TRUE(m_ProbeB->isDestroyed());
    RunFrames();
    EXPECT_EQ(TakeTrace(), "A.disable B.disable A.destroy B.destroy ");
    EXPECT_FALSE(m_ProbeB);
    EXPECT_EQ(Scene::nodeCount(), 0u);
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    ExpectException("broken");
    m_ProbeA->onHook = [](const std::string& hook) {
        if (hook == "update") throw std::runtime_error("broken");
    };
    m_A.SetActive(true);
    RunFrames();
    EXPECT_THAT(TakeTrace(), testing::EndsWith("A.update B.update A.late B.late "));
}

TEST_F(SceneTest, ADestroyHookCanMoveAChildToSafety) {
    m_ProbeA->onHook = [this](const std::string& hook) {
        // The parent's destroy hook runs before the child's, which leaves time to detach the
        // child.
        if (hook == "destroy") m_B.SetParent(nullptr);
    };
    m_A.SetActive(true);
    m_A.Destroy();
    RunFrames();
    ASSERT_TRUE(m_ProbeB);
    TakeTrace();
    RunFrames();
    // The child had not started before the parent was destroyed, so its start comes now, once.
    EXPECT_EQ(TakeTrace(), "B.start B.update B.late ");
}

TEST_F(SceneTest, GeometryFollowsAnchorsAndSurvivesAChangeOfParent) {
    m_A.SetSizeDelta({200, 100});
    m_B.SetAnchors({0, 1}, {1, 1});
    m_B.SetOffsets({10, -30}, {-10, 0});
    // The parent spans -100 to 100 by -50 to 50. Anchored to its top edge, the child runs from
    // -100 + 10 to 100 - 10 across and from 50 - 30 to 50 upwards.
    EXPECT_EQ(m_B.worldBounds(), (Rect{-90, 20, 180, 30}));
    m_A.SetSizeDelta({400, 200});
    EXPECT_EQ(m_B.worldBounds(), (Rect{-190, 70, 380, 30}));

    Node& turned = Node::Create("Turned");
    turned.SetLocalPosition({5, 5});
    turned.SetLocalRotation(90);
    turned.SetLocalScale(Vec3::All(2));
    m_B.SetParent(&turned, Node::Keep::World);
    // The child's centre is at (0, 85), which is (-5, 80) from the new parent. Turned back by 90
    // degrees that is (80, 5), and halved for the scale (40, 2.5).
    EXPECT_NEAR(m_B.localPosition().x, 40, 1e-3);
    EXPECT_NEAR(m_B.position().y, 85, 1e-3);
    EXPECT_EQ(m_B.worldScale(), Vec3::All(1));
    // The child now hangs under this node, so the call would close a cycle.
    EXPECT_THROW(turned.SetParent(&m_B), std::invalid_argument);
}

Routine Inner(bool fails) {
    co_await WaitSeconds(0.5f);
    if (fails) throw std::runtime_error("inner failure");
    s_Trace += "inner ";
}

Routine Outer(bool fails) {
    s_Trace += "begin ";
    co_await Inner(fails);
    co_await NextFrame();
    s_Trace += "end ";
}

Routine DestroyOwnNode(Ref<Node> node) {
    // Held in the coroutine's frame with its characters on the heap, so appending it after Destroy
    // shows that the frame outlives the node up to the next wait.
    const std::string word = "a word too long to lie inside the string itself ";
    co_await NextFrame();
    node->SetActive(false);
    node->Destroy();
    s_Trace += word;
    co_await NextFrame();
    s_Trace += "resumed ";
}

TEST_F(SceneTest, RoutinesNestWaitInGameTimeAndReportFailures) {
    ExpectException("inner failure");
    auto& host = Node::Create("Host").AddComponent<Component>();
    Time::SetTimeScale(0.5f);
    host.StartRoutine(Outer(false));
    host.StartRoutine(Outer(true));
    // Stopped at once, yet its "begin" is in the trace: starting a routine runs it up to its first
    // wait.
    host.StopRoutine(host.StartRoutine(Outer(false)));
    // At half speed the wait of 0.5 takes one real second: 0.9 falls short of it and 1.1 in total
    // passes it.
    RunSeconds(0.9);
    EXPECT_EQ(TakeTrace(), "begin begin begin ");
    RunSeconds(0.2);
    EXPECT_EQ(TakeTrace(), "inner end ");
}

TEST_F(SceneTest, ARoutineMayDestroyItsOwnNode) {
    const Ref<Node> node = Node::Create("Host");
    node->AddComponent<Component>().StartRoutine(DestroyOwnNode(node));
    RunFrames(3);
    EXPECT_THAT(TakeTrace(), testing::EndsWith("itself "));
    EXPECT_FALSE(node);
}

}  // namespace
}  // namespace Engine
