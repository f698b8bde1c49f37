#pragma once
// Draws a shared Mesh at its object's pose, tinted by `color`.
//
// `layer` orders whole groups of meshes: each layer is drawn completely before the next one
// above it, which covers it. The park puts its ground, paths and water on layers below
// 0 so that flat shapes lying on top of each other never fight over which is nearer; things
// standing in the park (and every billboard, text and particle) share layer 0.
#include <memory>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/components/render_registry.h"
#include "engine/render/mesh.h"

namespace engine::render {

class MeshRenderer : public Component, public RenderRegistryEntry {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, glm::vec4 color)
      : mesh(std::move(mesh)), color(color) {}
  MeshRenderer(const MeshRenderer&) = default;

  std::shared_ptr<const Mesh> mesh;
  glm::vec4 color{1.0f};
  // Inside faces drawn too: open troughs, thin sheets, leaves.
  bool doubleSided = false;
  int layer = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::render
