/*
 * Draws a landscape whose look follows entirely from a 32-bit seed and the widget's rectangle.
 * SetSeed turns each byte of the seed into one trait and marks the mesh dirty; OnPopulateMesh then
 * rebuilds it from those stored traits. Layers are added back to front, sky, sun, far hills, near
 * hills, because later triangles cover earlier ones.
 */
#include "platform/ads/sponsor_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/vertex_helper.h"

namespace platform {
namespace {

constexpr int kSegments = 40;
constexpr int kSunSides = 36;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A share in [0, 1) from bits of the seed.
float Share(uint32_t seed, int shift) {
  // One byte over 256: 0x80 gives 0.5 and 0xFF gives about 0.996, so 1 is never reached.
  return static_cast<float>((seed >> shift) & 0xFFu) / 256.0f;
}

void AddQuad(engine::ui::VertexHelper& vh, glm::vec2 min, glm::vec2 max, glm::vec4 bottom,
             glm::vec4 top) {
  // Triangle indices count from the start of the whole mesh, so they are offset by the vertices
  // already added.
  const int first = vh.currentVertCount();
  vh.AddVert({min.x, min.y, 0.0f}, bottom, {0.0f, 0.0f});
  vh.AddVert({min.x, max.y, 0.0f}, top, {0.0f, 1.0f});
  vh.AddVert({max.x, max.y, 0.0f}, top, {1.0f, 1.0f});
  vh.AddVert({max.x, min.y, 0.0f}, bottom, {1.0f, 0.0f});
  vh.AddTriangle(first, first + 1, first + 2);
  vh.AddTriangle(first, first + 2, first + 3);
}

}  // namespace

void SponsorArt::SetSeed(uint32_t seed) {
  seed_ = seed;
  hue_ = Share(seed, 0);
  // The sun's centre stays between 0.2 and 0.8 of the width and, below, between 0.6 and 0.8 of the
  // height.
  sunX_ = 0.2f + 0.6f * Share(seed, 8);
  sunY_ = 0.6f + 0.2f * Share(seed, 16);
  phase_ = Share(seed, 24);
  SetVerticesDirty();
}

void SponsorArt::OnPopulateMesh(engine::ui::VertexHelper& vh) {
  vh.Clear();
  AddSky(vh);
  AddSun(vh);
  using engine::ui::WidgetKit;
  const float ground = hue_ + 0.35f;
  // Crests swing by at most 0.10 around their level: this band stays within 0.32 to 0.52 of the
  // height and the nearer one within 0.16 to 0.36. The shifted phase keeps the two outlines from
  // running parallel.
  AddHills(vh, 0.42f, phase_, WidgetKit::Hue(ground, 0.45f, 0.8f),
           WidgetKit::Hue(ground, 0.55f, 0.55f));
  AddHills(vh, 0.26f, phase_ + 0.4f, WidgetKit::Hue(ground + 0.05f, 0.6f, 0.65f),
           WidgetKit::Hue(ground + 0.05f, 0.7f, 0.4f));
}

void SponsorArt::AddSky(engine::ui::VertexHelper& vh) const {
  const engine::ui::Rect& r = rectTransform()->rect();
  AddQuad(vh, {r.x, r.y}, {r.x + r.width, r.y + r.height},
          engine::ui::WidgetKit::Hue(hue_ + 0.08f, 0.35f, 1.0f),
          engine::ui::WidgetKit::Hue(hue_, 0.65f, 0.85f));
}

void SponsorArt::AddSun(engine::ui::VertexHelper& vh) const {
  const engine::ui::Rect& r = rectTransform()->rect();
  const glm::vec2 centre{r.x + sunX_ * r.width, r.y + sunY_ * r.height};
  // Taken from the shorter side, so the sun is a true circle in any rectangle: 400 by 200 gives a
  // radius of 32.
  const float radius = 0.16f * std::min(r.width, r.height);
  const glm::vec4 rim{1.0f, 0.86f, 0.45f, 1.0f};
  const glm::vec4 core{1.0f, 0.97f, 0.8f, 1.0f};
  const int middle = vh.currentVertCount();
  vh.AddVert({centre.x, centre.y, 0.0f}, core, {0.5f, 0.5f});
  // Runs one past the last side, repeating the first rim point, so the fan below closes without
  // wrapping its index: side 35 uses rim vertices 35 and 36.
  for (int i = 0; i <= kSunSides; ++i) {
    const float angle = kTau * static_cast<float>(i) / kSunSides;
    vh.AddVert({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), 0.0f},
               rim, {0.5f, 0.5f});
  }
  for (int i = 0; i < kSunSides; ++i) {
    vh.AddTriangle(middle, middle + 1 + i, middle + 2 + i);
  }
}

void SponsorArt::AddHills(engine::ui::VertexHelper& vh, float level, float phase, glm::vec4 top,
                          glm::vec4 bottom) const {
  const engine::ui::Rect& r = rectTransform()->rect();
  const int first = vh.currentVertCount();
  for (int i = 0; i <= kSegments; ++i) {
    const float t = static_cast<float>(i) / kSegments;
    // Two sines with 1.3 and 3.1 waves across the width; neither fits a whole number of times, so
    // the left and right edges differ in general.
    const float crest = level + 0.07f * std::sin(kTau * (1.3f * t + phase)) +
                        0.03f * std::sin(kTau * (3.1f * t + 2.0f * phase));
    const float x = r.x + t * r.width;
    vh.AddVert({x, r.y, 0.0f}, bottom, {t, 0.0f});
    vh.AddVert({x, r.y + crest * r.height, 0.0f}, top, {t, 1.0f});
  }
  for (int i = 0; i < kSegments; ++i) {
    // Each column holds two vertices, bottom then top, so segment i starts at 2 * i and shares its
    // right-hand pair, a + 2 and a + 3, with the next segment.
    const int a = first + 2 * i;
    vh.AddTriangle(a, a + 1, a + 3);
    vh.AddTriangle(a, a + 3, a + 2);
  }
}

}  // namespace platform
