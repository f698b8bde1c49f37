#pragma once
// A device that draws into an SDL window (shown, or off-screen for headless pictures): what
// the input layer and the program need of it besides drawing.
//
// OpenWindowDevice picks the back end: the OpenGL device, unless the "renderer" setting
// (SPLASHFALL_RENDERER) says "sdl" or no OpenGL 3.3 context can be made; then SDL's 2D
// renderer, which draws the 3D scene flattened on the CPU.
#include <memory>
#include <string>

#include "engine/render/device.h"
#include "engine/render/sdl_window.h"

namespace engine::render {

class WindowDevice : public Device {
 public:
  virtual SDL_Window* window() const = 0;
  virtual const std::string& videoDriver() const = 0;
  virtual const std::string& rendererName() const = 0;
};

struct WindowDeviceResult {
  std::unique_ptr<WindowDevice> device;
  std::string error;  // empty on success
};

WindowDeviceResult OpenWindowDevice(const SdlDeviceOptions& options);

}  // namespace engine::render
