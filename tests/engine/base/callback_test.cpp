/*
 * Exercises references, callbacks, events and argument lists at the moments when an object, an
 * owner or the callable itself goes away. Counter is the shared target: its running total shows
 * which calls arrived. The tests need no engine fixture, since they create and destroy their
 * objects directly.
 */
#include <optional>

#include <gmock/gmock.h>

#include "engine/base/event.h"
#include "engine/base/value.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two methods of one signature let the comparison test tell callbacks apart by method as well as
// by object.
struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Ref, StaysNullWhenItsSlotIsUsedAgain) {
    std::optional<Counter> first(std::in_place);
    const Ref<Counter> ref = *first;
    first.reset();
    Counter second;
    // Without the reused slot the test would prove nothing; the reference must tell the two
    // objects apart by more than the slot.
    ASSERT_EQ(second.id().slot, ref.id().slot);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->Add(1), std::logic_error);
}

TEST(Callback, ComparesByObjectAndMethodAndEndsWithItsOwner) {
    using Listener = Callback<void(int)>;
    Counter a;
    Counter b;
    EXPECT_TRUE(Listener(&a, &Counter::Add) == Listener(&a, &Counter::Add));
    EXPECT_FALSE(Listener(&a, &Counter::Add) == Listener(&b, &Counter::Add));
    EXPECT_FALSE(Listener(&a, &Counter::Add) == Listener(&a, &Counter::Subtract));

    Lifetime round;
    const Listener early{&round, [&](int amount) { a.Add(amount); }};
    early(1);
    round.End();
    // Bound after End, so it belongs to the next span of the same Lifetime and still works: 1 +
    // 100 = 101, with the 10 dropped.
    const Listener late{&round, [&](int amount) { a.Add(amount); }};
    early(10);
    late(100);
    EXPECT_EQ(a.total, 101);
}

TEST(Callback, SurvivesBeingOverwrittenByItsOwnCall) {
    std::string seen;
    Action action;
    // The call overwrites its own callable and then reads a capture, so the callable must outlive
    // the assignment. 100 characters exceed the usual small-string buffer, which puts the text on
    // the heap.
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Event, ToleratesChangesWhileItFires) {
    Counter removed;
    Counter added;
    auto event = std::make_unique<Event<int>>();
    event->Add([&](int amount) {
        event->Remove(&removed, &Counter::Add);
        // A listener added during a firing waits for the next one, so added misses the 1 and gets
        // the 10.
        if (amount == 1) event->Add(&added, &Counter::Add);
        // Has to stay last, as the event is gone afterwards; added is not reached with 100.
        if (amount == 100) event.reset();
    });
    event->Add(&removed, &Counter::Add);
    for (const int amount : {1, 10, 100}) (*event)(amount);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 10);
}

TEST(Args, NameBothTypesOfAMismatchAndForgetDeadObjects) {
    auto counter = std::make_unique<Counter>();
    const Args args{3, "three", counter.get(), 0.1f};
    EXPECT_EQ(args[0].As<float>(), 3);
    EXPECT_EQ(args[3].ToString(), "0.1");
    EXPECT_THAT([&] { args[1].As<int>(); }, ThrowsMessage<std::exception>(AllOf(HasSubstr("int"), HasSubstr("text"))));
    EXPECT_THAT([&] { args[2].As<Lifetime*>(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("Lifetime"), HasSubstr("Counter"))));
    EXPECT_THROW(args[4], std::out_of_range);
    // The same request gives the pointer while the counter lives and null after its end, without
    // throwing.
    EXPECT_EQ(args[2].As<Counter*>(), counter.get());
    counter.reset();
    EXPECT_EQ(args[2].As<Counter*>(), nullptr);
}

}  // namespace
}  // namespace Engine
