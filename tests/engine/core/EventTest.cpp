#include <gtest/gtest.h>

#include "engine/core/Event.h"

using eng::Event;

TEST(Event, SubscriptionOrderRemovalByOwnerAndChangesDuringInvoke) {
    Event<int> event;
    std::vector<std::string> calls;
    int ownerA = 0, ownerB = 0;
    event.Add(&ownerA, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Add(&ownerB, [&](int v) {
        calls.push_back("b" + std::to_string(v));
        event.Remove(&ownerA);                              // removal during invoke is safe
        event.Add(&ownerA, [&](int) { calls.push_back("late"); });  // joins the next invoke
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
    calls.clear();
    event.Remove(&ownerB);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
    EXPECT_EQ(event.size(), 1u);
}

TEST(Event, ACallbackMayRemoveItselfAndAddOthersWhileItRuns) {
    Event<> event;
    int owner = 0;
    std::string seen;
    // The capture makes the closure own heap memory, so a closure destroyed mid-call would show.
    const std::string name = "a callback whose closure owns a string long enough to live on the heap";
    event.Add(&owner, [&, name] {
        event.Remove(&owner);
        for (int i = 0; i < 16; ++i) event.Add([] {});  // would reallocate the list under it
        seen = name;
    });
    event.Invoke();
    EXPECT_EQ(seen, name);
    EXPECT_EQ(event.size(), 16u);
}
