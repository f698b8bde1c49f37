/*
 * Turns rich text into positioned glyph quads and hands them to a draw list. Build parses the text
 * into styled characters, Resolve gives them faces, glyphs and advances, BreakLines sets pen
 * positions and cuts lines, and Place aligns the lines in the box and makes the quads. These steps
 * must run in that order and share chars_ and placed_, which run in parallel by character index.
 * AppendTo reads just the finished quads, so one layout can be drawn repeatedly with different
 * offsets and alphas.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

constexpr int kTabSpaces = 4;

bool IsSpace(char32_t c) {
  return c == ' ' || c == '\t';
}

// The share of the free space that goes before the text: a 60-wide line in a 100-wide box starts
// 0, 20 or 40 in.
float AlignFactor(HorizontalAlign align) {
  return align == HorizontalAlign::Left ? 0.0f : align == HorizontalAlign::Center ? 0.5f : 1.0f;
}

float AlignFactor(VerticalAlign align) {
  return align == VerticalAlign::Top ? 0.0f : align == VerticalAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace

void TextLayout::Build(FontCache& fonts, std::string_view text, const TextSettings& settings) {
  glyphs_.clear();
  lines_.clear();
  spans_.clear();
  size_ = {0.0f, 0.0f};
  bounds_ = {settings.box.x, settings.box.y, 0.0f, 0.0f};
  ParseRichText(text, settings, chars_);
  // Empty text or a missing base face leaves no glyphs or lines, zero size, and bounds collapsed
  // to the box's corner.
  if (chars_.empty() || !Resolve(fonts, settings)) {
    return;
  }
  BreakLines(settings.wrap, settings.box.width);
  Place(settings);
}

bool TextLayout::Resolve(FontCache& fonts, const TextSettings& settings) {
  FontStyle style = settings.style;
  int pixelSize = PixelSize(settings.fontSize, settings.pixelScale);
  baseFace_ = fonts.Face(style, pixelSize);
  if (baseFace_ == nullptr) {
    return false;
  }
  placed_.resize(chars_.size());
  FontFace* face = baseFace_;
  for (size_t i = 0; i < chars_.size(); ++i) {
    const StyledChar& c = chars_[i];
    // The face is looked up again just when style or size changes; a style without a face falls
    // back to the base face.
    if (c.style != style || c.pixelSize != pixelSize) {
      style = c.style;
      pixelSize = c.pixelSize;
      FontFace* styled = fonts.Face(style, pixelSize);
      face = styled != nullptr ? styled : baseFace_;
    }
    Placed& p = placed_[i];
    p.face = face;
    if (c.codepoint == '\t') {
      p.glyph = nullptr;
      p.advance = static_cast<float>(face->GetGlyph(' ').advance * kTabSpaces);
    } else if (c.codepoint < 0x20) {
      // Control characters, newline included, take no width and have no glyph, which also keeps
      // kerning off them.
      p.glyph = nullptr;
      p.advance = 0.0f;
    } else {
      p.glyph = &face->GetGlyph(c.codepoint);
      p.advance = static_cast<float>(p.glyph->advance);
    }
  }
  return true;
}

// Trailing spaces and tabs are left out, so they do not push centred or right-aligned lines to the
// left.
float TextLayout::LineWidth(size_t begin, size_t end) const {
  for (size_t i = end; i > begin; --i) {
    if (!IsSpace(chars_[i - 1].codepoint)) {
      return placed_[i - 1].penX + placed_[i - 1].advance;
    }
  }
  return 0.0f;
}

void TextLayout::BreakLines(bool wrap, float width) {
  const size_t count = chars_.size();
  size_t begin = 0;
  // `<=` gives text ending in a newline its last, empty line: "a\n" yields the spans 0 to 1 and 2
  // to 2.
  while (begin <= count) {
    float x = 0.0f;
    size_t lastSpace = count;
    size_t end = begin;
    size_t next = begin;
    bool broken = false;
    for (size_t i = begin; i < count && chars_[i].codepoint != '\n'; ++i) {
      const char32_t c = chars_[i].codepoint;
      Placed& p = placed_[i];
      float kerning = 0.0f;
      if (i > begin && p.glyph != nullptr && placed_[i - 1].glyph != nullptr &&
          placed_[i - 1].face == p.face) {
        kerning = static_cast<float>(p.face->Kerning(chars_[i - 1].codepoint, c));
      }
      // Only ink that would start past the edge breaks; a line keeps at least one character.
      if (wrap && i > begin && !IsSpace(c) && x + kerning + p.advance > width + 0.01f) {
        // The break falls at the last space, which then belongs to neither line, or before this
        // character if the line has no space. With 10-wide characters, no kerning and width 35,
        // "ab cd" overflows at c (30 + 10), so the line ends at 2 and the next begins at 3.
        // Characters already placed after the space get fresh pen positions there.
        end = lastSpace < count ? lastSpace : i;
        next = lastSpace < count ? lastSpace + 1 : i;
        broken = true;
        break;
      }
      p.penX = x + kerning;
      x = p.penX + p.advance;
      if (c == ' ') {
        lastSpace = i;
      }
      end = i + 1;
    }
    if (!broken) {
      next = end + 1;  // past the newline, or past the end of the text
    }
    spans_.push_back({begin, end, LineWidth(begin, end)});
    begin = next;
  }
}

void TextLayout::Place(const TextSettings& settings) {
  const float spacing = std::max(0.0f, settings.lineSpacing);
  float top = 0.0f;
  float widest = 0.0f;
  for (size_t l = 0; l < spans_.size(); ++l) {
    const LineSpan& span = spans_[l];
    int ascent = 0;
    int lineHeight = 0;
    for (size_t i = span.begin; i < span.end; ++i) {
      ascent = std::max(ascent, placed_[i].face->ascent());
      lineHeight = std::max(lineHeight, placed_[i].face->lineHeight());
    }
    // A blank line has no characters to measure, so it takes the base face's height.
    if (span.begin == span.end) {
      ascent = baseFace_->ascent();
      lineHeight = baseFace_->lineHeight();
    }
    TextLine line;
    line.baseline = top + static_cast<float>(ascent);
    line.height = static_cast<float>(lineHeight) * spacing;
    line.width = span.width;
    line.firstCharacter = static_cast<int>(span.begin);
    line.characterCount = static_cast<int>(span.end - span.begin);
    lines_.push_back(line);
    widest = std::max(widest, span.width);
    // Spacing applies between lines, so the last one adds its plain height: three 20-high lines at
    // spacing 1.5 make 30 + 30 + 20 = 80.
    top += l + 1 < spans_.size() ? line.height : static_cast<float>(lineHeight);
  }
  const Rect& box = settings.box;
  // Vertical alignment needs the total height, hence a second pass over the lines. Rounding keeps
  // the text origin on whole pixels, so glyph images are not smeared between them.
  const float originY =
      std::round(box.y + (box.height - top) * AlignFactor(settings.verticalAlign));
  const float alignX = AlignFactor(settings.horizontalAlign);
  float left = box.x + box.width;
  for (size_t l = 0; l < lines_.size(); ++l) {
    TextLine& line = lines_[l];
    line.x = std::round(box.x + (box.width - line.width) * alignX);
    line.baseline = std::round(originY + line.baseline);
    left = std::min(left, line.x);
    for (size_t i = spans_[l].begin; i < spans_[l].end; ++i) {
      const Glyph* glyph = placed_[i].glyph;
      if (glyph == nullptr || !glyph->drawable) {
        continue;
      }
      const float x0 = line.x + placed_[i].penX + static_cast<float>(glyph->left);
      const float y0 = line.baseline + static_cast<float>(glyph->top);
      const float x1 = x0 + static_cast<float>(glyph->width);
      const float y1 = y0 + static_cast<float>(glyph->height);
      GlyphQuad quad;
      quad.corners = {glm::vec2{x0, y0}, glm::vec2{x1, y0}, glm::vec2{x1, y1}, glm::vec2{x0, y1}};
      quad.uvMin = glyph->region.uvMin;
      quad.uvMax = glyph->region.uvMax;
      quad.color = chars_[i].color;
      quad.texture = glyph->region.texture;
      quad.character = static_cast<int>(i);
      quad.line = static_cast<int>(l);
      glyphs_.push_back(quad);
    }
  }
  size_ = {widest, top};
  bounds_ = {left, originY, widest, top};
}

void TextLayout::AppendTo(DrawList& list, glm::vec2 offset, float alpha) const {
  const bool faded = alpha < 1.0f;
  if (list.clipped()) {
    // Quad by quad, so rows scrolled out of a viewport are dropped.
    for (const GlyphQuad& quad : glyphs_) {
      list.AddQuad(quad.texture,
                   {quad.corners[0] + offset, quad.corners[1] + offset, quad.corners[2] + offset,
                    quad.corners[3] + offset},
                   quad.uvMin, quad.uvMax, faded ? WithAlpha(quad.color, alpha) : quad.color);
    }
    return;
  }
  for (size_t first = 0; first < glyphs_.size();) {
    size_t end = first + 1;
    // Neighbouring quads of one texture share an allocation. Textures A, A, B, A make three runs,
    // not two, so the drawing order is kept.
    while (end < glyphs_.size() && glyphs_[end].texture == glyphs_[first].texture) {
      ++end;
    }
    Vertex* v = list.AllocateQuads(glyphs_[first].texture, end - first);
    for (size_t q = first; q < end; ++q, v += 4) {
      const GlyphQuad& quad = glyphs_[q];
      const Rgba8 color = faded ? WithAlpha(quad.color, alpha) : quad.color;
      v[0] = {quad.corners[0] + offset, color, quad.uvMin};
      v[1] = {quad.corners[1] + offset, color, {quad.uvMax.x, quad.uvMin.y}};
      v[2] = {quad.corners[2] + offset, color, quad.uvMax};
      v[3] = {quad.corners[3] + offset, color, {quad.uvMin.x, quad.uvMax.y}};
    }
    first = end;
  }
}

}  // namespace engine::render
