#pragma once
// What tests look for in a picture of the park, whatever holds its pixels: pool water and a
// variety of colours. `at(x, y)` gives a pixel's red, green and blue, 0 to 255.
#include <cstdint>
#include <set>

#include <glm/vec3.hpp>

namespace e2e {

// Share of the pixels that are pool water: clearly blue, not grey or white.
template <class PixelAt>
double WaterShare(int width, int height, PixelAt at) {
  size_t water = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const glm::ivec3 p = at(x, y);
      water += p.b > 140 && p.b > p.r + 60 && p.b > p.g + 10;
    }
  }
  const double pixels = static_cast<double>(width) * height;
  return pixels > 0.0 ? static_cast<double>(water) / pixels : 0.0;
}

// How many different colours, in steps of 16 levels, the pixels show.
template <class PixelAt>
size_t DistinctColours(int width, int height, PixelAt at) {
  std::set<uint32_t> seen;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const glm::ivec3 p = at(x, y);
      seen.insert((uint32_t(p.r) >> 4 << 8) | (uint32_t(p.g) >> 4 << 4) | (uint32_t(p.b) >> 4));
    }
  }
  return seen.size();
}

}  // namespace e2e
