#pragma once
// Opening the game's SDL window, shared by the devices that draw into one: which video
// drivers to try and the window itself (on a screen, or off-screen for headless pictures).
#include <string>
#include <vector>

#include <SDL.h>

namespace engine::render {

struct SdlDeviceOptions {
  int width = 540;
  int height = 960;
  std::string title = "Splashfall";
  // No window on a screen: SDL_VIDEODRIVER if set, else the off-screen driver, else dummy.
  bool offscreen = false;
};

// The drivers to try, in order; "" lets SDL choose (a real display, or SDL_VIDEODRIVER).
std::vector<std::string> SdlVideoDrivers(bool offscreen);

// Starts SDL video with one driver and opens a resizable window, or returns null with `why`
// said (video is stopped again then). `opengl` asks for an OpenGL 3.3 core window with a
// depth buffer; otherwise the window is left for SDL's own renderer to set up.
SDL_Window* OpenSdlWindow(const std::string& driver, const SdlDeviceOptions& options, bool opengl,
                          std::string& why);
// Closes the window and stops the video its opening started.
void CloseSdlWindow(SDL_Window* window);

}  // namespace engine::render
