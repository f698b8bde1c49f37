/*
 * Creates named child objects in layers of work: AddEmpty places an object at a local position and
 * rotation, AddPart adds a scale and a mesh renderer to it, and AddTwoSidedPart and AddShadow go
 * through AddPart with settings of their own. The object just created is returned, so callers can
 * hang components or children on it.
 */
#include "scenes/world/scene_parts.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/components/mesh_renderer.h"

namespace scenes {
namespace {

constexpr glm::vec4 kShadowColor{0.10f, 0.08f, 0.02f, 0.22f};

}  // namespace

engine::GameObject* AddEmpty(engine::Transform* parent, const char* name, glm::vec3 position,
                             glm::vec3 euler) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(position);
  object->transform()->SetLocalEulerAngles(euler);
  return object;
}

engine::GameObject* AddPart(engine::Transform* parent, const char* name, const MeshPtr& mesh,
                            glm::vec4 color, const PartPose& pose, int layer) {
  engine::GameObject* object = AddEmpty(parent, name, pose.position, pose.euler);
  object->transform()->SetLocalScale(pose.scale);
  auto* renderer = object->AddComponent<engine::render::MeshRenderer>(mesh, color);
  renderer->layer = layer;
  return object;
}

engine::GameObject* AddTwoSidedPart(engine::Transform* parent, const char* name,
                                    const MeshPtr& mesh, glm::vec4 color, const PartPose& pose,
                                    int layer) {
  engine::GameObject* object = AddPart(parent, name, mesh, color, pose, layer);
  object->GetComponent<engine::render::MeshRenderer>()->doubleSided = true;
  return object;
}

engine::GameObject* AddShadow(engine::Transform* parent, const ParkMeshes& meshes,
                              glm::vec3 groundPoint, glm::vec2 radii) {
  // The 0.01 lift keeps the disc from coinciding with the ground at groundPoint; radii.y stretches
  // it along z, not y.
  return AddPart(parent, "Shadow", meshes.disc, kShadowColor,
                 {groundPoint + glm::vec3(0.0f, 0.01f, 0.0f), {radii.x, 1.0f, radii.y}},
                 kLayerShadow);
}

float YawTowards(glm::vec3 direction) {
  // Taking x before z measures the angle from +z towards +x: {1, 0, 0} gives 90 and {-1, 0, 0}
  // gives -90.
  return glm::degrees(std::atan2(direction.x, direction.z));
}

}  // namespace scenes
