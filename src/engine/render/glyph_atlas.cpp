/*
 * Fills square texture pages from left to right in rows, and only the last page is ever tried for
 * new bitmaps. Add rejects what could not fit an empty page, asks Place for a position, uploads
 * there and then advances the cursor.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

namespace engine::render {

GlyphAtlas::GlyphAtlas(Device& device, int pageSize)
    : device_(device), pageSize_(std::max(pageSize, 16)) {}

GlyphAtlas::~GlyphAtlas() {
  for (const Page& page : pages_) {
    device_.DestroyTexture(page.texture);
  }
}

// With 16-pixel pages and 6×6 bitmaps, x goes 1, 8, then 15; as 15 + 6 + 1 exceeds 16, the third
// starts a row at y = 1 + 6 + 1 = 8. The pointer holds only until another page is pushed.
GlyphAtlas::Page* GlyphAtlas::Place(int width, int height) {
  if (!pages_.empty()) {
    Page& page = pages_.back();
    if (page.cursorX + width + kPadding > pageSize_) {
      page.cursorX = kPadding;
      page.cursorY += page.rowHeight + kPadding;
      page.rowHeight = 0;
    }
    if (page.cursorY + height + kPadding <= pageSize_) {
      return &page;
    }
  }
  const TextureId texture = device_.CreateTexture(pageSize_, pageSize_, nullptr);
  // The white texture's id doubles as the device's failure answer.
  if (texture == kWhiteTexture) {
    return nullptr;
  }
  pages_.push_back({texture, kPadding, kPadding, 0});
  return &pages_.back();
}

std::optional<AtlasRegion> GlyphAtlas::Add(int width, int height, const Rgba8* pixels) {
  if (width <= 0 || height <= 0 || width + 2 * kPadding > pageSize_ ||
      height + 2 * kPadding > pageSize_) {
    return std::nullopt;
  }
  Page* page = Place(width, height);
  if (page == nullptr) {
    return std::nullopt;
  }
  const int x = page->cursorX;
  const int y = page->cursorY;
  device_.UpdateTexture(page->texture, x, y, width, height, pixels, width);
  page->cursorX += width + kPadding;
  page->rowHeight = std::max(page->rowHeight, height);
  const float scale = 1.0f / static_cast<float>(pageSize_);
  return AtlasRegion{page->texture, glm::vec2(x, y) * scale,
                     glm::vec2(x + width, y + height) * scale};
}

}  // namespace engine::render
