#pragma once
// Every font face the game draws text with, by style and pixel size, made on first use
// and kept for the cache's life. Font files are read once. All faces share one glyph atlas,
// so text of different sizes and weights still batches into few draw calls. Works the same
// with the null device (glyphs are rasterised, so layout sizes match a real window; only
// the texture data goes nowhere).
//
// The cache holds the device by reference: make it after the device, destroy it before.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/font_face.h"

namespace engine::render {

enum class FontStyle { Regular, Bold };

struct FontPaths {
  std::filesystem::path regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::filesystem::path bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class FontCache {
 public:
  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 256;
  static constexpr int kAtlasPageSize = 1024;

  explicit FontCache(Device& device, const FontPaths& paths = {});
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // False when not even the regular font could be read; every Face() is then null.
  bool ok() const { return !fontData_[0].empty(); }

  // Sizes outside kMinPixelSize..kMaxPixelSize are clamped. Null only when !ok().
  FontFace* Face(FontStyle style, int pixelSize);

  uint64_t glyphsRasterised() const;
  size_t faceCount() const { return faces_.size(); }

 private:
  struct Entry {
    FontStyle style;
    int pixelSize;
    std::unique_ptr<FontFace> face;
  };

  bool ttfStarted_ = false;
  GlyphAtlas atlas_;                  // before the faces, which hold on to it
  std::vector<uint8_t> fontData_[2];  // the font files, by style; faces read from them
  std::vector<Entry> faces_;
  size_t lastHit_ = 0;
};

}  // namespace engine::render
