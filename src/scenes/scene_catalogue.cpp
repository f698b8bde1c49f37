/*
 * Ties the name of each scene to the function that builds it, so a scene is built only when the
 * manager runs its entry.
 */
#include "scenes/scene_catalogue.h"

#include "scenes/ads_lab/ads_lab_scene_builder.h"
#include "scenes/gallery/gallery_scene_builder.h"
#include "scenes/park_scene_builder.h"
#include "scenes/puzzle_lab/puzzle_lab_scene_builder.h"
#include "scenes/startup_scene_builder.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager, std::shared_ptr<const GameContent> content) {
  manager.Register(kStartupScene, [](engine::Scene&) { BuildStartupScene(); });
  // The lambda holds its own shared pointer, so the content lives as long as this entry does.
  manager.Register(kParkScene, [content](engine::Scene&) { BuildParkScene(*content); });
  manager.Register(kGalleryScene, [](engine::Scene&) { BuildGalleryScene(); });
  manager.Register(kAdsLabScene, [content](engine::Scene&) { BuildAdsLabScene(*content); });
  manager.Register(kPuzzleLabScene, [](engine::Scene&) { BuildPuzzleLabScene(); });
}

}  // namespace scenes
