/*
 * Writes pictures to PNG and reads image files back into tightly packed RGBA rows, going through
 * SDL surfaces. Each failure is logged and returned as false, and a failed load leaves the output
 * picture untouched.
 */
#include "engine/render/image.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"

namespace engine::render {

bool SavePng(const Image& image, const std::filesystem::path& path) {
  if (image.empty()) {
    Log::Error("[Render]", "no picture to save to " + path.string());
    return false;
  }
  // SDL only reads the pixels here, the const_cast never leads to a write.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Rgba8*>(image.pixels.data()), image.width, image.height, 32,
      image.width * static_cast<int>(sizeof(Rgba8)), SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Error("[Render]", std::string("cannot wrap picture: ") + SDL_GetError());
    return false;
  }
  const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
  if (!saved) {
    Log::Error("[Render]", "cannot write " + path.string() + ": " + IMG_GetError());
  }
  SDL_FreeSurface(surface);
  return saved;
}

bool LoadPng(const std::filesystem::path& path, Image& out) {
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  if (loaded == nullptr) {
    Log::Error("[Render]", "cannot read " + path.string() + ": " + IMG_GetError());
    return false;
  }
  // A loaded file may be paletted or lack alpha, so it is brought to the layout of Rgba8 before
  // copying.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    Log::Error("[Render]", "cannot convert " + path.string() + ": " + SDL_GetError());
    return false;
  }
  out.width = rgba->w;
  out.height = rgba->h;
  out.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
  SDL_LockSurface(rgba);
  // Rows are copied one at a time because the surface's pitch may be wider than width × 4 bytes,
  // while the picture has no padding.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&out.pixels[static_cast<size_t>(y) * rgba->w],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * sizeof(Rgba8));
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace engine::render
