#pragma once
// Turns UTF-8 text with simple markup into styled characters for layout:
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <b> ... </b>, <size=N> ... </size>
// Tags nest. Anything that is not one of these well-formed tags, a closing tag with
// nothing open included, is ordinary text. Bytes that are not UTF-8 become U+FFFD.
#include <string_view>
#include <vector>

#include "engine/render/text_settings.h"

namespace engine::render {

struct StyledChar {
  char32_t codepoint = 0;
  FontStyle style = FontStyle::Regular;
  int pixelSize = 16;
  Rgba8 color;
};

// Replaces the contents of `out`; tags are read only when `settings.richText`.
void ParseRichText(std::string_view text, const TextSettings& settings,
                   std::vector<StyledChar>& out);

// The pixel size a font size in text units comes out at.
int PixelSize(float fontSize, float pixelScale);

}  // namespace engine::render
