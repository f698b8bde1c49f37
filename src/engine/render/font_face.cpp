/*
 * Turns codepoints into glyph metrics and atlas bitmaps, doing the work once per codepoint.
 * GetGlyph and Kerning answer from flat tables for codepoints below 128; above that, glyphs go
 * into a map and kerning is asked of SDL_ttf each time. Rasterise renders a glyph, trims it to its
 * ink and copies that into the shared atlas.
 */
#include "engine/render/font_face.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine::render {
namespace {

struct InkBox {
  int x0 = 0;
  int y0 = 0;
  int x1 = -1;  // inclusive; x1 < x0 when there is no ink
  int y1 = -1;
};

// Expects 32-bit pixels with alpha in the top byte. The box starts inside out, so a blank surface
// keeps x1 = -1, below x0. Ink in columns 2 to 5 gives x0 = 2 and x1 = 5, a width of 4.
InkBox FindInk(const SDL_Surface* surface) {
  InkBox box{surface->w, surface->h, -1, -1};
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] >> 24) != 0) {
        box.x0 = std::min(box.x0, x);
        box.x1 = std::max(box.x1, x);
        box.y0 = std::min(box.y0, y);
        box.y1 = std::max(box.y1, y);
      }
    }
  }
  return box;
}

}  // namespace

// SDL_ttf gives the descent as a negative number, so its sign is flipped here.
FontFace::FontFace(TTF_Font* font, int pixelSize, GlyphAtlas& atlas)
    : font_(font),
      pixelSize_(pixelSize),
      ascent_(TTF_FontAscent(font)),
      descent_(-TTF_FontDescent(font)),
      lineHeight_(TTF_FontLineSkip(font)),
      kerning_(TTF_GetFontKerning(font) != 0),
      atlas_(atlas) {}

FontFace::~FontFace() {
  TTF_CloseFont(font_);
}

// The reference stays good for the face's life, since neither the array nor the map moves its
// elements. A glyph that failed to rasterise is kept too and not tried again.
const Glyph& FontFace::GetGlyph(char32_t codepoint) {
  if (codepoint < kDirect) {
    if (!directLoaded_[codepoint]) {
      directGlyphs_[codepoint] = Rasterise(codepoint);
      directLoaded_[codepoint] = true;
    }
    return directGlyphs_[codepoint];
  }
  auto found = otherGlyphs_.find(codepoint);
  if (found == otherGlyphs_.end()) {
    found = otherGlyphs_.emplace(codepoint, Rasterise(codepoint)).first;
  }
  return found->second;
}

int FontFace::Kerning(char32_t previous, char32_t next) {
  if (!kerning_) {
    return 0;
  }
  if (previous >= kDirect || next >= kDirect) {
    return TTF_GetFontKerningSizeGlyphs32(font_, previous, next);
  }
  if (!directKerning_) {
    // The table takes 32 KB, so it is made only when a pair is first asked for. The pair 65, 86
    // sits at 65 * 128 + 86 = 8406.
    directKerning_ = std::make_unique<std::array<int16_t, kDirect * kDirect>>();
    directKerning_->fill(kUnknownKerning);
  }
  int16_t& cached = (*directKerning_)[previous * kDirect + next];
  if (cached == kUnknownKerning) {
    cached = static_cast<int16_t>(TTF_GetFontKerningSizeGlyphs32(font_, previous, next));
  }
  return cached;
}

Glyph FontFace::Rasterise(char32_t codepoint) {
  Glyph glyph;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  int advance = 0;
  if (TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) {
    return glyph;
  }
  // Set before rendering, so a glyph without a picture still moves the pen.
  glyph.advance = advance;
  ++glyphsRasterised_;
  SDL_Surface* rendered =
      TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) {
    return glyph;
  }
  // Puts alpha in the top byte, where FindInk and the copy below look for it.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (surface == nullptr) {
    return glyph;
  }
  SDL_LockSurface(surface);
  const InkBox ink = FindInk(surface);
  if (ink.x1 >= ink.x0) {
    glyph.width = ink.x1 - ink.x0 + 1;
    glyph.height = ink.y1 - ink.y0 + 1;
    // The trimmed rows are packed without gaps, unlike the surface's rows, which are pitch bytes
    // apart.
    scratch_.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
      const auto* row =
          reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                            static_cast<size_t>(y + ink.y0) * surface->pitch);
      for (int x = 0; x < glyph.width; ++x) {
        scratch_[static_cast<size_t>(y) * glyph.width + x] =
            Rgba8{255, 255, 255, static_cast<uint8_t>(row[x + ink.x0] >> 24)};
      }
    }
    // SDL_ttf puts the surface's left edge at the pen, or at the glyph's left bearing when
    // that reaches behind the pen, and its top edge one ascent above the baseline.
    glyph.left = std::min(0, minX) + ink.x0;
    // Ink starting at row 3 with an ascent of 15 gives -12, which is 12 pixels above the baseline.
    glyph.top = ink.y0 - ascent_;
    // Without a region the glyph stays undrawable but keeps its advance and size.
    if (const auto region = atlas_.Add(glyph.width, glyph.height, scratch_.data())) {
      glyph.region = *region;
      glyph.drawable = true;
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return glyph;
}

}  // namespace engine::render
