/*
 * Runs state machines over a plain string, to which each hook appends its mark: + for enter, * for
 * execute and - for exit. A test then compares the whole string, which fixes both the hooks that
 * ran and their order. States come either from the factory by id or straight from the test as
 * shared pointers.
 */
#include "core/toolkit/fsm_state_machine.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

enum class Mood { Calm, Angry, Lost };

/// The entity is the record of the hooks that ran.
struct Noting : FSMState<std::string> {
    void Enter(std::string& calls) override { calls += "+" + stateName(); }
    void Execute(std::string& calls, float) override { calls += "*" + stateName(); }
    void Exit(std::string& calls) override { calls += "-" + stateName(); }
};
// Only the type differs, and stateName() turns it into the name that the expected strings contain.
struct Calm : Noting {};
struct Angry : Noting {};

struct FsmTest : Testing::PlatformTest {
    FsmTest() {
        factory->RegisterCreator(Mood::Calm, [] { return std::make_shared<Calm>(); });
        factory->RegisterCreator(Mood::Angry, [] { return std::make_shared<Angry>(); });
        machine.SetStateFactory(factory);
    }

    // Has to precede machine, whose initialiser takes a reference to it.
    std::string calls;
    FSMStateMachine<std::string>::Factory factory = std::make_shared<FSMStateFactory<std::string>>(false);
    FSMStateMachine<std::string> machine{calls};
};

TEST_F(FsmTest, ChangesRevertsAndRunsTheGlobalStateFirst) {
    machine.SetCurrentStateByID(Mood::Calm);
    // Setting the current state again runs no hook and only logs the message, so +Calm appears
    // once.
    machine.SetCurrentStateByID(Mood::Calm);
    EXPECT_EQ(m_Log.Count("Change To SameState!"), 1);
    machine.SetCurrentStateByID(Mood::Angry);
    // The two states trade places: Calm is entered again and Angry becomes the previous one.
    machine.RevertToPreviousState();
    EXPECT_EQ(std::exchange(calls, ""), "+Calm-Calm+Angry-Angry+Calm");
    EXPECT_EQ(machine.previousState()->stateName(), "Angry");

    machine.SetGlobalStateByID(Mood::Angry);
    // Unlike the current state, a global state that is set again is left and entered anew. In the
    // update that follows it runs before the current one, and the update after SetIsRunning(false)
    // adds nothing.
    machine.SetGlobalStateByID(Mood::Angry);
    machine.UpdateState(0);
    machine.SetIsRunning(false);
    machine.UpdateState(0);
    EXPECT_EQ(calls, "+Angry-Angry+Angry*Angry*Calm");
}

/// Notes each change hook after the states' own hooks.
struct NotingMachine : FSMStateMachine<std::string> {
    // The base receives the parameter, because the member of the same name is not bound until the
    // base has been built.
    explicit NotingMachine(std::string& calls) : FSMStateMachine(calls), calls(calls) {}
    void OnGlobalStateChange() override { calls += " global"; }
    void OnCurrentStateChange() override { calls += " current"; }
    void OnPreviousStateChange() override { calls += " previous"; }
    std::string& calls;
};

TEST_F(FsmTest, EveryChangeTellsOfTheCurrentAndThePreviousState) {
    NotingMachine noting{calls};
    const auto calm = std::make_shared<Calm>();
    const auto angry = std::make_shared<Angry>();
    // The previous-state hook runs on the first change too, when there is no previous state.
    // Setting calm again below adds nothing.
    noting.SetCurrentState(calm);
    EXPECT_EQ(noting.previousState(), nullptr);
    noting.SetCurrentState(calm);
    EXPECT_EQ(std::exchange(calls, ""), "+Calm current previous");

    noting.SetCurrentState(angry);
    noting.SetGlobalState(calm);
    // Null is allowed: angry is left, nothing is entered, and angry becomes the previous state.
    noting.SetCurrentState(nullptr);
    EXPECT_EQ(calls, "-Calm+Angry current previous+Calm global-Angry current previous");
    EXPECT_EQ(noting.previousState(), angry);
}

TEST_F(FsmTest, TheFactoryCachesUnlessForcedAndReportsAnUnknownKey) {
    // A forced state is new and stays out of the cache. The next plain call makes and caches
    // another, which the number 0 finds as well, because Mood::Calm has that value.
    const auto forced = factory->GetState(Mood::Calm, true);
    EXPECT_EQ(factory->GetStateFromCache(Mood::Calm), nullptr);
    EXPECT_NE(factory->GetState(Mood::Calm), forced);
    EXPECT_EQ(factory->GetState(Mood::Calm), factory->GetState(0));

    EXPECT_EQ(FSMStateFactory<std::string>(true).GetState(Mood::Angry), nullptr);
    // Lost has no creator in the fixture, so one request warns twice, for the missing creator and
    // for the missing state.
    ExpectWarning("Not Find State Creator For: Lost");
    ExpectWarning("Not Find State By ID:Lost");
    machine.SetCurrentStateByID(Mood::Lost);
}

}  // namespace
}  // namespace Dorvi
