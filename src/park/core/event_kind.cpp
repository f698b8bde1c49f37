/*
 * Turns an event value into its log name by indexing a table, with the bare number as the
 * fallback.
 */
#include "park/core/event_kind.h"

#include <array>
#include <string_view>

namespace {

// Entry i must name the enumerator whose value is i, so the enum and this list change together.
// Leaving out an entry still compiles: later names shift down by one and the last slot is an empty
// view.
constexpr std::array<std::string_view, kEventKindCount> kNames = {
    "LEVEL_UP",
    "UPDATE_PLAYER_PROGRESS",
    "PLAYER_SOFT_CURRENCY_UPDATED",
    "LOCATION_SWITCHED",
    "UPGRADE_SPEED",
    "UPGRADE_TICKET",
    "UPGRADE_SLIDES",
    "UPGRADE_LOBBY_CAPACITY",
    "UPGRADE_QUEUE_CAPACITY",
    "UPGRADE_QUEUE_FREQUENCY",
    "UPGRADE_ORNAMENT",
    "CUSTOMER_HIT_POOL",
    "OPEN_SETTINGS_MENU",
    "OPEN_LEVEL_UP",
    "OPEN_CASTLE_MENU",
    "OPEN_ORNAMENT_MENU",
    "OPEN_LOCATIONS_MENU",
    "CLOSE_ORNAMENT_MENU",
    "LEVEL_UP_REWARD_TRIPLED",
    "PASSIVE_INCOME_TRIPLED",
    "PROFIT_DOUBLED_10MINS",
    "PROFIT_DOUBLED_30SECS",
    "PROFIT_DOUBLED_10MINS_ENDED",
    "PROFIT_DOUBLED_30SECS_ENDED",
    "CUSTOMER_BUS_ARRIVED",
    "NEW_SLIDE",
    "NEW_SLIDE_PACK",
    "NEW_SLIDE_CLOSE",
    "START_BOOST",
    "STOP_BOOST",
    "DRONE_AD_WATCHED",
    "SHOW_COIN_SPLASH",
    "CLOSE_LEVEL_UP",
    "CLOSE_LOCATIONS",
    "CLOSE_CASTLE_UPGRADES",
};

}  // namespace

std::string EventKindName(EventKind kind) {
  const auto value = static_cast<int32_t>(kind);
  // A cast can give EventKind a value without an enumerator; 35, for instance, yields
  // "EventKind(35)" instead of an index past the table.
  if (value < 0 || value >= kEventKindCount) {
    return "EventKind(" + std::to_string(value) + ")";
  }
  return std::string(kNames[value]);
}
