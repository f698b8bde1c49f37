/*
 * Advances a phase on every update and refills the mesh from it, the higher and darker band first
 * so that the lower one is drawn over it.
 */
#include "scenes/gallery/wave_graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time.h"

namespace scenes::gallery {

void WaveGraphic::Update() {
  MaskableGraphic::Update();
  // The sine repeats after one whole turn, so wrapping the phase causes no jump and keeps it small
  // enough to stay precise.
  phase_ = std::fmod(phase_ + cyclesPerSecond * engine::Time::deltaTime, 1.0f);
  SetVerticesDirty();
}

void WaveGraphic::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  AddBand(vh, 0.78f, 0.3f, 0.7f);
  AddBand(vh, 0.55f, 0.0f, 1.0f);
}

void WaveGraphic::AddBand(engine::ui::VertexHelper& vh, float level, float offset,
                          float shade) const {
  const engine::ui::Rect& r = rectTransform()->rect();
  const int count = std::max(segments, 2);
  const glm::vec4 top = glm::vec4(glm::vec3(color()) * shade, color().a);
  const glm::vec4 bottom = deepColor * glm::vec4(1.0f, 1.0f, 1.0f, color().a);
  // The second band is appended to the first, so its indices start here: column i has its bottom
  // vertex at first + 2 * i and its crest right after it.
  const int first = vh.currentVertCount();
  for (int i = 0; i <= count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(count);
    float turns = t * wavesAcross + phase_ + offset;
    float crest = level + amplitude * std::sin(2.0f * std::numbers::pi_v<float> * turns);
    float x = r.x + t * r.width;
    vh.AddVert({x, r.y, 0.0f}, bottom, {t, 0.0f});
    vh.AddVert({x, r.y + crest * r.height, 0.0f}, top, {t, 1.0f});
  }
  for (int i = 0; i < count; ++i) {
    int a = first + 2 * i;
    vh.AddTriangle(a, a + 1, a + 3);
    vh.AddTriangle(a, a + 3, a + 2);
  }
}

}  // namespace scenes::gallery
