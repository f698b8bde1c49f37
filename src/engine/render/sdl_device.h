#pragma once
// The SDL2 device: a resizable window (portrait 540 × 960 unless told otherwise) with an
// SDL renderer, or, for headless screenshots, the same renderer on SDL's off-screen or
// dummy video driver. Vsync is off: the application loop caps the frame rate.
//
// Create() never throws and never exits: when SDL cannot start, the result carries no
// device and a message saying why, for the program to print before it stops.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/window_device.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {

class SdlDevice;

struct SdlDeviceResult {
  std::unique_ptr<SdlDevice> device;
  std::string error;  // empty on success
};

class SdlDevice : public WindowDevice {
 public:
  static SdlDeviceResult Create(const SdlDeviceOptions& options);
  ~SdlDevice() override;
  SdlDevice(const SdlDevice&) = delete;
  SdlDevice& operator=(const SdlDevice&) = delete;

  glm::ivec2 size() const override;
  bool presents() const override { return true; }

  TextureId CreateTexture(int width, int height, const Rgba8* pixels) override;
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const Rgba8* pixels,
                     int pitch) override;
  void DestroyTexture(TextureId texture) override;

  Image ReadPixels() override;
  void Present() override;

  // For the input layer (window id, relative mouse) and the app (title, size).
  SDL_Window* window() const override { return window_; }
  const std::string& videoDriver() const override { return videoDriver_; }
  const std::string& rendererName() const override { return rendererName_; }

 private:
  SdlDevice(SDL_Window* window, SDL_Renderer* renderer, std::string videoDriver);
  void Clear(const glm::vec4& color) override;
  void Submit(const DrawList& list) override;
  SDL_Texture* Lookup(TextureId texture) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::string videoDriver_;
  std::string rendererName_;
  std::vector<SDL_Texture*> textures_{nullptr};  // by id; 0 is the white texture
  std::vector<TextureId> freeIds_;
};

}  // namespace engine::render
