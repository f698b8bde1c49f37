#pragma once
// A light of the scene. A directional one is the sun: it shines along its object's forward
// (+z), and with `ambient` (the light that reaches every face) the first directional light
// enabled shades the meshes, per vertex. A point light (a lamp inside a building) lights
// what is within `range` of it in the game's eyes; the renderer leaves it to the glow the
// scene draws round the lamp. No light casts shadows here: `shadows` records what the game
// asked for, so code that switches shadows has a real switch to throw.
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/render/components/render_registry.h"
#include "engine/render/scene3d.h"

namespace engine::render {

enum class LightType { Directional, Point };

class Light : public Component, public RenderRegistryEntry {
 public:
  Light() = default;
  Light(const Light&) = default;

  LightType type = LightType::Directional;
  glm::vec3 color{0.7f};
  glm::vec3 ambient{0.4f};
  float intensity = 1.0f;
  float range = 10.0f;  // point lights
  bool shadows = false;

  // What the scene's meshes are lit with.
  Lighting ToLighting() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::render
