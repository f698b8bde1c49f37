/*
 * Builds fixed PlayerData records from small parts. SampleLocation derives a location from its
 * number and a map size, Base supplies the date and switches, and WithMaps joins the two from a
 * list of map sizes. No clock or random source is used, so repeated calls give equal records and a
 * test may build one again to compare.
 */
#include "interop/sample_records.h"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>

namespace interop {

// A negative `entries` leaves the map null, 0 makes it empty. Number 1 gives level 4, progress
// 1234567890124 and currency 1017.
LocationData SampleLocation(int32_t number, int entries) {
  LocationData l;
  l.locationNumber = number;
  l.locationLevel = 3 + number;
  // Too large for 32 bits, so a reader that cuts the value short is noticed.
  l.locationLevelProgress = 1234567890123ull + static_cast<uint64_t>(number);
  l.softCurrency = 1000 + 17 * static_cast<uint64_t>(number);
  // Six different values, so two swapped fields make the records unequal.
  l.customerFrequencyLevel = 2;
  l.queueCapacityLevel = 3;
  l.lobbyCapacityLevel = 4;
  l.slidingPeriodLevel = 5;
  l.ticketLevel = 6;
  l.slidesLevel = 7;
  if (entries >= 0) {
    static const char* kNames[] = {"Palm",       "Bar",      "Buoys",      "Chairs",   "Stones",
                                   "Lighthouse", "Aquaguns", "Lifeguards", "IceCream", "Flags"};
    l.ornamentLevels.emplace();
    for (int i = 0; i < entries; ++i) {
      // Names repeat after ten, and emplace would drop a repeated key, so later ones carry their
      // index: entry 10 is "Palm10" with value 11.
      l.ornamentLevels->emplace(kNames[i % 10] + std::string(i >= 10 ? std::to_string(i) : ""),
                                i + 1);
    }
  }
  return l;
}

namespace {

PlayerData Base() {
  PlayerData d;
  d.lastDate = engine::DateTime{637'000'000'000'000'000, engine::DateTimeKind::Local};
  d.sfxOn = true;
  d.vibrationOn = false;
  d.notificationsOn = true;
  return d;
}

// {8, -1, 0} gives location 0 eight entries, location 1 a null map and location 2 an empty one.
PlayerData WithMaps(std::initializer_list<int> maps) {
  PlayerData d = Base();
  int32_t number = 0;
  for (int entries : maps) {
    d.locationProgressList.push_back(SampleLocation(number++, entries));
  }
  return d;
}

PlayerData Extremes() {
  PlayerData d = WithMaps({2});
  d.level = std::numeric_limits<int32_t>::min();
  d.levelProgress = std::numeric_limits<uint64_t>::max();
  d.lastDate = engine::DateTime{engine::DateTime::kMaxTicks, engine::DateTimeKind::Utc};
  d.currentLocation = 0;
  d.sfxOn = false;
  d.notificationsOn = false;
  LocationData& l = d.locationProgressList[0];
  l.softCurrency = std::numeric_limits<uint64_t>::max();
  l.lifeGuardLevel = -1;
  // Four characters but five bytes in UTF-8, so a length counted in characters would be wrong.
  l.ornamentLevels->emplace("Caf\xC3\xA9", std::numeric_limits<int32_t>::max());
  // Over 127 bytes, so the string's length prefix needs a second byte.
  l.ornamentLevels->emplace(std::string(200, 'x'), std::numeric_limits<int32_t>::min());
  return d;
}

}  // namespace

PlayerData LegacyRecord() {
  PlayerData d = WithMaps({-1});
  d.level = 7;
  d.levelProgress = 55;
  d.lastDate = engine::DateTime{636'500'000'000'000'000, engine::DateTimeKind::Unspecified};
  d.locationProgressList[0].locationLevel = 1;
  d.locationProgressList[0].locationLevelProgress = 0;
  d.locationProgressList[0].palmLevel = 2;
  d.locationProgressList[0].baloonLevel = 3;
  return d;
}

std::vector<NamedRecord> SampleRecords() {
  std::vector<NamedRecord> records = {
      {"EmptyMap", WithMaps({0})},
      {"NullMap", WithMaps({-1})},
      {"OneEntry", WithMaps({1})},
      {"FourEntries", WithMaps({4})},
      {"EightEntries", WithMaps({8})},
      {"FortyEntries", WithMaps({40})},
      {"TwoLocations", WithMaps({1, 4})},
      {"ThreeLocations", WithMaps({8, -1, 0})},
      {"ThreeWithEntries", WithMaps({1, 2, 3})},
      {"MapsAroundEmpty", WithMaps({0, 1, -1, 0, 4})},
      {"FourLocations", WithMaps({0, 0, 0, 0})},
      {"Extremes", Extremes()},
      {"Legacy", LegacyRecord()},
      {"NoLocations", Base()},
  };
  PlayerData many = Base();
  // In a list that doubles its capacity from four, 513 items leave 511 of 1024 slots spare, more
  // than a one-byte count can hold.
  for (int32_t i = 0; i < 513; ++i) {
    many.locationProgressList.push_back(SampleLocation(i, i % 3));
  }
  records.push_back({"ManyLocations", many});
  // The record pushed above is a copy and keeps its 513. Here 129 items in 256 slots leave 127
  // spare.
  many.locationProgressList.resize(129);
  records.push_back({"SpareCapacity127", many});
  many.currentLocation = 3;
  many.locationProgressList.resize(5);
  records.push_back({"FiveLocations", many});
  return records;
}

}  // namespace interop
