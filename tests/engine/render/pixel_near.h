#pragma once
// Compares read-back pixels with a little give: renderers differ by a level or two in blending.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/color.h"

namespace engine::render::testing {

inline constexpr int kPixelTolerance = 3;

inline ::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected) {
  const auto off = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > kPixelTolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
    return ::testing::AssertionFailure()
           << "pixel " << int(actual.r) << "," << int(actual.g) << "," << int(actual.b)
           << " expected " << int(expected.r) << "," << int(expected.g) << "," << int(expected.b);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::render::testing
