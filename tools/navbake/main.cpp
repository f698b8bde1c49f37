// splashfall-navbake FOLDER: bakes every location's navigation mesh into FOLDER, the files
// the game reads before it would build a mesh itself, so that even a first start builds
// none. The build runs it into its folder's navmesh/ whenever the tool or the content
// changes; what was in FOLDER before goes, so no mesh of older content lingers.
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/core/parallel_for.h"
#include "engine/nav/nav_mesh_cache.h"
#include "scenes/game_content.h"
#include "scenes/world/world_nav_mesh.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: splashfall-navbake FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  scenes::GameContentResult loaded = scenes::LoadGameContent(scenes::ContentFolder());
  if (!loaded.error.empty()) {
    std::cerr << "splashfall-navbake: content error: " << loaded.error << "\n";
    return 1;
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  const std::vector<scenes::ParkWorldData>& worlds = loaded.content.worlds;
  std::vector<char> baked(worlds.size(), 0);
  engine::ParallelFor(worlds.size(), [&](size_t i) {
    engine::nav::NavMeshBuilder builder;
    scenes::AddWorldToNavMesh(worlds[i], builder);
    baked[i] = engine::nav::NavMeshCache(folder).Get(builder) != nullptr;
  });
  for (size_t i = 0; i < worlds.size(); ++i) {
    if (!baked[i]) {
      std::cerr << "splashfall-navbake: location " << worlds[i].locationNumber
                << " has no navigation mesh\n";
      return 1;
    }
  }
  return 0;
}
