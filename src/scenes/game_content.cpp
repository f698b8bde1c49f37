/*
 * Finds the content folders and loads what the scenes are built from. The park settings come first
 * because the worlds are loaded against them, and the sounds come last. A failure in the settings
 * or the worlds returns at once with `error` set and the content only partly filled, so callers
 * must check `error` before using it.
 */
#include "scenes/game_content.h"

#include "engine/core/settings.h"
#include "park/core/settings_loader.h"
#include "scenes/world/park_world_loader.h"

namespace scenes {

std::filesystem::path ContentFolder() {
  return engine::Settings::GetString("content_dir", "SPLASHFALL_CONTENT_DIR",
                                     SPLASHFALL_DEFAULT_CONTENT_DIR);
}

std::filesystem::path BakedNavMeshFolder() {
  return engine::Settings::GetString("navmesh_dir", "SPLASHFALL_NAVMESH_DIR",
                                     SPLASHFALL_DEFAULT_NAVMESH_DIR);
}

GameContentResult LoadGameContent(const std::filesystem::path& folder) {
  GameContentResult result;
  auto park = SettingsLoader::Load(folder / "park");
  if (!park.ok()) {
    result.error = park.error;
    return result;
  }
  result.content.park = std::move(*park.value);
  ParkWorldsResult worlds = LoadParkWorlds(folder / "park", result.content.park);
  if (!worlds.error.empty()) {
    result.error = worlds.error;
    return result;
  }
  result.content.worlds = std::move(worlds.worlds);
  result.content.sounds.LoadDirectory(folder / "sounds");
  return result;
}

}  // namespace scenes
