/*
 * Converts colours between float RGBA, packed bytes and hex text. Both ways of packing go through
 * ToByte, so an out-of-range channel clamps instead of wrapping.
 */
#include "engine/render/color.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

// The clamp has to come before the cast, which would otherwise wrap. A channel of 0.5 gives 127.5,
// which lround takes to 128.
uint8_t ToByte(float channel) {
  return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

}  // namespace

Rgba8 ToRgba8(const glm::vec4& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

glm::vec4 ToColor(Rgba8 color) {
  return glm::vec4(color.r, color.g, color.b, color.a) / 255.0f;
}

// An alpha of 200 scaled by 0.5 becomes 100; a scale above 1 stops at 255.
Rgba8 WithAlpha(Rgba8 color, float alphaScale) {
  color.a = ToByte(color.a / 255.0f * alphaScale);
  return color;
}

bool ParseHexColor(std::string_view text, glm::vec4& out) {
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
  }
  if (text.size() != 6 && text.size() != 8) {
    return false;
  }
  // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" becomes 1, 128/255, 0, 1.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (size_t i = 0; i < text.size(); i += 2) {
    const int high = HexDigit(text[i]);
    const int low = HexDigit(text[i + 1]);
    if (high < 0 || low < 0) {
      return false;
    }
    channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace engine::render
