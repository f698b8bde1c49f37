/*
 * Loads the regular and bold font files into memory once, then opens a face from those bytes the
 * first time a style and size are asked for. Face looks at the last face used, then at the whole
 * list, and only then opens a new one. The bytes must stay in place while faces are open, since
 * SDL_ttf reads from them without copying.
 */
#include "engine/render/font_cache.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"

namespace engine::render {
namespace {

// Empty when the font cannot be read, a folder or pipe included.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  return ReadWholeFile(path).value_or(std::vector<uint8_t>{});
}

}  // namespace

FontCache::FontCache(Device& device, const FontPaths& paths) : atlas_(device, kAtlasPageSize) {
  if (TTF_Init() != 0) {
    Log::Error("[Text]", std::string("cannot start SDL_ttf: ") + TTF_GetError());
    return;
  }
  // Remembered so that the destructor calls TTF_Quit only after a TTF_Init that worked.
  ttfStarted_ = true;
  fontData_[0] = ReadFile(paths.regular);
  fontData_[1] = ReadFile(paths.bold);
  if (fontData_[0].empty()) {
    Log::Error("[Text]", "cannot read font " + paths.regular.string() + "; text is not drawn");
  }
  if (fontData_[1].empty()) {
    Log::Warning("[Text]", "cannot read font " + paths.bold.string() + "; bold uses regular");
  }
}

FontCache::~FontCache() {
  // Faces close their fonts as they go, which has to happen before TTF_Quit; left to member
  // destruction, it would come after.
  faces_.clear();
  if (ttfStarted_) {
    TTF_Quit();
  }
}

FontFace* FontCache::Face(FontStyle style, int pixelSize) {
  if (!ok()) {
    return nullptr;
  }
  // Clamping before the search lets sizes 300 and 256 share one face.
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  if (lastHit_ < faces_.size() && faces_[lastHit_].style == style &&
      faces_[lastHit_].pixelSize == pixelSize) {
    return faces_[lastHit_].face.get();
  }
  for (size_t i = 0; i < faces_.size(); ++i) {
    if (faces_[i].style == style && faces_[i].pixelSize == pixelSize) {
      lastHit_ = i;
      return faces_[i].face.get();
    }
  }
  std::vector<uint8_t>& data =
      style == FontStyle::Bold && !fontData_[1].empty() ? fontData_[1] : fontData_[0];
  TTF_Font* font =
      TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixelSize);
  if (font == nullptr) {
    // A file that is not a font: forget it, so bold falls back to regular and a broken
    // regular font stops all text instead of failing again on every call.
    Log::Error("[Text]", std::string("cannot open font face: ") + TTF_GetError());
    data.clear();
    // The retry ends after one step, because a Regular request that fails returns null. If the
    // regular data was the one just cleared, ok() stops it at once.
    return style == FontStyle::Bold ? Face(FontStyle::Regular, pixelSize) : nullptr;
  }
  faces_.push_back({style, pixelSize, std::make_unique<FontFace>(font, pixelSize, atlas_)});
  lastHit_ = faces_.size() - 1;
  return faces_.back().face.get();
}

uint64_t FontCache::glyphsRasterised() const {
  uint64_t total = 0;
  for (const Entry& entry : faces_) {
    total += entry.face->glyphsRasterised();
  }
  return total;
}

}  // namespace engine::render
