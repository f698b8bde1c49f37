/*
 * Decides which SDL video drivers to try, and opens or closes a window under one of them. The
 * driver choice travels through an SDL hint that is read when video starts, so it is set before
 * SDL_InitSubSystem. A successful open holds one count on SDL's video subsystem, which
 * CloseSdlWindow gives back.
 */
#include "engine/render/sdl_window.h"

#include <algorithm>
#include <cstdlib>

namespace engine::render {

std::vector<std::string> SdlVideoDrivers(bool offscreen) {
  if (!offscreen) {
    return {""};
  }
  if (const char* fromEnvironment = std::getenv("SDL_VIDEODRIVER");
      fromEnvironment != nullptr && *fromEnvironment != '\0') {
    return {fromEnvironment};
  }
  // Off-screen renders with the same OpenGL as a window; dummy (software) works where no GL
  // can be had at all.
  return {"offscreen", "dummy"};
}

SDL_Window* OpenSdlWindow(const std::string& driver, const SdlDeviceOptions& options, bool opengl,
                          std::string& why) {
  if (driver.empty()) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // what an earlier off-screen device may have set
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, driver.c_str());
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  // GL attributes are global to SDL and outlast a window, so those of an earlier OpenGL window are
  // dropped before this one's are set.
  SDL_GL_ResetAttributes();
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (opengl) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    flags |= SDL_WINDOW_OPENGL;
  }
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(1, options.width), std::max(1, options.height), flags);
  if (window == nullptr) {
    // The error is read before video stops. The start above is undone here because a caller given
    // null has no window to close.
    why = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  return window;
}

void CloseSdlWindow(SDL_Window* window) {
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace engine::render
