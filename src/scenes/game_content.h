#pragma once
// Everything authored that the scenes are built from, loaded and checked once at start-up
// so a content error stops the game before any scene runs.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_bank.h"
#include "park/core/park_settings.h"
#include "scenes/world/nav_mesh_prefetch.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

struct GameContent {
  ParkSettings park;
  engine::audio::SoundBank sounds;
  std::vector<ParkWorldData> worlds;  // index = location number
  // Started by whoever keeps the content for the run (the game runner, when the run opens
  // on the park; the worlds must stay where they are while it bakes); shared, not copied,
  // by copies of the content.
  std::shared_ptr<NavMeshPrefetch> navMeshes = std::make_shared<NavMeshPrefetch>();
};

struct GameContentResult {
  GameContent content;
  std::string error;  // empty when everything loaded
};

// The content folder: the "content_dir" setting (or $SPLASHFALL_CONTENT_DIR), else the
// folder the game was built from.
std::filesystem::path ContentFolder();
// The locations' navigation meshes baked with the game (by the build, into its folder's
// navmesh/): the "navmesh_dir" setting (or $SPLASHFALL_NAVMESH_DIR), else that folder. A
// mesh not found there is built on the first start and kept in the data folder.
std::filesystem::path BakedNavMeshFolder();
GameContentResult LoadGameContent(const std::filesystem::path& folder);

}  // namespace scenes
