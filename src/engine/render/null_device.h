#pragma once
// The headless device: accepts every call, draws nothing, and counts what it was given
// (see Device's counters) so tests and benchmarks can check what a frame sent.
#include <vector>

#include "engine/render/device.h"

namespace engine::render {

class NullDevice : public Device {
 public:
  explicit NullDevice(glm::ivec2 size = {540, 960}) : size_(size) {}

  glm::ivec2 size() const override { return size_; }
  void SetSize(glm::ivec2 size) { size_ = size; }
  bool presents() const override { return false; }

  TextureId CreateTexture(int width, int height, const Rgba8* pixels) override;
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const Rgba8* pixels,
                     int pitch) override;
  void DestroyTexture(TextureId texture) override;
  int liveTextures() const { return liveTextures_; }

  Image ReadPixels() override { return {}; }
  void Present() override {}

 private:
  void Clear(const glm::vec4&) override {}
  void Submit(const DrawList&) override {}

  glm::ivec2 size_;
  std::vector<bool> alive_{false};  // by texture id; 0 is the white texture
  int liveTextures_ = 0;
};

}  // namespace engine::render
