/*
 * Lays flat coloured shapes under a "Ground" object: first the areas, then the patches, with draw
 * layers deciding what covers what.
 */
#include "scenes/world/ground_builder.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "scenes/world/scene_parts.h"

namespace scenes {

void AddPatch(const PatchData& patch, ParkMeshes& meshes, engine::Transform* parent, float height,
              int layer) {
  const glm::vec3 at{patch.center.x, height, patch.center.y};
  // The disc mesh has radius 1 and the square has side 1, so radius and size serve directly as
  // scales.
  if (patch.shape == "disc") {
    AddPart(parent, "Patch", meshes.disc, patch.color, {at, {patch.radius, 1.0f, patch.radius}},
            layer);
  } else {
    AddPart(parent, "Patch", meshes.square, patch.color,
            {at, {patch.size.x, 1.0f, patch.size.y}, {0.0f, patch.rotation, 0.0f}}, layer);
  }
}

void BuildGround(const GroundData& ground, ParkMeshes& meshes, engine::Transform* parent) {
  engine::Transform* root = AddEmpty(parent, "Ground", glm::vec3(0.0f))->transform();
  // Taken by value, since the area's own colour is replaced by the ground's.
  for (PatchData area : ground.areas) {
    area.color = ground.color;
    AddPatch(area, meshes, root, 0.0f, kLayerGround);
  }
  for (size_t i = 0; i < ground.patches.size(); ++i) {
    // Patches past the last layer share it instead of running into layers beyond.
    const int order = static_cast<int>(std::min<size_t>(i, kGroundPatchLayers - 1));
    AddPatch(ground.patches[i], meshes, root, 0.005f, kLayerGroundPatch + order);
  }
}

}  // namespace scenes
