/*
 * Measures a string and turns it into glyph quads. Setters go through Set, which bumps version_
 * and marks the element dirty only on a real change, so the one cached measurement can be checked
 * against the version. Measure and OnPopulateMesh build into the same shared layout, in pixels,
 * and divide by the canvas scale to return to canvas units. A result has to be read before the
 * next build.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// Text is laid out into one shared layout and copied into the mesh at once, so a
// thousand labels do not each keep layout buffers.
render::TextLayout& Scratch() {
  static render::TextLayout layout;
  return layout;
}

render::HorizontalAlign Horizontal(TextAnchor anchor) {
  const render::HorizontalAlign values[3] = {render::HorizontalAlign::Left,
                                             render::HorizontalAlign::Center,
                                             render::HorizontalAlign::Right};
  // Columns repeat in each row of three: MiddleRight is 5, and 5 % 3 = 2 gives Right, while 5 / 3
  // = 1 gives Middle in Vertical.
  return values[static_cast<int>(anchor) % 3];
}

render::VerticalAlign Vertical(TextAnchor anchor) {
  const render::VerticalAlign values[3] = {
      render::VerticalAlign::Top, render::VerticalAlign::Middle, render::VerticalAlign::Bottom};
  return values[static_cast<int>(anchor) / 3];
}

}  // namespace

template <class T>
void Text::Set(T& field, T value) {
  if (field != value) {
    field = std::move(value);
    ++version_;
    SetAllDirty();
  }
}

void Text::SetText(std::string value) {
  Set(text_, std::move(value));
}

render::FontCache* Text::font() const {
  return font_ ? font_ : UiSystem::Current().fonts();
}

void Text::SetFont(render::FontCache* fonts) {
  Set(font_, fonts);
}

void Text::SetFontSize(float size) {
  Set(fontSize_, std::max(size, 0.0f));
}

void Text::SetFontStyle(render::FontStyle style) {
  Set(fontStyle_, style);
}

void Text::SetAlignment(TextAnchor alignment) {
  Set(alignment_, alignment);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  Set(wrap_, mode);
}

void Text::SetLineSpacing(float spacing) {
  Set(lineSpacing_, spacing);
}

void Text::SetSupportRichText(bool value) {
  Set(richText_, value);
}

void Text::SetResizeTextForBestFit(bool value) {
  Set(bestFit_, value);
}

void Text::SetResizeTextSizes(float minSize, float maxSize) {
  Set(minSize_, std::max(minSize, 1.0f));
  // Compared with minSize_ as just clamped, so the range can't invert: (20, 5) becomes 20 and 20.
  Set(maxSize_, std::max(maxSize, minSize_));
}

float Text::PixelScale() const {
  const Canvas* found = canvas();
  float scale = found ? found->scaleFactor() : 1.0f;
  // Callers divide by this, so a missing canvas or a scale of zero or less counts as 1.
  return scale > 0.0f ? scale : 1.0f;
}

render::TextSettings Text::Settings(float size, float wrapWidth) const {
  render::TextSettings settings;
  settings.fontSize = size;
  settings.pixelScale = PixelScale();
  settings.style = fontStyle_;
  settings.color = color();
  settings.horizontalAlign = Horizontal(alignment_);
  settings.verticalAlign = Vertical(alignment_);
  settings.wrap = wrapWidth >= 0.0f;
  settings.box = {0.0f, 0.0f, (settings.wrap ? wrapWidth : 0.0f) * settings.pixelScale, 0.0f};
  settings.lineSpacing = lineSpacing_;
  settings.richText = richText_;
  return settings;
}

glm::vec2 Text::Measure(float wrapWidth) {
  render::FontCache* fonts = font();
  if (!fonts || text_.empty()) {
    return glm::vec2(0.0f);
  }
  float scale = PixelScale();
  // version_ starts at 1 and the stored version at 0, so the first call never matches. Scale is
  // part of the key because it can change without a version bump.
  if (measured_.version == version_ && measured_.wrapWidth == wrapWidth &&
      measured_.scale == scale) {
    return measured_.size;
  }
  render::TextLayout& layout = Scratch();
  layout.Build(*fonts, text_, Settings(fontSize_, wrapWidth));
  measured_ = {version_, wrapWidth, scale, layout.size() / scale};
  return measured_.size;
}

float Text::preferredWidth() const {
  return const_cast<Text*>(this)->Measure().x;
}

float Text::preferredHeight() const {
  auto* self = const_cast<Text*>(this);
  const RectTransform* rect = rectTransform();
  bool wraps = wrap_ == HorizontalWrapMode::Wrap && rect;
  // Clamped at 0 because a negative width would ask Measure for unwrapped text.
  return self->Measure(wraps ? std::max(rect->rect().width, 0.0f) : -1.0f).y;
}

bool Text::LayOut(render::TextLayout& layout, float size, const Rect& rect) const {
  render::TextSettings settings = Settings(size, -1.0f);
  float scale = settings.pixelScale;
  settings.wrap = wrap_ == HorizontalWrapMode::Wrap;
  settings.box = {0.0f, 0.0f, rect.width * scale, rect.height * scale};
  layout.Build(*font(), text_, settings);
  glm::vec2 needed = layout.size();
  // Half a pixel of slack keeps rounding from rejecting text that fits exactly.
  return needed.x <= settings.box.width + 0.5f && needed.y <= settings.box.height + 0.5f;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  builtScale_ = PixelScale();
  usedSize_ = fontSize_;
  glyphCount_ = 0;
  if (!font() || text_.empty()) {
    return;
  }
  const Rect& r = rectTransform()->rect();
  render::TextLayout& layout = Scratch();
  if (bestFit_) {
    // The largest whole size that fits, by halving the range.
    int low = static_cast<int>(std::ceil(minSize_));
    int high = static_cast<int>(std::floor(maxSize_));
    int best = low;
    while (low <= high) {
      // With 10 to 40 the first try is 25; if it fits, 26 to 40 remain, otherwise 10 to 24. If
      // none fits, best stays at the smallest size. This relies on a smaller size fitting whenever
      // a larger one does.
      int middle = (low + high) / 2;
      if (LayOut(layout, static_cast<float>(middle), r)) {
        best = middle;
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    usedSize_ = static_cast<float>(best);
  }
  // Needed even after the search, whose last try may not have been the best size. The result is
  // ignored, so a misfit does not stop the mesh.
  LayOut(layout, usedSize_, r);
  // Layout pixels (y down from the top-left) to the element's space (y up from the pivot).
  float scale = builtScale_;
  auto toLocal = [&](glm::vec2 p) {
    return glm::vec3(r.xMin() + p.x / scale, r.yMax() - p.y / scale, 0.0f);
  };
  for (const render::GlyphQuad& quad : layout.glyphs()) {
    glm::vec4 tint = render::ToColor(quad.color);
    // Starts at corner 3, then 0, 1, 2; the uvs follow the same order, so corner 0 keeps uvMin and
    // corner 2 uvMax.
    std::array<UIVertex, 4> corners = {
        UIVertex{toLocal(quad.corners[3]), tint, {quad.uvMin.x, quad.uvMax.y}, quad.texture},
        UIVertex{toLocal(quad.corners[0]), tint, quad.uvMin, quad.texture},
        UIVertex{toLocal(quad.corners[1]), tint, {quad.uvMax.x, quad.uvMin.y}, quad.texture},
        UIVertex{toLocal(quad.corners[2]), tint, quad.uvMax, quad.texture}};
    vh.AddUIVertexQuad(corners);
  }
  glyphCount_ = static_cast<int>(layout.glyphs().size());
}

bool Text::MeshOutOfDate() const {
  // builtScale_ starts at 0, which PixelScale never returns, so this holds until the first build.
  return builtScale_ != PixelScale();
}

}  // namespace engine::ui
