/*
 * Chooses between two back ends at run time and hands either one back as a WindowDevice. OpenGL is
 * tried first unless the setting asks for SDL, and a failed attempt falls through to SDL.
 */
#include "engine/render/window_device.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/render/gl_device.h"
#include "engine/render/sdl_device.h"

namespace engine::render {

WindowDeviceResult OpenWindowDevice(const SdlDeviceOptions& options) {
  const std::string renderer = Settings::GetString("renderer", "SPLASHFALL_RENDERER", "opengl");
  if (renderer != "sdl") {
    if (renderer != "opengl") {
      Log::Warning("[Render]", "unknown renderer '" + renderer + "': using opengl");
    }
    GlDeviceResult gl = GlDevice::Create(options);
    if (gl.device) {
      return {std::move(gl.device), ""};
    }
    Log::Warning("[Render]", "no OpenGL 3.3 (" + gl.error + "): drawing with SDL's 2D renderer");
  }
  // Only this last attempt fills the returned error; OpenGL's reason goes to the log.
  SdlDeviceResult sdl = SdlDevice::Create(options);
  return {std::move(sdl.device), sdl.error};
}

}  // namespace engine::render
