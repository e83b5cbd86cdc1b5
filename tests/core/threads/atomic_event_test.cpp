#include "core/threads/atomic_event.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace Dorvi {
namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(AtomicEvent, ToleratesChangesWhileItFires) {
    Counter removed;
    Counter added;
    Counter kept;
    AtomicEvent<int> event;
    event.Add([&](int amount) {
        // Another callback of the same object and method: equal to the one that was added.
        event.Remove(&removed, &Counter::Add);
        if (amount == 1) event.Add(&added, &Counter::Add);
    });
    event.Add(&removed, &Counter::Add);
    event.Add(&kept, &Counter::Add);
    for (const int amount : {1, 10, 100}) event(amount);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 110);
    EXPECT_EQ(kept.total, 111);
    EXPECT_FALSE(event.Remove(&removed, &Counter::Add));
    EXPECT_TRUE(event.Remove(&kept, &Counter::Add));
}

TEST(AtomicEvent, AListenerAddedWhileItFiresWaitsForTheNextFiring) {
    // However many listeners there are, the list being walked is at some count exactly full, and an addition pushed
    // onto it would move it from under the walk.
    for (int listeners = 1; listeners <= 9; ++listeners) {
        SCOPED_TRACE(testing::Message() << listeners << " listeners");
        AtomicEvent<int> event;
        Counter added;
        std::vector<Counter> counters(listeners);
        event.Add([&](int amount) {
            if (amount == 1) event.Add(&added, &Counter::Add);
        });
        for (int i = 1; i < listeners; ++i) event.Add(&counters[i], &Counter::Add);
        event(1);
        EXPECT_EQ(added.total, 0);
        event(10);
        EXPECT_EQ(added.total, 10);
        for (int i = 1; i < listeners; ++i) EXPECT_EQ(counters[i].total, 11);
    }
}

TEST(AtomicEvent, SkipsAndThenLetsGoOfAListenerWhoseOwnerHasGone) {
    AtomicEvent<> event;
    const auto calls = std::make_shared<int>(0);
    Lifetime owner;
    event.Add(&owner, [calls] { ++*calls; });
    event();
    owner.End();
    event();
    event();
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(calls.use_count(), 1);
}

}  // namespace
}  // namespace Dorvi
