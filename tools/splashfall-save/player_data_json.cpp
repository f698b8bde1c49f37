/*
 * Turns a decoded park record into JSON that a person can read. PlayerDataToJson builds the
 * top-level object and hands the date to DateTimeToJson and each location to LocationToJson.
 * Nothing is shared between calls, and ordered_json keeps keys in insertion order, so the order of
 * the assignments is the order in the output.
 */
#include "player_data_json.h"

#include <fmt/format.h>

#include <chrono>

namespace {

const char* KindName(engine::DateTimeKind kind) {
  switch (kind) {
    case engine::DateTimeKind::Utc:
      return "Utc";
    case engine::DateTimeKind::Local:
      return "Local";
    // Leaves the switch for the shared return, so a value outside the enumerators also prints as
    // "Unspecified".
    case engine::DateTimeKind::Unspecified:
      break;
  }
  return "Unspecified";
}

nlohmann::ordered_json LocationToJson(const LocationData& l) {
  nlohmann::ordered_json j;
  j["locationNumber"] = l.locationNumber;
  j["locationLevel"] = l.locationLevel;
  j["locationLevelProgress"] = l.locationLevelProgress;
  j["softCurrency"] = l.softCurrency;
  j["customerFrequencyLevel"] = l.customerFrequencyLevel;
  j["queueCapacityLevel"] = l.queueCapacityLevel;
  j["lobbyCapacityLevel"] = l.lobbyCapacityLevel;
  j["slidingPeriodLevel"] = l.slidingPeriodLevel;
  j["ticketLevel"] = l.ticketLevel;
  j["slidesLevel"] = l.slidesLevel;
  // An absent list is written as null, which keeps it distinct from a present but empty one,
  // written as [].
  j["ornamentLevels"] = l.ornamentLevels ? nlohmann::ordered_json(*l.ornamentLevels) : nullptr;
  j["baloonLevel"] = l.baloonLevel;
  j["iceCreamLevel"] = l.iceCreamLevel;
  j["vendingMachineLevel"] = l.vendingMachineLevel;
  j["palmLevel"] = l.palmLevel;
  j["barLevel"] = l.barLevel;
  j["buoyLevel"] = l.buoyLevel;
  j["chairLevel"] = l.chairLevel;
  j["stonesLevel"] = l.stonesLevel;
  j["lighthouseLevel"] = l.lighthouseLevel;
  j["aquaGunLevel"] = l.aquaGunLevel;
  j["lifeGuardLevel"] = l.lifeGuardLevel;
  return j;
}

}  // namespace

nlohmann::ordered_json DateTimeToJson(const engine::DateTime& date) {
  using namespace std::chrono;
  constexpr int64_t kTicksPerDay = 86'400 * engine::DateTime::kTicksPerSecond;
  // Days from 0001-01-01 to 1970-01-01, since sys_days counts from the latter: dayCount 719163
  // gives day 1, 1970-01-02.
  constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
  int64_t dayCount = date.ticks / kTicksPerDay;  // since 0001-01-01
  int64_t rest = date.ticks % kTicksPerDay;
  year_month_day ymd{sys_days{days{dayCount - kDaysBeforeUnixEpoch}}};
  int64_t seconds = rest / engine::DateTime::kTicksPerSecond;
  nlohmann::ordered_json j;
  j["ticks"] = date.ticks;
  j["kind"] = KindName(date.kind);
  // The text carries no zone mark; "kind" tells how to read it. With 3661 seconds the time is
  // 01:01:01, and the fraction is zero-padded, so 5 leftover ticks print as .0000005.
  j["text"] = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", static_cast<int>(ymd.year()),
                          static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                          seconds / 3600, seconds / 60 % 60, seconds % 60,
                          rest % engine::DateTime::kTicksPerSecond);
  return j;
}

nlohmann::ordered_json PlayerDataToJson(const PlayerData& d) {
  nlohmann::ordered_json j;
  j["level"] = d.level;
  j["levelProgress"] = d.levelProgress;
  j["lastDate"] = DateTimeToJson(d.lastDate);
  j["currentLocation"] = d.currentLocation;
  // Created before the loop so that a record without locations still shows [] instead of lacking
  // the key.
  j["locationProgressList"] = nlohmann::ordered_json::array();
  for (const LocationData& l : d.locationProgressList) {
    j["locationProgressList"].push_back(LocationToJson(l));
  }
  j["sfxOn"] = d.sfxOn;
  j["vibrationOn"] = d.vibrationOn;
  j["notificationsOn"] = d.notificationsOn;
  return j;
}
