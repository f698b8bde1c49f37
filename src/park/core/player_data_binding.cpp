/*
 * Maps PlayerData and its LocationData entries to named fields of the save format, and turns
 * records into bytes and back. The constructor describes both types once, and Get shares that one
 * description with its callers. Encode writes a record straight through, while Decode also checks
 * that the current location points into the saved list.
 */
#include "park/core/player_data_binding.h"

#include <fmt/format.h>

#include <string>

PlayerDataBinding::PlayerDataBinding()
    : location_(schema_, "LocationData", kLibrary), player_(schema_, "PlayerData", kLibrary) {
  using L = LocationData;
  // The names are what the save file holds, so renaming a C++ member is harmless but changing a
  // string breaks the match with existing saves. A new member of the struct needs its own entry
  // here to be saved.
  location_.Field("locationNumber", &L::locationNumber)
      .Field("locationLevel", &L::locationLevel)
      .Field("locationLevelProgress", &L::locationLevelProgress)
      .Field("softCurrency", &L::softCurrency)
      .Field("customerFrequencyLevel", &L::customerFrequencyLevel)
      .Field("queueCapacityLevel", &L::queueCapacityLevel)
      .Field("lobbyCapacityLevel", &L::lobbyCapacityLevel)
      .Field("slidingPeriodLevel", &L::slidingPeriodLevel)
      .Field("ticketLevel", &L::ticketLevel)
      .Field("slidesLevel", &L::slidesLevel)
      .Field("ornamentLevels", &L::ornamentLevels)
      .Field("baloonLevel", &L::baloonLevel)
      .Field("iceCreamLevel", &L::iceCreamLevel)
      .Field("vendingMachineLevel", &L::vendingMachineLevel)
      .Field("palmLevel", &L::palmLevel)
      .Field("barLevel", &L::barLevel)
      .Field("buoyLevel", &L::buoyLevel)
      .Field("chairLevel", &L::chairLevel)
      .Field("stonesLevel", &L::stonesLevel)
      .Field("lighthouseLevel", &L::lighthouseLevel)
      .Field("aquaGunLevel", &L::aquaGunLevel)
      .Field("lifeGuardLevel", &L::lifeGuardLevel)
      .Register();
  using P = PlayerData;
  // The location description is completed first because locationProgressList uses it for its
  // elements.
  player_.Field("level", &P::level)
      .Field("levelProgress", &P::levelProgress)
      .Field("lastDate", &P::lastDate)
      .Field("currentLocation", &P::currentLocation)
      .Field("locationProgressList", &P::locationProgressList, location_)
      .Field("sfxOn", &P::sfxOn)
      .Field("vibrationOn", &P::vibrationOn)
      .Field("notificationsOn", &P::notificationsOn)
      .Register();
}

const PlayerDataBinding& PlayerDataBinding::Get() {
  // Built on the first call and constant afterwards; the language makes this initialisation happen
  // once even when threads race to it.
  static const PlayerDataBinding binding;
  return binding;
}

std::vector<uint8_t> PlayerDataBinding::Encode(const PlayerData& data) const {
  // Every PlayerData fits its own schema, so encoding cannot fail.
  return std::move(player_.Encode(data)).value();
}

engine::nrbf::Result<PlayerData> PlayerDataBinding::Decode(std::span<const uint8_t> bytes) const {
  engine::nrbf::Result<PlayerData> data = player_.Decode(bytes);
  if (!data) {
    return data;
  }
  const PlayerData& d = data.value();
  // Bytes that decode well can still hold a record the game cannot use, so an empty list is
  // refused before the index is checked against it.
  if (d.locationProgressList.empty()) {
    return engine::nrbf::Error{engine::nrbf::Error::kNoOffset,
                               "the record has no location; the game needs at least one"};
  }
  // The negative test must precede the cast to an unsigned size. With two saved locations 0 and 1
  // pass and 2 is refused. The bound is the record's own list, not the locations the content has.
  if (d.currentLocation < 0 ||
      static_cast<size_t>(d.currentLocation) >= d.locationProgressList.size()) {
    return engine::nrbf::Error{
        engine::nrbf::Error::kNoOffset,
        fmt::format("current location {} is not one of the {} saved locations", d.currentLocation,
                    d.locationProgressList.size())};
  }
  return data;
}
