/*
 * Draws 2D lists through an SDL renderer and keeps the textures they use. Create walks the
 * candidate video drivers until one yields both a window and a renderer, which the device then
 * owns. Texture ids index a table whose empty slots hold null, and Submit passes that null on to
 * SDL as "no texture", so plain coloured shapes need no image. A picture of the frame has to be
 * read before Present, after which SDL no longer guarantees the back buffer.
 */
#include "engine/render/sdl_device.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine::render {
namespace {

// Submit casts a pointer to vertex colours to SDL_Color without copying, so a change of size or
// alignment in Rgba8 has to stop the build here.
static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && alignof(Rgba8) == alignof(SDL_Color),
              "vertex colours are handed to SDL as they are");

struct Opened {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// Opens the window with one driver and gives it a renderer, or says why not.
Opened TryOpen(const std::string& driver, const SdlDeviceOptions& options, std::string& why) {
  Opened opened;
  opened.window = OpenSdlWindow(driver, options, false, why);
  if (opened.window == nullptr) {
    return {};
  }
  // Hardware first, then SDL's software renderer, so a driver without GPU support, such as dummy,
  // can still give a device.
  opened.renderer = SDL_CreateRenderer(opened.window, -1, SDL_RENDERER_ACCELERATED);
  if (opened.renderer == nullptr) {
    opened.renderer = SDL_CreateRenderer(opened.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (opened.renderer == nullptr) {
    // The message is fetched before the window closes, since later SDL calls can replace it.
    // Closing also stops the video this attempt started, so the next driver begins afresh.
    why = std::string("cannot create a renderer: ") + SDL_GetError();
    CloseSdlWindow(opened.window);
    return {};
  }
  return opened;
}

}  // namespace

SdlDeviceResult SdlDevice::Create(const SdlDeviceOptions& options) {
  std::string failures;
  for (const std::string& driver : SdlVideoDrivers(options.offscreen)) {
    std::string why;
    const Opened opened = TryOpen(driver, options, why);
    if (opened.renderer != nullptr) {
      // The constructor is private, which rules out std::make_unique. SDL is asked for the driver
      // name because `driver` may be "", its own choice.
      std::unique_ptr<SdlDevice> device(
          new SdlDevice(opened.window, opened.renderer, SDL_GetCurrentVideoDriver()));
      Log::Info("[Render]",
                "video driver " + device->videoDriver() + ", renderer " + device->rendererName());
      return {std::move(device), ""};
    }
    failures +=
        (failures.empty() ? "" : "; ") + (driver.empty() ? "default" : driver) + " driver: " + why;
  }
  return {nullptr, "cannot start SDL video (" + failures + ")"};
}

SdlDevice::SdlDevice(SDL_Window* window, SDL_Renderer* renderer, std::string videoDriver)
    : window_(window), renderer_(renderer), videoDriver_(std::move(videoDriver)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    rendererName_ = info.name;
  }
  // Untextured geometry blends by the renderer's draw mode and textured geometry by its texture's
  // mode, so one is set here and the other in CreateTexture.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Textures go before the renderer, which frees whatever it still holds and would leave these
// pointers dangling; the window goes last because the renderer draws into it.
SdlDevice::~SdlDevice() {
  for (SDL_Texture* texture : textures_) {
    if (texture != nullptr) {
      SDL_DestroyTexture(texture);
    }
  }
  SDL_DestroyRenderer(renderer_);
  CloseSdlWindow(window_);
}

glm::ivec2 SdlDevice::size() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {width, height};
}

TextureId SdlDevice::CreateTexture(int width, int height, const Rgba8* pixels) {
  if (width <= 0 || height <= 0) {
    return kWhiteTexture;
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    Log::Error("[Render]", std::string("cannot create a texture: ") + SDL_GetError());
    return kWhiteTexture;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // SDL leaves a new texture's contents undefined, so without pixels it is filled with transparent
  // black; that fill isn't counted as an upload.
  std::vector<Rgba8> transparent;
  if (pixels == nullptr) {
    transparent.assign(static_cast<size_t>(width) * height, Rgba8{0, 0, 0, 0});
  } else {
    CountUpload();
  }
  SDL_UpdateTexture(texture, nullptr, pixels != nullptr ? pixels : transparent.data(),
                    width * static_cast<int>(sizeof(Rgba8)));
  // Freed ids are reused, last freed first: with textures 1 and 2 made, destroying 1 makes the
  // next creation return 1 again. A caller must drop an id once it is destroyed, or it may address
  // a later texture.
  TextureId id;
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
    textures_[id] = texture;
  } else {
    id = static_cast<TextureId>(textures_.size());
    textures_.push_back(texture);
  }
  return id;
}

SDL_Texture* SdlDevice::Lookup(TextureId texture) const {
  return texture < textures_.size() ? textures_[texture] : nullptr;
}

void SdlDevice::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                              const Rgba8* pixels, int pitch) {
  SDL_Texture* target = Lookup(texture);
  if (target == nullptr || pixels == nullptr || width <= 0 || height <= 0) {
    return;
  }
  const SDL_Rect region{x, y, width, height};
  // `pitch` counts pixels, whereas SDL wants bytes: a pitch of 64 becomes 256.
  if (SDL_UpdateTexture(target, &region, pixels, pitch * static_cast<int>(sizeof(Rgba8))) != 0) {
    Log::Error("[Render]", std::string("cannot update a texture: ") + SDL_GetError());
    return;
  }
  CountUpload();
}

void SdlDevice::DestroyTexture(TextureId texture) {
  SDL_Texture* target = Lookup(texture);
  if (target == nullptr) {
    return;
  }
  SDL_DestroyTexture(target);
  // With the slot cleared, destroying the id again before its reuse returns early, so it cannot
  // enter freeIds_ twice.
  textures_[texture] = nullptr;
  freeIds_.push_back(texture);
}

void SdlDevice::Clear(const glm::vec4& color) {
  const Rgba8 c = ToRgba8(color);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlDevice::Submit(const DrawList& list) {
  const std::span<const Vertex> vertices = list.vertices();
  const std::span<const uint32_t> indices = list.indices();
  constexpr int kStride = sizeof(Vertex);
  for (const DrawBatch& batch : list.batches()) {
    if (batch.indexCount == 0 || (batch.clipped && batch.clip.empty())) {
      continue;
    }
    if (batch.clipped) {
      const PixelRect pixels = CoveringPixels(batch.clip);
      const SDL_Rect clip{pixels.x, pixels.y, pixels.width, pixels.height};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const Vertex* first = vertices.data() + batch.vertexOffset;
    // Position, colour and uv are read in place from the interleaved vertices, one stride apart.
    // Indices count from the batch's own first vertex: with vertexOffset 40, index 2 draws vertex
    // 42.
    SDL_RenderGeometryRaw(renderer_, Lookup(batch.texture), &first->position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first->color), kStride, &first->uv.x,
                          kStride, static_cast<int>(batch.vertexCount),
                          indices.data() + batch.indexOffset, static_cast<int>(batch.indexCount),
                          static_cast<int>(sizeof(uint32_t)));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

Image SdlDevice::ReadPixels() {
  const glm::ivec2 extent = size();
  Image image = Image::OfSize(extent);
  if (image.empty()) {
    return image;
  }
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                           extent.x * static_cast<int>(sizeof(Rgba8))) != 0) {
    Log::Error("[Render]", std::string("cannot read the frame: ") + SDL_GetError());
    return {};
  }
  return image;
}

void SdlDevice::Present() {
  SDL_RenderPresent(renderer_);
}

}  // namespace engine::render
