#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SlotRegistry.h"

namespace {

struct Item {
    std::size_t slot = eng::SlotRegistry<Item, &Item::slot>::NONE;
};
using Items = eng::SlotRegistry<Item, &Item::slot>;

// Every listed item knows where it stands, or the next removal would drop the wrong one.
void ExpectConsistent(std::initializer_list<const Item*> expected) {
    const auto& list = Items::items();
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->slot, i);
    for (const Item* item : expected) EXPECT_NE(std::find(list.begin(), list.end(), item), list.end());
}

}  // namespace

TEST(SlotRegistry, JoinsOnceAndLeavesFromAnyPlaceKeepingTheOthers) {
    Item a, b, c, d;
    for (Item* item : {&a, &b, &c, &d, &b}) Items::Add(item);  // a second join is no second entry
    ExpectConsistent({&a, &b, &c, &d});
    Items::Remove(&b);  // from the middle: the last one takes its place
    ExpectConsistent({&a, &c, &d});
    Items::Remove(&b);  // not listed: nothing happens
    Items::Remove(&d);  // the last one itself
    ExpectConsistent({&a, &c});
    EXPECT_EQ(d.slot, Items::NONE);
    Items::Add(&d);
    Items::Remove(&a);
    Items::Remove(&c);
    ExpectConsistent({&d});
    Items::Remove(&d);
    EXPECT_TRUE(Items::items().empty());
}
