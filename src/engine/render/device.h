#pragma once
// Where 2D geometry goes to be seen. A frame is BeginFrame → Draw (any number of lists) →
// ReadPixels (optional, for screenshots) → Present. Textures are 8-bit RGBA, straight
// alpha, drawn alpha-blended and bilinear-filtered.
//
// The 3D scene reaches a device one of two ways: flattened into the 2D lists on the CPU, or,
// for a device that drawsScene(), layer by layer through DrawScene before the frame's lists.
//
// Back ends: GlDevice (OpenGL 3.3 with a depth buffer), SdlDevice (SDL's 2D renderer; both
// draw into a window, or off-screen for headless screenshots) and NullDevice (draws
// nothing). All keep the same counters, so tests can assert on what a frame sent.
#include <cstdint>
#include <filesystem>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/scene_frame.h"

namespace engine::render {

struct DeviceStats {
  uint64_t frames = 0;
  uint64_t batches = 0;  // draw calls
  uint64_t triangles = 0;
  uint64_t textureUploads = 0;  // CreateTexture with pixels and UpdateTexture calls
};

class Device {
 public:
  virtual ~Device() = default;

  // Drawable size in pixels; follows the window when the player resizes it.
  virtual glm::ivec2 size() const = 0;
  // False for the null device: nothing reaches a screen and ReadPixels has nothing.
  virtual bool presents() const = 0;

  // `pixels` may be null (the texture starts transparent). Returns kWhiteTexture on failure.
  virtual TextureId CreateTexture(int width, int height, const Rgba8* pixels) = 0;
  // Replaces a region; `pixels` holds `height` rows of `pitch` pixels each.
  virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                             const Rgba8* pixels, int pitch) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  void BeginFrame(const glm::vec4& clearColor);
  void Draw(const DrawList& list);
  // Whether DrawScene draws; a layer drawn later covers the ones before it.
  virtual bool drawsScene() const { return false; }
  void DrawScene(const SceneFrame& scene);
  // The frame so far; call before Present (the back buffer is undefined afterwards).
  virtual Image ReadPixels() = 0;
  // ReadPixels written as a PNG; false (and logged) when there is no picture or no file.
  bool SaveScreenshot(const std::filesystem::path& path);
  virtual void Present() = 0;

  // Totals since the device was made, and the counts of the frame begun last.
  const DeviceStats& totals() const { return totals_; }
  const DeviceStats& frame() const { return frame_; }

 protected:
  void CountUpload();
  void CountBatches(uint64_t batches);

 private:
  virtual void Clear(const glm::vec4& color) = 0;
  virtual void Submit(const DrawList& list) = 0;
  virtual void SubmitScene(const SceneFrame& /*scene*/) {}

  DeviceStats totals_;
  DeviceStats frame_;
};

}  // namespace engine::render
