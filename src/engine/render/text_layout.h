#pragma once
// Lays text out as glyph quads: line breaking (explicit newlines, and word wrap in the
// box when asked), alignment in the box, line spacing, rich-text styling, and the measured
// size. This is what the UI's Text element calls; it keeps the layout and may move the
// quads afterwards (waves, bounces, twists) before appending them to a DrawList.
//
// Build() reuses the layout's buffers, so laying text out again allocates nothing once the
// buffers have grown. Glyphs come from the FontCache, which rasterises only glyphs it has
// never drawn at that size.
#include <array>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/rich_text.h"

namespace engine::render {

struct GlyphQuad {
  // Window pixels, clockwise from the top left: top left, top right, bottom right, bottom left.
  std::array<glm::vec2, 4> corners;
  glm::vec2 uvMin{0.0f};
  glm::vec2 uvMax{0.0f};
  Rgba8 color;
  TextureId texture = kWhiteTexture;
  int character = 0;  // index of the character in the text without its tags
  int line = 0;
};

struct TextLine {
  float x = 0.0f;         // left edge, after alignment
  float baseline = 0.0f;  // y of the baseline
  float width = 0.0f;     // pen advance, trailing spaces not counted
  float height = 0.0f;    // the line's font height times the line spacing
  int firstCharacter = 0;
  int characterCount = 0;
};

class TextLayout {
 public:
  void Build(FontCache& fonts, std::string_view text, const TextSettings& settings);

  // The quads may be edited in place; Build() replaces them.
  std::vector<GlyphQuad>& glyphs() { return glyphs_; }
  const std::vector<GlyphQuad>& glyphs() const { return glyphs_; }
  const std::vector<TextLine>& lines() const { return lines_; }
  // Widest line by total height: the text's preferred size (without a box, or wrapped to it).
  glm::vec2 size() const { return size_; }
  // Where the aligned text lies, in window pixels.
  const Rect& bounds() const { return bounds_; }

  // Every quad, moved by `offset`, its alpha scaled by `alpha`.
  void AppendTo(DrawList& list, glm::vec2 offset = {0.0f, 0.0f}, float alpha = 1.0f) const;

 private:
  struct Placed {
    FontFace* face = nullptr;
    const Glyph* glyph = nullptr;  // null for tabs and control characters
    float advance = 0.0f;
    float penX = 0.0f;  // from the start of its line
  };
  struct LineSpan {
    size_t begin;
    size_t end;  // one past the last character on the line
    float width;
  };

  bool Resolve(FontCache& fonts, const TextSettings& settings);
  void BreakLines(bool wrap, float width);
  float LineWidth(size_t begin, size_t end) const;
  void Place(const TextSettings& settings);

  std::vector<StyledChar> chars_;
  std::vector<Placed> placed_;
  std::vector<LineSpan> spans_;
  std::vector<GlyphQuad> glyphs_;
  std::vector<TextLine> lines_;
  FontFace* baseFace_ = nullptr;
  glm::vec2 size_{0.0f};
  Rect bounds_;
};

}  // namespace engine::render
