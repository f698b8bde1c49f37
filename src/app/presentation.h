#pragma once
// What the player sees, hears and touches, for the program: the window (or, for a headless
// screenshot, the same renderer drawing off-screen; or, headless, the null device), the
// fonts, the SDL event pump that feeds the input layer, and the sound device. It wires them
// into the loop's renderer, UI, input and audio, and unwires them when it goes.
#include <memory>
#include <string>

#include "app/command_line.h"
#include "engine/core/loop.h"
#include "engine/input/sdl_input_translator.h"
#include "engine/render/device.h"
#include "engine/render/font_cache.h"

namespace engine::render {
class WindowDevice;
}

namespace app {

class Presentation {
 public:
  // Null, with `error` saying why, when a window or an off-screen surface was wanted and SDL
  // could not give one, or when the font cannot be read. Never fails for want of sound: the
  // game then plays silently. `takesPictures`: something besides --screenshot asks for
  // pictures, so a headless run draws off-screen too.
  static std::unique_ptr<Presentation> Create(const Options& options, engine::Loop& loop,
                                              bool takesPictures, std::string& error);
  ~Presentation();
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;

  // The window's events since the last frame: input for the input layer, closing the window
  // as a quit request, resizing, minimising (the game pauses) and focus.
  void PumpEvents();

  // In a window, a message box the player must dismiss; headless, nothing (the caller has
  // standard error).
  void ShowError(const std::string& message);

  engine::render::Device& device() { return *device_; }
  bool windowed() const { return windowed_; }

 private:
  Presentation(engine::Loop& loop, std::unique_ptr<engine::render::Device> device,
               engine::render::WindowDevice* window, bool windowed);
  // Wires the device, fonts and sound into the loop; false, with `error`, when no font can be
  // read.
  bool Attach(bool withSound, std::string& error);
  void HandleWindowEvent(uint8_t event);
  void FollowWindowSize();

  engine::Loop& loop_;
  std::unique_ptr<engine::render::Device> device_;
  engine::render::WindowDevice* window_;  // device_ when it draws into a window
  bool windowed_;
  std::unique_ptr<engine::render::FontCache> fonts_;
  engine::input::SdlInputTranslator translator_;
  bool minimised_ = false;
};

}  // namespace app
