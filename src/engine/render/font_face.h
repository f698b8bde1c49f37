#pragma once
// One font at one pixel size: its metrics, and its glyphs rasterised on first use into the
// cache's shared GlyphAtlas and kept, so text that was drawn before costs no rasterising.
// Made and owned by FontCache; text layout reads it.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/glyph_atlas.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::render {

struct Glyph {
  int advance = 0;
  // The bitmap's top-left corner relative to the pen on the baseline (y down).
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool drawable = false;  // false for spaces and glyphs with no ink
  AtlasRegion region;
};

class FontFace {
 public:
  // Takes ownership of `font`; the atlas must outlive the face.
  FontFace(TTF_Font* font, int pixelSize, GlyphAtlas& atlas);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  int pixelSize() const { return pixelSize_; }
  int ascent() const { return ascent_; }    // above the baseline
  int descent() const { return descent_; }  // below the baseline, positive
  int lineHeight() const { return lineHeight_; }

  const Glyph& GetGlyph(char32_t codepoint);
  int Kerning(char32_t previous, char32_t next);

  uint64_t glyphsRasterised() const { return glyphsRasterised_; }

 private:
  Glyph Rasterise(char32_t codepoint);

  static constexpr char32_t kDirect = 128;  // codepoints kept in flat tables
  static constexpr int16_t kUnknownKerning = INT16_MIN;

  TTF_Font* font_;
  int pixelSize_;
  int ascent_;
  int descent_;
  int lineHeight_;
  bool kerning_;
  GlyphAtlas& atlas_;
  std::array<Glyph, kDirect> directGlyphs_{};
  std::array<bool, kDirect> directLoaded_{};
  std::unordered_map<char32_t, Glyph> otherGlyphs_;
  std::unique_ptr<std::array<int16_t, kDirect * kDirect>> directKerning_;
  std::vector<Rgba8> scratch_;
  uint64_t glyphsRasterised_ = 0;
};

}  // namespace engine::render
