#pragma once
// The locations' navigation meshes baked ahead, on threads of their own, from the moment the
// content is loaded: on a first start the bake (most of it) runs while the window opens and
// the first screens are built instead of after them. The first park scene takes the meshes;
// a park scene built later bakes its own (or reads them from the cache), since a scene's
// crowd lives on its mesh.
//
//   content->navMeshes->Start(content->worlds);  // the worlds must outlive the bake
//   if (content.navMeshes->Has(0)) mesh = *content.navMeshes->Take(0);
#include <cstddef>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/nav_mesh.h"
#include "scenes/world/park_world_data.h"

namespace scenes {

class NavMeshPrefetch {
 public:
  // Starts one bake per world; a second call starts nothing.
  void Start(const std::vector<ParkWorldData>& worlds);
  // Whether world `index`'s bake was started and its mesh is not taken yet.
  bool Has(size_t index) const;
  // World `index`'s mesh from the bake ahead, waiting for it if need be (null when Recast
  // could not build it); nothing when Has(index) is false.
  std::optional<std::shared_ptr<engine::nav::NavMesh>> Take(size_t index);

 private:
  std::vector<std::future<std::shared_ptr<engine::nav::NavMesh>>> bakes_;
  bool started_ = false;
};

}  // namespace scenes
