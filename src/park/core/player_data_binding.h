#pragma once
// How PlayerData and LocationData appear in the save file: the classes the game's C# build
// declares (global namespace, assembly "Assembly-CSharp"), every field in save order.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/serial/nrbf/class_map.h"
#include "park/core/player_data.h"

class PlayerDataBinding {
 public:
  static constexpr const char* kLibrary =
      "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  static const PlayerDataBinding& Get();

  std::vector<uint8_t> Encode(const PlayerData& data) const;
  // The record, or why the game cannot use these bytes: not a PlayerData stream, damaged, or
  // a record the game would trip over (no location, or a current location it does not have).
  engine::nrbf::Result<PlayerData> Decode(std::span<const uint8_t> bytes) const;

  const engine::nrbf::ClassMap<PlayerData>& playerData() const { return player_; }

  PlayerDataBinding(const PlayerDataBinding&) = delete;
  PlayerDataBinding& operator=(const PlayerDataBinding&) = delete;

 private:
  PlayerDataBinding();

  engine::nrbf::Schema schema_;
  engine::nrbf::ClassMap<LocationData> location_;
  engine::nrbf::ClassMap<PlayerData> player_;
};
