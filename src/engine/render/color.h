#pragma once
// Colours as the renderer stores them. Game and UI code works in float RGBA (glm::vec4,
// 0..1, straight alpha); vertices carry the packed 8-bit form that SDL draws with.
#include <cstdint>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine::render {

struct Rgba8 {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;

  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// Clamps each channel to 0..1 and rounds to the nearest 8-bit level.
Rgba8 ToRgba8(const glm::vec4& color);
glm::vec4 ToColor(Rgba8 color);
// Multiplies the alpha, as canvas-group fades do.
Rgba8 WithAlpha(Rgba8 color, float alphaScale);

// "#RRGGBB" or "#RRGGBBAA" (the # is optional). Leaves `out` alone and returns false on
// anything else.
bool ParseHexColor(std::string_view text, glm::vec4& out);

}  // namespace engine::render
