/*
 * Hands out texture ids without storing pixels, keeping one liveness flag per id. Destroyed ids
 * are not reused.
 */
#include "engine/render/null_device.h"

namespace engine::render {

TextureId NullDevice::CreateTexture(int width, int height, const Rgba8* pixels) {
  if (width <= 0 || height <= 0) {
    return kWhiteTexture;
  }
  if (pixels != nullptr) {
    CountUpload();
  }
  ++liveTextures_;
  alive_.push_back(true);
  return static_cast<TextureId>(alive_.size() - 1);
}

void NullDevice::UpdateTexture(TextureId texture, int, int, int, int, const Rgba8*, int) {
  // Slot 0 starts out false, so updating the white texture, like updating a destroyed one, counts
  // nothing.
  if (texture < alive_.size() && alive_[texture]) {
    CountUpload();
  }
}

void NullDevice::DestroyTexture(TextureId texture) {
  if (texture < alive_.size() && alive_[texture]) {
    alive_[texture] = false;
    --liveTextures_;
  }
}

}  // namespace engine::render
