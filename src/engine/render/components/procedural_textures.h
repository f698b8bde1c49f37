#pragma once
// Small pictures the scene draws with and no file ships: a soft round dot (glows, water
// drops), a round outline (rings, timers), and any picture the game paints itself, kept by
// name. Made on the device the first time they are asked for; without a device they are the
// white texture. A named picture gets its texture at once but is painted only when a frame
// that draws it is about to be shown (PaintIfPending), so pictures nobody looks at — every
// picture of a headless run, a closed panel's — are never painted.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/render/device.h"

namespace engine::render {

class ProceduralTextures {
 public:
  static constexpr int kSize = 64;

  // Forgets textures of the previous device (which takes them with it).
  void SetDevice(Device* device);
  // Counts device changes of every pass, so whoever keeps a texture can tell cheaply that
  // it may be gone.
  static uint64_t DeviceGeneration();

  TextureId Disc();
  TextureId Ring();
  // The texture named `name`, `size` pixels, painted by `paint` before it is first drawn
  // (a picture of another size is logged and left transparent).
  TextureId Named(const std::string& name, glm::ivec2 size, std::function<Image()> paint);
  // Paints and uploads `texture` if it is a named picture not painted yet.
  void PaintIfPending(TextureId texture) {
    if (!pending_.empty()) {
      PaintNow(texture);
    }
  }

  // The pictures themselves, white with the shape in alpha (exposed for tests).
  static Image DiscImage();
  static Image RingImage();

 private:
  TextureId Make(const Image& image);

  Device* device_ = nullptr;
  TextureId disc_ = kWhiteTexture;
  TextureId ring_ = kWhiteTexture;
  struct Pending {
    glm::ivec2 size;
    std::function<Image()> paint;
  };

  void PaintNow(TextureId texture);

  std::map<std::string, TextureId> named_;
  std::unordered_map<TextureId, Pending> pending_;
};

}  // namespace engine::render
