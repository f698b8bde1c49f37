/*
 * Feeds marked-up UTF-8 strings to ParseRichText and inspects the styled characters it produces.
 * One test looks at which code points remain visible, using Codepoints() to set styles aside;
 * another follows style, pixel size and colour through nested tags. The last turns markup off and
 * expects the tags to come through as plain text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/rich_text.h"

namespace {

using engine::render::FontStyle;
using engine::render::ParseRichText;
using engine::render::Rgba8;
using engine::render::StyledChar;
using engine::render::TextSettings;

std::u32string Codepoints(const std::vector<StyledChar>& chars) {
  std::u32string text;
  for (const StyledChar& c : chars) {
    text.push_back(c.codepoint);
  }
  return text;
}

// A tag that cannot be understood stays visible in full, while a valid one left unclosed still
// disappears. Invalid UTF-8 becomes U+FFFD: the lone FF and the cut-off C3 give one each, and the
// three bytes of the over-long form give one together.
TEST(RichTextTest, TagsAreRemovedAndMalformedOnesStayAsText) {
  struct Case {
    std::string input;
    std::u32string visible;
  };
  const std::vector<Case> cases = {
      {"plain", U"plain"},
      {"<b>bold</b> text", U"bold text"},
      {"<color=#FF0000>red</color>", U"red"},
      {"<size=30>big</size>", U"big"},
      {"a < b > c", U"a < b > c"},
      {"<color=red>x</color>", U"<color=red>x</color>"},  // named colours are not tags
      {"</b>x", U"</b>x"},                                // nothing open to close
      {"<size=abc>x", U"<size=abc>x"},
      {"<size=-3>x", U"<size=-3>x"},
      {"<b>unclosed", U"unclosed"},
      {"x<", U"x<"},
      {"caf\xC3\xA9 \xE2\x82\xAC", U"caf\u00E9 \u20AC"},
      {"bad \xFF byte \xC3", U"bad \uFFFD byte \uFFFD"},
      {"\xE0\x80\x80", U"\uFFFD"},  // an over-long encoding
  };
  for (const Case& c : cases) {
    std::vector<StyledChar> chars;
    ParseRichText(c.input, TextSettings{}, chars);
    EXPECT_EQ(Codepoints(chars), c.visible) << c.input;
  }
}

// Each letter from a to g sits at a different nesting step, so the expected list reads like the
// tag stack. Pixel sizes are font size times pixel scale: 20 × 0.5 = 10, and 40 × 0.5 = 20 inside
// the size tag. Alpha 0.5 becomes 128.
TEST(RichTextTest, StylesNestAndUnwind) {
  TextSettings settings;
  settings.fontSize = 20.0f;
  settings.pixelScale = 0.5f;
  settings.color = {1, 1, 1, 0.5f};
  std::vector<StyledChar> chars;
  ParseRichText("a<b>b<color=#00FF00>c<size=40>d</size>e</color>f</b>g", settings, chars);
  // Stops the test on a wrong count, since the loop below indexes the expected list by character.
  ASSERT_EQ(chars.size(), 7u);
  const Rgba8 base{255, 255, 255, 128};
  const Rgba8 green{0, 255, 0, 128};  // the tag's colour, faded like the text
  const std::vector<std::tuple<FontStyle, int, Rgba8>> expected = {
      {FontStyle::Regular, 10, base}, {FontStyle::Bold, 10, base},  {FontStyle::Bold, 10, green},
      {FontStyle::Bold, 20, green},   {FontStyle::Bold, 10, green}, {FontStyle::Bold, 10, base},
      {FontStyle::Regular, 10, base}};
  for (size_t i = 0; i < chars.size(); ++i) {
    EXPECT_EQ(chars[i].style, std::get<0>(expected[i])) << i;
    EXPECT_EQ(chars[i].pixelSize, std::get<1>(expected[i])) << i;
    EXPECT_EQ(chars[i].color, std::get<2>(expected[i])) << i;
  }
}

TEST(RichTextTest, WithRichTextOffTagsAreText) {
  TextSettings settings;
  settings.richText = false;
  std::vector<StyledChar> chars;
  ParseRichText("<b>x</b>", settings, chars);
  EXPECT_EQ(Codepoints(chars), U"<b>x</b>");
  // Index 3 is the x, after the three characters of the tag, which must not have turned it bold.
  EXPECT_EQ(chars[3].style, FontStyle::Regular);
}

}  // namespace
