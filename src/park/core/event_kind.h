#pragma once
// The closed set of park events. Values keep their positions even when nothing raises or hears
// them, so logs and saved diagnostics stay comparable.
#include <cstdint>
#include <string>

enum class EventKind : int32_t {
  LEVEL_UP = 0,
  UPDATE_PLAYER_PROGRESS = 1,
  PLAYER_SOFT_CURRENCY_UPDATED = 2,
  LOCATION_SWITCHED = 3,
  UPGRADE_SPEED = 4,
  UPGRADE_TICKET = 5,
  UPGRADE_SLIDES = 6,
  UPGRADE_LOBBY_CAPACITY = 7,
  UPGRADE_QUEUE_CAPACITY = 8,
  UPGRADE_QUEUE_FREQUENCY = 9,
  UPGRADE_ORNAMENT = 10,
  CUSTOMER_HIT_POOL = 11,
  OPEN_SETTINGS_MENU = 12,
  OPEN_LEVEL_UP = 13,
  OPEN_CASTLE_MENU = 14,
  OPEN_ORNAMENT_MENU = 15,
  OPEN_LOCATIONS_MENU = 16,
  CLOSE_ORNAMENT_MENU = 17,
  LEVEL_UP_REWARD_TRIPLED = 18,
  PASSIVE_INCOME_TRIPLED = 19,
  PROFIT_DOUBLED_10MINS = 20,
  PROFIT_DOUBLED_30SECS = 21,
  PROFIT_DOUBLED_10MINS_ENDED = 22,
  PROFIT_DOUBLED_30SECS_ENDED = 23,
  CUSTOMER_BUS_ARRIVED = 24,
  NEW_SLIDE = 25,
  NEW_SLIDE_PACK = 26,
  NEW_SLIDE_CLOSE = 27,
  START_BOOST = 28,
  STOP_BOOST = 29,
  DRONE_AD_WATCHED = 30,
  SHOW_COIN_SPLASH = 31,
  CLOSE_LEVEL_UP = 32,
  CLOSE_LOCATIONS = 33,
  CLOSE_CASTLE_UPGRADES = 34,
};

inline constexpr int32_t kEventKindCount = 35;

// The enumerator's name for log lines; a value outside the set reads "EventKind(<n>)".
std::string EventKindName(EventKind kind);
