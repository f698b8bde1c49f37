/*
 * Searches the current scenes by type on each call and caches nothing.
 */
#include "scenes/gallery/gallery_index.h"

#include "engine/core/scene_manager.h"

namespace scenes::gallery {

GalleryIndex* GalleryIndex::Find() {
  return engine::SceneManager::Current().FindObjectOfType<GalleryIndex>();
}

}  // namespace scenes::gallery
