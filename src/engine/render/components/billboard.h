#pragma once
// A flat picture that always faces the camera, centred on its object: a coin, a glow, a
// sparkle. `size` is in world units and grows with the object's scale.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/components/render_registry.h"
#include "engine/render/vertex.h"

namespace engine::render {

enum class BillboardShape {
  Texture,  // `texture` as it is (the white texture: a plain square)
  Disc,     // a round dot with a soft edge
  Ring,     // a round outline
};

class Billboard : public Component, public RenderRegistryEntry {
 public:
  Billboard() = default;
  Billboard(const Billboard&) = default;

  glm::vec2 size{1.0f};
  glm::vec4 color{1.0f};
  BillboardShape shape = BillboardShape::Texture;
  TextureId texture = kWhiteTexture;
  // The draw layer, as MeshRenderer's: above 0 it is drawn over everything standing in the
  // scene (labels that must always read).
  int layer = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::render
