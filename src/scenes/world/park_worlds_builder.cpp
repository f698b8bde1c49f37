#include "scenes/world/park_worlds_builder.h"

#include "engine/core/log.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/world_builder.h"

namespace scenes {

LocationWorlds* BuildParkWorlds(const GameContent& content) {
  engine::GameObject* root = engine::GameObject::Create("ParkWorlds");
  root->SetActive(false);
  auto* worlds = root->AddComponent<LocationWorlds>();
  ParkMeshes meshes;
  for (const ParkWorldData& data : content.worlds) {
    const auto number = static_cast<size_t>(data.locationNumber);
    if (number >= content.park.locationSettings.size()) {
      engine::Log::Error("[ParkWorlds]", "world {} has no location settings", number);
      continue;
    }
    worlds->worlds.emplace_back(BuildLocationWorld(data, content.park.locationSettings[number],
                                                   content, meshes, root->transform()));
  }
  root->SetActive(true);
  return worlds;
}

}  // namespace scenes
