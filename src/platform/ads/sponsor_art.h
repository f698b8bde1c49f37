#pragma once
// The picture of a made-up sponsor's ad, generated from a seed so every creative has its
// own: a sky in two colours of one hue, a sun, and rolling hills in front, each layer a
// strip of quads shaded from its top edge down.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/ui/maskable_graphic.h"

namespace platform {

class SponsorArt : public engine::ui::MaskableGraphic {
 public:
  void SetSeed(uint32_t seed);
  uint32_t seed() const { return seed_; }

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  void AddSky(engine::ui::VertexHelper& vh) const;
  void AddSun(engine::ui::VertexHelper& vh) const;
  // A band of hills whose crest sits at `level` (share of the height).
  void AddHills(engine::ui::VertexHelper& vh, float level, float phase, glm::vec4 top,
                glm::vec4 bottom) const;

  uint32_t seed_ = 0;
  float hue_ = 0.0f;
  float sunX_ = 0.7f;
  float sunY_ = 0.7f;
  float phase_ = 0.0f;
};

}  // namespace platform
