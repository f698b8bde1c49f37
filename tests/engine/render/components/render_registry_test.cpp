// The renderer lists: members in the order they joined, through any mix of joining and
// leaving, whether or not the list is read in between.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/components/render_registry.h"

namespace {

// A member carries its slot, as the renderers do.
struct Item : engine::render::RenderRegistryEntry {
  Item(int v = 0) : value(v) {}
  int value;
};
using Registry = engine::render::RenderRegistry<Item>;

std::vector<int> Values(const Registry& registry) {
  std::vector<int> values;
  for (const Item* member : registry.members()) {
    values.push_back(member->value);
  }
  return values;
}

TEST(RenderRegistryTest, LeavingKeepsTheOrderOfTheOthers) {
  Item items[5] = {0, 1, 2, 3, 4};
  Registry registry;
  for (Item& item : items) {
    registry.Add(&item);
  }
  registry.Add(&items[2]);  // already there: no second entry
  registry.Remove(&items[1]);
  registry.Remove(&items[3]);
  registry.Remove(&items[3]);  // already gone: nothing happens
  EXPECT_EQ(Values(registry), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(registry.size(), 3u);
  registry.Add(&items[1]);  // rejoins at the end
  registry.Remove(&items[0]);
  EXPECT_EQ(Values(registry), (std::vector<int>{2, 4, 1}));
  EXPECT_EQ(registry.first()->value, 2);
}

TEST(RenderRegistryTest, LongChurnWithoutReadsKeepsJoiningOrder) {
  // Customers' figures come and go all day in a park nobody draws.
  std::vector<Item> items(50);
  for (int i = 0; i < 50; ++i) {
    items[i].value = i;
  }
  Registry registry;
  std::vector<int> expected;
  for (int round = 0; round < 40; ++round) {
    for (int i = 0; i < 50; ++i) {
      if ((i + round) % 3 == 0) {
        registry.Remove(&items[i]);
        std::erase(expected, i);
      } else if (!std::count(expected.begin(), expected.end(), i)) {
        registry.Add(&items[i]);
        expected.push_back(i);
      }
    }
  }
  EXPECT_EQ(Values(registry), expected);
  EXPECT_EQ(registry.size(), expected.size());
  for (int i : expected) {
    registry.Remove(&items[i]);
  }
  EXPECT_TRUE(registry.members().empty());
  EXPECT_EQ(registry.first(), nullptr);
}

TEST(RenderRegistryTest, ACopyOfAMemberJoinsOnItsOwn) {
  // A figure copied from a shown template starts outside the list, whatever the original.
  Item original{1};
  Registry registry;
  registry.Add(&original);
  Item copy = original;
  copy.value = 2;
  registry.Remove(&copy);  // not there yet: the original stays
  EXPECT_EQ(Values(registry), (std::vector<int>{1}));
  registry.Add(&copy);
  registry.Remove(&original);
  EXPECT_EQ(Values(registry), (std::vector<int>{2}));
}

TEST(RenderRegistryTest, OneMemberInTwoRegistriesInTurn) {
  // Leaving one list and joining another (a renderer in the next loop's pass) keeps both right.
  Item items[3] = {0, 1, 2};
  Registry first;
  Registry second;
  for (Item& item : items) {
    first.Add(&item);
  }
  first.Remove(&items[0]);
  first.Remove(&items[1]);
  second.Add(&items[1]);
  EXPECT_EQ(Values(first), (std::vector<int>{2}));
  EXPECT_EQ(Values(second), (std::vector<int>{1}));
  second.Remove(&items[1]);
  EXPECT_EQ(second.size(), 0u);
  EXPECT_EQ(first.size(), 1u);
}

}  // namespace
