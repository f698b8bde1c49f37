/*
 * Fixes the number and the printed name of the event kinds, from 0 to 34. The parameterised test
 * compares the enum with a hand-written table, and two further tests check that no two kinds share
 * a name and that numbers outside the set still get a readable one.
 */
#include "park/core/event_kind.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct KindCase {
  EventKind kind;
  int32_t value;
  const char* name;
};

class EventKindOrder : public ::testing::TestWithParam<KindCase> {};

// Saved logs and listeners keyed by number rely on every value keeping its place.
TEST_P(EventKindOrder, KeepsItsValueAndName) {
  EXPECT_EQ(static_cast<int32_t>(GetParam().kind), GetParam().value);
  EXPECT_EQ(EventKindName(GetParam().kind), GetParam().name);
}

// Builds the enumerator and the expected name from the same token, so the two cannot drift apart
// in the table. The number is typed by hand on purpose: taking it from the enum would make the
// check compare the enum with itself.
#define KIND(name, value)         \
  KindCase {                      \
    EventKind::name, value, #name \
  }

INSTANTIATE_TEST_SUITE_P(
    AllValues, EventKindOrder,
    ::testing::Values(
        KIND(LEVEL_UP, 0), KIND(UPDATE_PLAYER_PROGRESS, 1), KIND(PLAYER_SOFT_CURRENCY_UPDATED, 2),
        KIND(LOCATION_SWITCHED, 3), KIND(UPGRADE_SPEED, 4), KIND(UPGRADE_TICKET, 5),
        KIND(UPGRADE_SLIDES, 6), KIND(UPGRADE_LOBBY_CAPACITY, 7), KIND(UPGRADE_QUEUE_CAPACITY, 8),
        KIND(UPGRADE_QUEUE_FREQUENCY, 9), KIND(UPGRADE_ORNAMENT, 10), KIND(CUSTOMER_HIT_POOL, 11),
        KIND(OPEN_SETTINGS_MENU, 12), KIND(OPEN_LEVEL_UP, 13), KIND(OPEN_CASTLE_MENU, 14),
        KIND(OPEN_ORNAMENT_MENU, 15), KIND(OPEN_LOCATIONS_MENU, 16), KIND(CLOSE_ORNAMENT_MENU, 17),
        KIND(LEVEL_UP_REWARD_TRIPLED, 18), KIND(PASSIVE_INCOME_TRIPLED, 19),
        KIND(PROFIT_DOUBLED_10MINS, 20), KIND(PROFIT_DOUBLED_30SECS, 21),
        KIND(PROFIT_DOUBLED_10MINS_ENDED, 22), KIND(PROFIT_DOUBLED_30SECS_ENDED, 23),
        KIND(CUSTOMER_BUS_ARRIVED, 24), KIND(NEW_SLIDE, 25), KIND(NEW_SLIDE_PACK, 26),
        KIND(NEW_SLIDE_CLOSE, 27), KIND(START_BOOST, 28), KIND(STOP_BOOST, 29),
        KIND(DRONE_AD_WATCHED, 30), KIND(SHOW_COIN_SPLASH, 31), KIND(CLOSE_LEVEL_UP, 32),
        KIND(CLOSE_LOCATIONS, 33), KIND(CLOSE_CASTLE_UPGRADES, 34)));

#undef KIND

// The set drops repeats, so two kinds with the same name leave it smaller than kEventKindCount.
TEST(EventKind, NamesAreDistinct) {
  std::set<std::string> names;
  for (int32_t value = 0; value < kEventKindCount; ++value) {
    names.insert(EventKindName(static_cast<EventKind>(value)));
  }
  EXPECT_EQ(names.size(), static_cast<size_t>(kEventKindCount));
}

TEST(EventKind, ValueOutsideTheSetIsNamedByNumber) {
  // 35 is the first number after CLOSE_CASTLE_UPGRADES (34). Appending a kind gives 35 a name of
  // its own, and this expectation then has to move up with it.
  EXPECT_EQ(EventKindName(static_cast<EventKind>(35)), "EventKind(35)");
  EXPECT_EQ(EventKindName(static_cast<EventKind>(-1)), "EventKind(-1)");
}

}  // namespace
