/*
 * Checks the two growth rules against tables of counts and expected sizes, printing the count that
 * fails.
 */
#include "engine/serial/nrbf/collection_growth.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using engine::nrbf::DictionaryHashSize;
using engine::nrbf::ListCapacity;

// Five items need more than four slots, so the capacity doubles to 8.
TEST(CollectionGrowth, ListCapacityStartsAtFourAndDoubles) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 4},  {4, 4},     {5, 8},
                                               {8, 8}, {9, 16}, {129, 256}, {513, 1024}};
  for (auto [count, capacity] : cases) {
    EXPECT_EQ(ListCapacity(count), capacity) << count;
  }
}

// A count that equals a table size keeps it, as 7 does; one more, 8, moves on to 17.
TEST(CollectionGrowth, DictionaryGrowsThroughThePrimeTable) {
  const std::pair<int32_t, int32_t> cases[] = {{0, 0},   {1, 3},    {3, 3},     {4, 7},
                                               {7, 7},   {8, 17},   {17, 17},   {18, 37},
                                               {38, 89}, {90, 197}, {198, 431}, {432, 919}};
  for (auto [count, buckets] : cases) {
    EXPECT_EQ(DictionaryHashSize(count), buckets) << count;
  }
}

}  // namespace
