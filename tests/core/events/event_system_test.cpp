/*
 * Checks the event bus, above all what happens when listeners change the registrations in the
 * middle of a send. Three probes each append a letter to the shared calls and then run an action
 * planned by the test, so the string returned by Send shows who was called and in what order. The
 * last test covers the helper that registers on a bus and later withdraws its own listeners.
 */
#include "core/events/event_system.h"

#include "core/events/event_register_helper.h"
#include "support/platform/platform_test.h"

namespace Dorvi {
namespace {

constexpr EngineEventID kKey = EngineEventID::OnPanelUpdate;

struct EventSystemTest : Testing::PlatformTest {
    /// A listener that notes its letter and then does what the test has planned for it.
    struct Probe : Object {
        Probe(std::string& calls, char letter) : calls(calls), letter(letter) {}
        void OnSend(int, const Args&) {
            calls += letter;
            then();
        }
        // Passes the probe as the owner, which ties the listener to the probe's lifetime.
        operator OnEvent() { return {this, &Probe::OnSend}; }

        std::string& calls;
        char letter;
        Action then;
    };

    // Starts from an empty record. If a listener throws, nothing is returned, and the test has to
    // read calls itself.
    std::string Send() {
        calls.clear();
        bus.Send(kKey);
        return calls;
    }

    void RegisterAll() {
        for (Probe* probe : {&a, &b, &c}) bus.Register(kKey, *probe);
    }

    EventSystem bus;
    std::string calls;
    Probe a{calls, 'a'}, b{calls, 'b'}, c{calls, 'c'};
};

TEST_F(EventSystemTest, EnumerationsAndIntegersShareOneKeySpace) {
    EXPECT_FALSE(bus.Send(kKey));
    const OnEvent listener = [&](int key, const Args& args) { calls = std::to_string(key) + args[1].ToString(); };
    bus.Register(1000001, listener);
    EXPECT_TRUE(bus.Send(kKey, {true, "x"}));
    EXPECT_EQ(calls, "1000001x");

    // Registered under the number 1000001 and removed through the enumerator. The key stays known
    // without listeners, so Send still returns true until OnCacheReset drops it.
    bus.UnRegister(kKey, listener);
    EXPECT_EQ(Send(), "");
    EXPECT_TRUE(bus.Send(kKey));
    bus.OnCacheReset();
    EXPECT_FALSE(bus.Send(kKey));
}

TEST_F(EventSystemTest, AListenerRemovedDuringASendIsNotCalledAndOneAddedIs) {
    RegisterAll();
    Probe d(calls, 'd');
    a.then = [&] {
        bus.UnRegister(kKey, a);
        bus.UnRegister(kKey, b);
    };
    c.then = [&] { bus.Register(kKey, d); };
    // a removes itself and b, so b loses its turn in this very send; d, added by c, still gets
    // one.
    EXPECT_EQ(Send(), "acd");
    c.then = nullptr;
    EXPECT_EQ(Send(), "cd");
}

TEST_F(EventSystemTest, AListenerThatRegistersItselfAgainDoesNotRunForEver) {
    bus.Register(kKey, a);
    a.then = [&] {
        bus.UnRegister(kKey, a);
        bus.Register(kKey, a);
    };
    // Newly added listeners are called in the same send, as d was above, but one that has had its
    // turn must not get another by registering again.
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(Send(), "a");
}

TEST_F(EventSystemTest, SendsNestAndSurviveAnExceptionAndAReset) {
    RegisterAll();
    b.then = [&] {
        // Disarmed first, or the nested send would enter this action again without end. The inner
        // send runs a, b and c, and the outer one then goes on with c: ab, abc, c.
        b.then = nullptr;
        bus.Send(kKey);
    };
    EXPECT_EQ(Send(), "ababcc");

    b.then = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(Send(), std::runtime_error);
    // The exception reaches the sender and c gets no turn. The next send starts at a again, so the
    // broken one leaves nothing behind.
    EXPECT_EQ(calls, "ab");

    b.then = [&] { bus.OnCacheReset(); };
    EXPECT_EQ(Send(), "ab");
}

TEST_F(EventSystemTest, AListenerGoesWithItsOwner) {
    auto doomed = std::make_unique<Probe>(calls, 'd');
    bus.Register(kKey, a);
    bus.Register(kKey, *doomed);
    bus.Register(kKey, b);
    // The probe dies during the send, before its turn and without UnRegister. It must be skipped,
    // and b must still be reached.
    a.then = [&] { doomed.reset(); };
    EXPECT_EQ(Send(), "ab");
}

TEST_F(EventSystemTest, TheHelperRemovesOnlyWhatItRegisteredItself) {
    ExpectWarning("Already Register Same Event:OnPanelUpdate");
    bus.Register(kKey, a);
    EventRegisterHelper helper(&bus);
    // Already registered on the bus directly, so the helper warns and does not take it over. Its
    // Reset therefore removes b, leaves a in place and lets go of the bus.
    helper.Register(kKey, a);
    helper.Register(kKey, b);
    EXPECT_EQ(Send(), "ab");

    helper.Reset();
    EXPECT_EQ(Send(), "a");
    EXPECT_EQ(helper.eventSystem(), nullptr);
}

}  // namespace
}  // namespace Dorvi
