#include "scenes/world/park_worlds_builder.h"

#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "scenes/world/nav_mesh_prefetch.h"
#include "scenes/world/park_meshes.h"
#include "scenes/world/world_builder.h"
#include "scenes/world/world_nav_mesh.h"

namespace scenes {

LocationWorlds* BuildParkWorlds(const GameContent& content) {
  engine::GameObject* root = engine::GameObject::Create("ParkWorlds");
  root->SetActive(false);
  auto* worlds = root->AddComponent<LocationWorlds>();
  // Baking the navigation meshes is most of a first start, and each stands alone: they are
  // baked side by side while the worlds are built, unless the bake ahead has them already.
  NavMeshPrefetch* ahead = content.navMeshes.get();
  std::vector<std::future<std::shared_ptr<engine::nav::NavMesh>>> baking(content.worlds.size());
  for (size_t i = 0; i < content.worlds.size(); ++i) {
    if (!ahead || !ahead->Has(i)) {
      baking[i] = std::async(std::launch::async, BuildWorldNavMesh, std::cref(content.worlds[i]));
    }
  }
  ParkMeshes meshes;
  for (size_t i = 0; i < content.worlds.size(); ++i) {
    const ParkWorldData& data = content.worlds[i];
    const auto number = static_cast<size_t>(data.locationNumber);
    if (number >= content.park.locationSettings.size()) {
      engine::Log::Error("[ParkWorlds]", "world {} has no location settings", number);
      continue;
    }
    worlds->worlds.emplace_back(BuildLocationWorld(
        data, content.park.locationSettings[number], content, meshes, root->transform(),
        baking[i].valid() ? baking[i].get() : *ahead->Take(i)));
  }
  root->SetActive(true);
  return worlds;
}

}  // namespace scenes
