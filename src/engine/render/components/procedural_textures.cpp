/*
 * Computes the disc and ring pictures from a distance function and caches their textures, together
 * with named pictures painted by callbacks. Named creates an empty texture and queues its callback
 * in pending_; PaintNow later takes the callback out, runs it and uploads the pixels. All cached
 * ids belong to the current device, so SetDevice drops them together with the queue.
 */
#include "engine/render/components/procedural_textures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine::render {
namespace {

// `coverage` maps the distance from the centre (0 at the centre, 1 at the edge of the
// square's inscribed circle) to alpha.
Image Radial(const std::function<float(float)>& coverage) {
  Image image;
  image.width = ProceduralTextures::kSize;
  image.height = ProceduralTextures::kSize;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  const float half = static_cast<float>(ProceduralTextures::kSize) * 0.5f;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Distances are taken at pixel centres, which keeps the picture symmetric: column 0 gives
      // (0.5 - 32) / 32, about -0.984, and column 63 gives +0.984.
      const float dx = (static_cast<float>(x) + 0.5f - half) / half;
      const float dy = (static_cast<float>(y) + 0.5f - half) / half;
      const float alpha = std::clamp(coverage(std::sqrt(dx * dx + dy * dy)), 0.0f, 1.0f);
      image.pixels[static_cast<size_t>(y) * image.width + x] = {
          255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255.0f))};
    }
  }
  return image;
}

uint64_t deviceGeneration = 0;

// One pixel of soft edge, in the units Radial measures in.
constexpr float kEdge = 2.0f / static_cast<float>(ProceduralTextures::kSize);

}  // namespace

Image ProceduralTextures::DiscImage() {
  // The ramp falls from 1 to 0 over the last kEdge = 1/32 before the rim. At r = 0.5 it yields 16,
  // which Radial clamps to opaque; at r = 0.984375 it yields 0.5.
  return Radial([](float r) { return (1.0f - r) / kEdge; });
}

Image ProceduralTextures::RingImage() {
  constexpr float kInner = 0.72f;
  // The smaller of the outer and inner ramps wins, so alpha is above 0 only between 0.72 and 1,
  // with both rims soft.
  return Radial([](float r) { return std::min((1.0f - r) / kEdge, (r - kInner) / kEdge); });
}

void ProceduralTextures::SetDevice(Device* device) {
  // Goes up on every call, even for the same device or null, because the cached ids are dropped
  // either way.
  ++deviceGeneration;
  device_ = device;
  disc_ = kWhiteTexture;
  ring_ = kWhiteTexture;
  named_.clear();
  pending_.clear();
}

uint64_t ProceduralTextures::DeviceGeneration() {
  return deviceGeneration;
}

TextureId ProceduralTextures::Make(const Image& image) {
  return device_ == nullptr
             ? kWhiteTexture
             : device_->CreateTexture(image.width, image.height, image.pixels.data());
}

TextureId ProceduralTextures::Disc() {
  // kWhiteTexture doubles as "not made yet", so a call without a device caches nothing lasting and
  // the disc is made once a device is there.
  if (disc_ == kWhiteTexture) {
    disc_ = Make(DiscImage());
  }
  return disc_;
}

TextureId ProceduralTextures::Named(const std::string& name, glm::ivec2 size,
                                    std::function<Image()> paint) {
  if (device_ == nullptr) {
    return kWhiteTexture;
  }
  auto found = named_.find(name);
  // The first request for a name decides its size and painter; later calls get the same texture
  // and their arguments are ignored.
  if (found == named_.end()) {
    const TextureId texture = device_->CreateTexture(size.x, size.y, nullptr);
    found = named_.emplace(name, texture).first;
    // The white texture is shared, so it must not be queued for painting.
    if (texture != kWhiteTexture) {
      pending_.emplace(texture, Pending{size, std::move(paint)});
    }
  }
  return found->second;
}

void ProceduralTextures::PaintNow(TextureId texture) {
  auto found = pending_.find(texture);
  if (found == pending_.end() || device_ == nullptr) {
    return;
  }
  // The entry is taken out before the callback runs, so the callback may itself call Named and
  // change pending_. It also means that a picture of the wrong size is logged once, not every
  // frame.
  const Pending picture = std::move(found->second);
  pending_.erase(found);
  const Image image = picture.paint();
  if (image.width != picture.size.x || image.height != picture.size.y) {
    Log::Error("[Render]", "a painted picture of {}x{} pixels was promised {}x{}", image.width,
               image.height, picture.size.x, picture.size.y);
    return;
  }
  device_->UpdateTexture(texture, 0, 0, image.width, image.height, image.pixels.data(),
                         image.width);
}

TextureId ProceduralTextures::Ring() {
  if (ring_ == kWhiteTexture) {
    ring_ = Make(RingImage());
  }
  return ring_;
}

}  // namespace engine::render
