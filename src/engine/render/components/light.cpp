/*
 * Keeps the light in the pass's list while enabled and packs its fields into the Lighting that
 * shades meshes.
 */
#include "engine/render/components/light.h"

#include "engine/core/transform.h"
#include "engine/render/components/render_pass.h"

namespace engine::render {

Lighting Light::ToLighting() const {
  Lighting lighting;
  lighting.direction = transform()->forward();
  // Intensity scales this colour only: 0.7 at intensity 2 gives 1.4, while ambient stays as set.
  lighting.color = color * intensity;
  lighting.ambient = ambient;
  return lighting;
}

void Light::OnEnable() {
  RenderPass::Current().lights().Add(this);
}

void Light::OnDisable() {
  RenderPass::Current().lights().Remove(this);
}

}  // namespace engine::render
