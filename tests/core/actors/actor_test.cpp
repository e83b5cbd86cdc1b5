/*
 * Checks how an actor passes its life cycle on to its components, and how a start process runs its
 * steps over the frames. Parts and steps append a word to the shared s_Calls in each hook they
 * get, and TakeCalls hands that text over and empties it, so an expectation covers what happened
 * since the last one. The fixture's node starts inactive, which lets a test add components and
 * callbacks before SetActive(true) wakes the actor.
 */
#include "core/actors/abstract_module_mgr.h"
#include "core/actors/abstract_start_process.h"
#include "support/engine/engine_test.h"

namespace Dorvi {
namespace {

std::string s_Calls;

std::string TakeCalls() {
    return std::exchange(s_Calls, "");
}

// Notes each hook under its letter and checks that the actor is still set, even in OnComDestroy.
// The word is written before the callback runs, so whatever the callback causes appears after it.
// Note calls then without a check and relies on an unset Callback doing nothing.
template <char Letter, int Order = 100, class Base = AbstractCom>
struct Part : Base {
    int comOrder() const override { return Order; }
    void OnComAwake() override { Note("awake"); }
    void OnComStart() override { Note("start"); }
    void OnComDestroy() override { Note("destroy"); }
    void Note(const std::string& hook) {
        EXPECT_NE(this->actor(), nullptr);
        s_Calls += hook + Letter + " ";
        then(hook);
    }
    Callback<void(const std::string&)> then;
};

template <char Letter, int Order>
struct Ticking : Part<Letter, Order> {
    // The base depends on the template arguments, so Note is found only through this->.
    void OnComUpdate(float) override { this->Note("update"); }
    void OnComLateUpdate(float) override { this->Note("late"); }
};

using Early = Ticking<'E', 200>;
using Late = Ticking<'L', 10>;
using Mono = Part<'M', 100, AbstractMonoModule>;

struct Actor : AbstractModuleMgr {
    void OnActorAwake() override { onAwake(); }
    Action onAwake;
};

struct ActorTest : Testing::EngineTest {
    static Node& InactiveNode() {
        Node& node = Node::Create("Boss");
        node.SetActive(false);
        return node;
    }

    Node& node = InactiveNode();
    Actor& actor = node.AddComponent<Actor>();
};

TEST_F(ActorTest, PassesItsLifeCycleOnLatestFirstAndUpdatesByOrder) {
    node.AddComponent<Mono>();
    actor.onAwake = [&] {
        actor.AddCom<Early>();
        actor.AddCom<Late>();
    };
    node.SetActive(true);
    // Added in the order M, E, L and woken in reverse. Updates go by comOrder instead, the higher
    // first: E with 200 comes before L with 10.
    EXPECT_EQ(TakeCalls(), "awakeL awakeE awakeM ");
    RunFrames();
    EXPECT_EQ(TakeCalls(), "startL startE startM updateE updateL lateE lateL ");

    // The actor has started already, so a newcomer is woken and started at once, without waiting
    // for a frame.
    actor.AddCom<Part<'N'>>();
    EXPECT_EQ(TakeCalls(), "awakeN startN ");
    node.Destroy();
    RunFrames();
    EXPECT_EQ(TakeCalls(), "destroyN destroyL destroyE destroyM ");
}

TEST_F(ActorTest, HooksMayAddAndRemoveComponents) {
    Early* early = actor.AddCom<Early>();
    early->then = [&](const std::string& hook) {
        if (hook == "awake") actor.AddCom<Late>();
        if (hook == "start") actor.AddCom<Part<'N'>>();
        // Also ends the recursion: RemoveCom(early) below notes "destroy", which calls this very
        // callback again.
        if (hook != "update") return;
        actor.RemoveCom<Late>();
        actor.RemoveCom(early);
    };
    node.SetActive(true);
    RunFrames(2);
    // Late is removed during Early's update, before its own turn, so no updateL appears; the
    // second frame adds nothing.
    EXPECT_EQ(TakeCalls(), "awakeE awakeL startL startE awakeN startN updateE destroyL destroyE ");
}

TEST_F(ActorTest, FindsComponentsByClassAndRefusesASecondOfOne) {
    node.SetActive(true);
    Early* first = actor.AddCom<Early>();
    ExpectWarning("Already Add Component:Boss");
    // The refused component is still returned, but without an actor. Lookup by typeid below wants
    // the exact class, while the template form also accepts a base.
    EXPECT_EQ(actor.AddCom<Early>()->actor(), nullptr);
    EXPECT_EQ(actor.GetCom(typeid(Early)), first);
    EXPECT_EQ(actor.GetCom<AbstractCom>(), first);
    EXPECT_EQ(actor.GetCom(typeid(AbstractCom)), nullptr);
}

struct Shop : AbstractModule {};
namespace Other {
// A different type with the same short name. The clash is logged and the component is attached all
// the same, but the name keeps leading to the first Shop, even after that one's RemoveCom.
struct Shop : AbstractModule {};
}  // namespace Other

TEST_F(ActorTest, AModuleKeepsItsNameAndABehaviourGoesWhenRemoved) {
    node.SetActive(true);
    Shop* shop = actor.AddCom<Shop>();
    ExpectError("ModuleMgr Already Add Module:Shop");
    EXPECT_EQ(actor.AddCom<Other::Shop>()->actor(), &actor);
    const Ref<Mono> mono = actor.AddMonoCom<Mono>();

    actor.RemoveCom(shop);
    actor.RemoveCom(mono);
    RunFrames();
    EXPECT_EQ(actor.GetModule("Shop"), shop);
    EXPECT_FALSE(mono);
}

/// Finishes after so many ticks; with none, as it begins.
struct Step : ExecuteNode {
    Step(std::string name, int ticks) : name(std::move(name)), ticks(ticks) {}
    void OnBegin() override {
        s_Calls += "begin" + name + " ";
        // A step of no ticks is finished here but still gets one OnExecute, where the decrement
        // takes ticks to -1 and leaves the finish as it was.
        SetIsFinish(ticks == 0);
    }
    void OnExecute() override {
        s_Calls += "run" + name + " ";
        SetProgress(0.5f);
        if (--ticks == 0) SetIsFinish(true);
    }
    void OnEnd() override { s_Calls += "end" + name + " "; }

