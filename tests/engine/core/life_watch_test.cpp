// A LifeWatch raises its flag when, and only when, the object it follows is destroyed, however
// many watches one object has and in whatever order they let go.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/life_watch.h"
#include "engine/core/object.h"

namespace {

using engine::LifeWatch;
using engine::Object;

// The raised list needs one entry for each watch, in the order the watches are made; a watch let
// go early is expected to stay false.
struct WatchCase {
  const char* name;
  int watches;        // on one object
  int releasedFirst;  // the watch let go before the object goes; -1 for none
  std::vector<bool> raised;
};

class LifeWatchTest : public ::testing::TestWithParam<WatchCase> {};

TEST_P(LifeWatchTest, ObjectRaisesTheFlagsOfTheWatchesStillOnIt) {
  const WatchCase& c = GetParam();
  auto object = std::make_unique<Object>();
  auto watches = std::make_unique<LifeWatch[]>(c.watches);
  // Has to be at least as large as the biggest watch count in the cases, which is 3. The flags
  // start false, so a raised one can only come from its watch.
  bool gone[4] = {};
  for (int i = 0; i < c.watches; ++i) {
    watches[i].Watch(object.get(), &gone[i]);
  }
  if (c.releasedFirst >= 0) {
    watches[c.releasedFirst].Release();
  }
  // Neither watching nor letting go may raise a flag; that is left to the end of the object.
  for (int i = 0; i < c.watches; ++i) {
    EXPECT_FALSE(gone[i]) << "watch " << i << " before the object goes";
  }
  object.reset();
  for (int i = 0; i < c.watches; ++i) {
    EXPECT_EQ(gone[i], c.raised[i]) << "watch " << i;
    // Holds for both kinds of watch: one that was released and one whose object has gone follow
    // nothing any more.
    EXPECT_EQ(watches[i].object(), nullptr) << "watch " << i;
  }
}

// With three watches, the first, the middle and the last are let go in turn, so that taking one
// off is tried at both ends and in between. OnlyLetGo leaves an object with no watch at all when
// it is destroyed.
INSTANTIATE_TEST_SUITE_P(Watches, LifeWatchTest,
                         ::testing::Values(WatchCase{"One", 1, -1, {true}},
                                           WatchCase{"Three", 3, -1, {true, true, true}},
                                           WatchCase{"FirstLetGo", 3, 0, {false, true, true}},
                                           WatchCase{"MiddleLetGo", 3, 1, {true, false, true}},
                                           WatchCase{"LastLetGo", 3, 2, {true, true, false}},
                                           WatchCase{"OnlyLetGo", 1, 0, {false}}),
                         [](const auto& info) { return info.param.name; });

TEST(LifeWatchTest, WatchGoneBeforeItsObjectLeavesTheOthersLinked) {
  auto object = std::make_unique<Object>();
  bool kept = false;
  LifeWatch keeper;
  keeper.Watch(object.get(), &kept);
  {
    // The watch and its flag both end with this block while the object lives on. The watch must
    // take itself off, or the object would later write to a flag that no longer exists.
    bool brieflyWatched = false;
    LifeWatch brief;
    brief.Watch(object.get(), &brieflyWatched);
  }
  object.reset();
  EXPECT_TRUE(kept);
}

TEST(LifeWatchTest, WatchingAnotherObjectLetsGoOfTheFirst) {
  auto first = std::make_unique<Object>();
  auto second = std::make_unique<Object>();
  bool gone = false;
  LifeWatch watch;
  watch.Watch(first.get(), &gone);
  // Both calls use the same flag, so it stays false after the first object goes only if this call
  // has let go of that object.
  watch.Watch(second.get(), &gone);
  first.reset();
  EXPECT_FALSE(gone);
  EXPECT_EQ(watch.object(), second.get());
  second.reset();
  EXPECT_TRUE(gone);
}

TEST(LifeWatchTest, CopyOfAnObjectHasNoWatches) {
  auto original = std::make_unique<Object>();
  bool gone = false;
  LifeWatch watch;
  watch.Watch(original.get(), &gone);
  // The copy must not take over the link to the watch, or destroying the copy would raise the flag
  // while the original is still alive.
  auto copy = std::make_unique<Object>(*original);
  copy.reset();
  EXPECT_FALSE(gone);
  original.reset();
  EXPECT_TRUE(gone);
}

TEST(LifeWatchTest, WatchingNothingStaysQuiet) {
  bool gone = false;
  LifeWatch watch;
  // A null object is accepted and means nothing is followed, and the Release after it must leave
  // the flag alone too.
  watch.Watch(nullptr, &gone);
  EXPECT_EQ(watch.object(), nullptr);
  watch.Release();
  EXPECT_FALSE(gone);
}

}  // namespace
