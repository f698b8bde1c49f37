// The park record's binding: the default record survives a round trip, and no damage to a
// real save file gets past the reader as anything but a clean error or a usable record.
#include "park/core/player_data_binding.h"

#include <gtest/gtest.h>

namespace {

// Encodes park records to bytes and decodes them again, whole, cut short or with altered bytes.
// The record built here gives the reader varied input: several locations, a current location that
// is the last valid index, a map with entries and a map that is absent.
PlayerData ThreeLocations() {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  data.AddLocationProgress(1);
  data.AddLocationProgress(2);
  data.currentLocation = 2;
  data.locationProgressList[0].ornamentLevels = {
      {"Palm", 3}, {"Bar", 1}, {"Buoys", 2}, {"Chairs", 4}};
  data.locationProgressList[1].ornamentLevels.reset();
  return data;
}

TEST(PlayerDataBinding, RoundTripsTheDefaultAndAThreeLocationRecord) {
  for (const PlayerData& data : {PlayerData::GetDefaultPlayerData(), ThreeLocations()}) {
    auto back = PlayerDataBinding::Get().Decode(PlayerDataBinding::Get().Encode(data));
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    EXPECT_EQ(back.value(), data);
  }
}

TEST(PlayerDataBinding, EveryTruncationOfASaveIsRefused) {
  std::vector<uint8_t> bytes = PlayerDataBinding::Get().Encode(ThreeLocations());
  // Runs from no bytes at all to one byte short of the whole, so even the loss of the last byte
  // must be noticed.
  for (size_t length = 0; length < bytes.size(); ++length) {
    auto read = PlayerDataBinding::Get().Decode(std::span(bytes.data(), length));
    ASSERT_FALSE(read.ok()) << length;
  }
}

TEST(PlayerDataBinding, ChangedBytesGiveAUsableRecordOrAnError) {
  const std::vector<uint8_t> valid = PlayerDataBinding::Get().Encode(ThreeLocations());
  for (size_t at = 0; at < valid.size(); ++at) {
    // The masks flip a single low, middle or high bit, or all eight bits of the byte.
    for (uint8_t mask : {0x01, 0x04, 0x40, 0xFF}) {
      std::vector<uint8_t> bytes = valid;
      bytes[at] ^= mask;
      auto read = PlayerDataBinding::Get().Decode(bytes);
      if (read.ok()) {
        const PlayerData& d = read.value();
        ASSERT_FALSE(d.locationProgressList.empty());
        // The cast turns a negative index into a huge one, so this single comparison rejects both
        // ends of the range.
        ASSERT_LT(static_cast<size_t>(d.currentLocation), d.locationProgressList.size());
      } else {
        EXPECT_FALSE(read.error().reason.empty());
      }
    }
  }
}

}  // namespace
