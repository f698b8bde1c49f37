#pragma once
// How a piece of text is to be laid out: font, size, colour, box and alignment. Sizes are
// in "text units" (the UI's canvas units) and `pixelScale` turns them into pixels, so
// <size=N> tags scale with the canvas just like `fontSize`.
#include <glm/vec4.hpp>

#include "engine/render/font_cache.h"
#include "engine/render/rect.h"

namespace engine::render {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextSettings {
  float fontSize = 16.0f;
  float pixelScale = 1.0f;
  FontStyle style = FontStyle::Regular;
  glm::vec4 color{1.0f};
  HorizontalAlign horizontalAlign = HorizontalAlign::Left;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  // Window pixels. Alignment places the text inside it; wrapping keeps lines to its width.
  // Text may overflow it (the measured size says by how much).
  Rect box;
  bool wrap = false;
  float lineSpacing = 1.0f;  // times the font's line height
  bool richText = true;      // <color=#RRGGBB>, <b>, <size=N> and their closing tags
};

}  // namespace engine::render