    std::string name;
    int ticks;
};

struct Process : AbstractStartProcess {
    void InitExechuteContainer() override {
        Append(std::make_unique<Step>("A", 0));
        Append(std::make_unique<Step>("B", 2));
        Append(std::make_unique<Step>("C", 1));
    }
};

TEST_F(ActorTest, AStartProcessRunsOneStepAFrameAndThenRemovesItself) {
    node.SetActive(true);
    const Ref<Process> process = actor.AddMonoCom<Process>();
    ExecuteNodeContainer& steps = *process->executeContainer();
    std::vector<float> schedule;
    steps.On_ExecuteScheduleEvent.Add([&](float total) { schedule.push_back(total); });
    steps.On_ExecuteContainerBeginEvent.Add([] { s_Calls += "first "; });
    steps.On_ExecuteTipsEvent.Add([](const std::string& tips) { s_Calls += tips + " "; });
    // Reads the process, so it has to be called before the process removes itself.
    process->SetFinishListener([&] { s_Calls += "finish" + std::to_string(int(process->totalSchedule())); });

    for (const char* expected : {"beginA first Default runA endA beginB Default ", "runB ", "runB endB beginC Default ",
                                 "runC endC finish1", ""}) {
        RunFrames();
        EXPECT_EQ(TakeCalls(), expected);
    }
    // Each run reports half a step on top of the finished ones, out of three: (0 + 0.5) / 3 = 1/6,
    // then (1 + 0.5) / 3 = 0.5 for both ticks of B, then (2 + 0.5) / 3 = 5/6.
    EXPECT_THAT(schedule, testing::Pointwise(testing::FloatEq(), {1 / 6.f, 0.5f, 0.5f, 5 / 6.f}));
    EXPECT_FALSE(process);
    EXPECT_EQ(actor.GetCom<Process>(), nullptr);
}

TEST_F(ActorTest, AStepThatFinishesAsATickBeginsItStillRunsInTheNextTick) {
    ExecuteNodeContainer steps;
    steps.Append(std::make_unique<Step>("A", 1));
    steps.Append(std::make_unique<Step>("B", 0));
    steps.Append(std::make_unique<Step>("C", 0));
    steps.Start();
    EXPECT_EQ(TakeCalls(), "beginA ");
    // B is finished as soon as it begins, yet it runs and ends in the following Update, so one
    // call never passes through two steps.
    for (const char* expected : {"runA endA beginB ", "runB endB beginC ", "runC endC ", ""}) {
        steps.Update();
        EXPECT_EQ(TakeCalls(), expected);
    }
    EXPECT_EQ(steps.totalSchedule(), 1);
}

}  // namespace
}  // namespace Dorvi
