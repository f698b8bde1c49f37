/*
 * Walks the text once, either consuming a tag, which changes the current style, or decoding one
 * character and emitting it with that style. Open tags live in small fixed stacks, and the style
 * is rebuilt from them after each accepted tag. A rejected tag leaves the style alone and its
 * characters come out as text.
 */
#include "engine/render/rich_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace engine::render {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `pos` and moves past it.
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) {
    return lead;
  }
  // Payload bits of the lead byte, continuation bytes, and the smallest value the length
  // may encode (longer encodings of small values are invalid).
  int extra = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    value = lead & 0x1F;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    value = lead & 0x0F;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    value = lead & 0x07;
    minimum = 0x10000;
  } else {
    return kReplacement;
  }
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed, so decoding resumes on it: E2 followed by 41 yields
    // U+FFFD and then the letter A.
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
      return kReplacement;
    }
    value = (value << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  // Rejects overlong forms, surrogates and values past the Unicode range; C0 80 would decode to 0,
  // below the minimum of 0x80.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return kReplacement;
  }
  return value;
}

// A nesting stack with a fixed depth, so parsing never allocates.
template <class T>
struct TagStack {
  static constexpr size_t kDepth = 16;
  std::array<T, kDepth> items{};
  size_t count = 0;

  // A full stack refuses the value, and the caller then treats the tag as text.
  bool Push(T value) {
    if (count == kDepth) {
      return false;
    }
    items[count++] = value;
    return true;
  }
  bool Pop() {
    if (count == 0) {
      return false;
    }
    --count;
    return true;
  }
  T Top(T fallback) const { return count == 0 ? fallback : items[count - 1]; }
};

struct Markup {
  const TextSettings& settings;
  Rgba8 baseColor;
  TagStack<Rgba8> colors;
  TagStack<float> sizes;
  int boldDepth = 0;

  // Applies the tag `tag` (the text between < and >) and says whether it was one.
  bool Apply(std::string_view tag) {
    if (tag == "b") {
      ++boldDepth;
      return true;
    }
    if (tag == "/b") {
      if (boldDepth == 0) {
        return false;
      }
      --boldDepth;
      return true;
    }
    if (tag == "/color") {
      return colors.Pop();
    }
    if (tag == "/size") {
      return sizes.Pop();
    }
    if (tag.starts_with("color=")) {
      glm::vec4 color;
      if (!ParseHexColor(tag.substr(6), color)) {
        return false;
      }
      Rgba8 packed = ToRgba8(color);
      // The tag's alpha is scaled by the text's own, so faded text stays faded: 128 under a base
      // alpha of 128 gives 64. Enclosing colour tags play no part.
      packed.a = static_cast<uint8_t>(std::lround(packed.a * (baseColor.a / 255.0f)));
      return colors.Push(packed);
    }
    if (tag.starts_with("size=")) {
      const std::string_view number = tag.substr(5);
      float size = 0.0f;
      const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), size);
      // The whole of the value must be a number, so "12px" fails; the negated comparison also
      // turns away NaN.
      if (error != std::errc() || end != number.data() + number.size() || !(size > 0.0f)) {
        return false;
      }
      return sizes.Push(size);
    }
    return false;
  }

  // The style characters take now; worked out again only when a tag changes it.
  void Refresh() {
    const bool bold = boldDepth > 0 || settings.style == FontStyle::Bold;
    current.style = bold ? FontStyle::Bold : FontStyle::Regular;
    current.pixelSize = PixelSize(sizes.Top(settings.fontSize), settings.pixelScale);
    current.color = colors.Top(baseColor);
  }

  StyledChar current;
};

}  // namespace

int PixelSize(float fontSize, float pixelScale) {
  const float pixels = fontSize * pixelScale;
  // Written as a negation so that NaN also ends up as 1.
  if (!(pixels > 1.0f)) {
    return 1;
  }
  return static_cast<int>(std::lround(std::fmin(pixels, 4096.0f)));
}

void ParseRichText(std::string_view text, const TextSettings& settings,
                   std::vector<StyledChar>& out) {
  out.clear();
  Markup markup{settings, ToRgba8(settings.color), {}, {}, 0, {}};
  markup.Refresh();
  size_t pos = 0;
  while (pos < text.size()) {
    if (settings.richText && text[pos] == '<') {
      const size_t close = text.find('>', pos + 1);
      // When this fails only the '<' is emitted, so a tag further on is still found: "<x<b>" gives
      // the text "<x" and then turns bold on.
      if (close != std::string_view::npos && markup.Apply(text.substr(pos + 1, close - pos - 1))) {
        markup.Refresh();
        pos = close + 1;
        continue;
      }
    }
    StyledChar styled = markup.current;
    styled.codepoint = DecodeUtf8(text, pos);
    out.push_back(styled);
  }
}

}  // namespace engine::render
