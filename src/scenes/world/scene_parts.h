#pragma once
// Small helpers for building a world out of objects: a named child placed at a local pose,
// with or without a mesh to show.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "scenes/world/park_meshes.h"

namespace scenes {

// Draw order of the flat things lying on top of each other (each layer is drawn completely
// before the next); everything standing in the park is on kLayerObjects.
inline constexpr int kLayerGround = -60;
// Patches lie on the ground in the order they are authored, each on a layer of its own so
// that overlapping ones never interleave; there are this many such layers.
inline constexpr int kLayerGroundPatch = -50;
inline constexpr int kGroundPatchLayers = 20;
inline constexpr int kLayerShadow = -25;
inline constexpr int kLayerPoolRim = -20;
inline constexpr int kLayerWater = -10;
inline constexpr int kLayerWaterDetail = -5;
inline constexpr int kLayerObjects = 0;
// Texts that must always read (sign figures, the castle's name) are drawn over everything.
inline constexpr int kLayerLabels = 1;

struct PartPose {
  glm::vec3 position{0.0f};
  glm::vec3 scale{1.0f};
  glm::vec3 euler{0.0f};  // degrees
};

engine::GameObject* AddEmpty(engine::Transform* parent, const char* name, glm::vec3 position,
                             glm::vec3 euler = glm::vec3(0.0f));
engine::GameObject* AddPart(engine::Transform* parent, const char* name, const MeshPtr& mesh,
                            glm::vec4 color, const PartPose& pose, int layer = kLayerObjects);
// Inside faces too (troughs, canopies, leaves).
engine::GameObject* AddTwoSidedPart(engine::Transform* parent, const char* name,
                                    const MeshPtr& mesh, glm::vec4 color, const PartPose& pose,
                                    int layer = kLayerObjects);
// A soft dark patch on the ground under something standing there.
engine::GameObject* AddShadow(engine::Transform* parent, const ParkMeshes& meshes,
                              glm::vec3 groundPoint, glm::vec2 radii);

// Yaw in degrees about +y that turns +z towards `direction` (its horizontal part).
float YawTowards(glm::vec3 direction);

}  // namespace scenes
