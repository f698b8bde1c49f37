#pragma once
// Text standing in the 3D scene: sign boards ("3/10"), floating amounts ("+50"), labels.
// Centred on its object. It faces the camera unless `faceCamera` is off, when it lies in the
// object's xy plane facing the object's -z, as the face of a sign does. `worldHeight` is the
// height of one line in world units; the object's scale multiplies it.
//
// The glyphs are laid out again only when the text or its look changes, so a sign whose
// count stays the same costs nothing but its quads.
#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/render/components/render_registry.h"
#include "engine/render/font_cache.h"
#include "engine/render/text_layout.h"

namespace engine::render {

class Text3D : public Component, public RenderRegistryEntry {
 public:
  // Glyphs are rasterised at this size and scaled into the world.
  static constexpr int kPixelSize = 64;

  Text3D() = default;
  Text3D(const Text3D&) = default;

  std::string text;
  glm::vec4 color{1.0f};
  float worldHeight = 0.5f;
  FontStyle style = FontStyle::Bold;
  bool faceCamera = true;
  // Drawn behind the text, a little down and to the right, so light text stays readable on
  // a light background; fully transparent leaves it out.
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.55f};
  // The draw layer, as MeshRenderer's: above 0 it is drawn over everything standing in the
  // scene (labels that must always read).
  int layer = 0;

  // The glyphs for the current text, laid out with `fonts` if anything changed.
  const TextLayout& Layout(FontCache& fonts);
  // World units per layout pixel, before the object's scale.
  float unitsPerPixel() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  TextLayout layout_;
  std::string laidOutText_;
  FontStyle laidOutStyle_ = FontStyle::Regular;
  const FontCache* laidOutWith_ = nullptr;
  float lineHeight_ = static_cast<float>(kPixelSize);
};

}  // namespace engine::render
