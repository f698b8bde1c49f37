#pragma once
// Packs small bitmaps (rasterised glyphs) into texture pages, row by row, and uploads
// each one as it is added. Pages are never repacked, so a region's texture coordinates
// stay valid for the atlas's whole life. Owns its textures.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/device.h"

namespace engine::render {

struct AtlasRegion {
  TextureId texture = kWhiteTexture;
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
};

class GlyphAtlas {
 public:
  GlyphAtlas(Device& device, int pageSize);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // `pixels` holds `height` rows of `width` pixels. Nothing when the bitmap is larger
  // than a page or the device cannot make a texture.
  std::optional<AtlasRegion> Add(int width, int height, const Rgba8* pixels);

  int pageSize() const { return pageSize_; }
  size_t pageCount() const { return pages_.size(); }

 private:
  struct Page {
    TextureId texture = kWhiteTexture;
    int cursorX = 0;
    int cursorY = 0;
    int rowHeight = 0;
  };
  // Room for a width × height block on the last page, moving to a new row or a new page.
  Page* Place(int width, int height);

  // Transparent pixels between neighbours, so filtering never bleeds one into another.
  static constexpr int kPadding = 1;

  Device& device_;
  int pageSize_;
  std::vector<Page> pages_;
};

}  // namespace engine::render
