#pragma once
// Another self-filled mesh, animated: two bands of water whose top edges are rolling sine
// waves, rebuilt every frame as the phase moves. A strip of quads, one per segment, each
// going from the deep colour at the bottom to the graphic's colour at the crest.
#include <glm/glm.hpp>

#include "engine/ui/maskable_graphic.h"

namespace scenes::gallery {

class WaveGraphic : public engine::ui::MaskableGraphic {
 public:
  int segments = 48;
  float wavesAcross = 1.5f;       // whole waves over the width
  float amplitude = 0.12f;        // share of the height
  float cyclesPerSecond = 0.35f;  // how fast the crests roll
  glm::vec4 deepColor{0.05f, 0.2f, 0.45f, 1.0f};

  float phase() const { return phase_; }

  void Update() override;

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  // One band: its crests at `level` (share of the height) and shifted by `offset` turns.
  void AddBand(engine::ui::VertexHelper& vh, float level, float offset, float shade) const;

  float phase_ = 0.0f;
};

}  // namespace scenes::gallery
