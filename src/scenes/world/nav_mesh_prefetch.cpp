/*
 * Runs one asynchronous bake per world and hands each result out once, by the world's index.
 */
#include "scenes/world/nav_mesh_prefetch.h"

#include <functional>

#include "scenes/world/world_nav_mesh.h"

namespace scenes {

void NavMeshPrefetch::Start(const std::vector<ParkWorldData>& worlds) {
  if (started_) {
    return;
  }
  started_ = true;
  for (const ParkWorldData& world : worlds) {
    // The task reads the caller's world through a reference, not a copy.
    bakes_.push_back(std::async(std::launch::async, BuildWorldNavMesh, std::cref(world)));
  }
}

bool NavMeshPrefetch::Has(size_t index) const {
  return index < bakes_.size() && bakes_[index].valid();
}

std::optional<std::shared_ptr<engine::nav::NavMesh>> NavMeshPrefetch::Take(size_t index) {
  if (!Has(index)) {
    return std::nullopt;
  }
  // get() waits for the bake and leaves the future invalid, so Has turns false afterwards.
  return bakes_[index].get();
}

}  // namespace scenes
