// The renderer lists: members in the order they joined, through any mix of joining and
// leaving, whether or not the list is read in between.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/components/render_registry.h"

namespace {

using Registry = engine::render::RenderRegistry<int>;

std::vector<int> Values(const Registry& registry) {
  std::vector<int> values;
  for (const int* member : registry.members()) {
    values.push_back(*member);
  }
  return values;
}

TEST(RenderRegistryTest, LeavingKeepsTheOrderOfTheOthers) {
  int items[5] = {0, 1, 2, 3, 4};
  Registry registry;
  for (int& item : items) {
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
  EXPECT_EQ(*registry.first(), 2);
}

TEST(RenderRegistryTest, LongChurnWithoutReadsKeepsJoiningOrder) {
  // Customers' figures come and go all day in a park nobody draws.
  std::vector<int> items(50);
  for (int i = 0; i < 50; ++i) {
    items[i] = i;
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

}  // namespace
