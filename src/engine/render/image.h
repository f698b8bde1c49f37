#pragma once
// A picture in memory, 8-bit RGBA, rows top to bottom: what a Device reads back from its
// frame, what screenshots write and tests inspect, and what textures are made from.
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"

namespace engine::render {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba8> pixels;

  // A `size` picture of transparent black, or an empty one when either side is not positive.
  static Image OfSize(glm::ivec2 size) {
    Image image;
    if (size.x > 0 && size.y > 0) {
      image.width = size.x;
      image.height = size.y;
      image.pixels.resize(static_cast<size_t>(size.x) * size.y);
    }
    return image;
  }

  bool empty() const { return pixels.empty(); }
  // Out-of-range reads give transparent black rather than touching memory they should not.
  Rgba8 At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
      return {0, 0, 0, 0};
    }
    return pixels[static_cast<size_t>(y) * width + x];
  }
};

// Both return false (and log why) on failure; nothing throws.
bool SavePng(const Image& image, const std::filesystem::path& path);
bool LoadPng(const std::filesystem::path& path, Image& out);

}  // namespace engine::render
