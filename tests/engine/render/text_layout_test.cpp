/*
 * Lays out text through a FontCache on a NullDevice and checks the resulting lines, glyph quads
 * and sizes. Most tests share one fixture, whose Measure() rebuilds the same layout on each call,
 * so lines and glyphs read afterwards belong to the latest text. Expectations are mostly relations
 * between measurements, such as wider, taller or within the box, so they do not hang on one font's
 * exact metrics. Two tests at the end make their own cache with missing font paths to check the
 * fallbacks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/null_device.h"
#include "engine/render/text_layout.h"

namespace {

using engine::render::FontCache;
using engine::render::FontPaths;
using engine::render::HorizontalAlign;
using engine::render::NullDevice;
using engine::render::Rect;
using engine::render::TextLayout;
using engine::render::TextSettings;
using engine::render::VerticalAlign;

class TextLayoutTest : public ::testing::Test {
 protected:
  // Builds without setting a box or wrapping, and returns the size alone. Calling it replaces the
  // glyphs and lines of the previous text.
  glm::vec2 Measure(const std::string& text, float size = 20.0f) {
    TextSettings settings;
    settings.fontSize = size;
    layout.Build(fonts, text, settings);
    return layout.size();
  }

  // Declared before the cache that is constructed with it; members are built in this order and
  // destroyed in reverse, so the device outlives the cache.
  NullDevice device;
  FontCache fonts{device};
  TextLayout layout;
};

// The size comparisons in this fixture need real fonts: without them layouts come out empty. A
// failure here explains failures elsewhere.
TEST_F(TextLayoutTest, FontsLoad) {
  ASSERT_TRUE(fonts.ok());
}

TEST_F(TextLayoutTest, WidthGrowsWithEveryCharacterAndWithTheFontSize) {
  const std::string text = "Splash 1,234 coins!";
  float previous = 0.0f;
  // Measures each prefix in turn. A space leaves the width as it was, and the letter after it must
  // then exceed that width.
  for (size_t n = 1; n <= text.size(); ++n) {
    const float width = Measure(text.substr(0, n)).x;
    if (text[n - 1] == ' ') {
      EXPECT_EQ(width, previous) << "a trailing space adds no width: " << n;
    } else {
      EXPECT_GT(width, previous) << text.substr(0, n);
    }
    previous = width;
  }
  glm::vec2 smaller = Measure(text, 8.0f);
  for (const float size : {12.0f, 16.0f, 24.0f, 40.0f, 72.0f}) {
    const glm::vec2 bigger = Measure(text, size);
    EXPECT_GT(bigger.x, smaller.x) << size;
    EXPECT_GT(bigger.y, smaller.y) << size;
    smaller = bigger;
  }
}

TEST_F(TextLayoutTest, EmptyTextHasNoSizeAndNoQuads) {
  EXPECT_EQ(Measure(""), glm::vec2(0.0f));
  EXPECT_TRUE(layout.glyphs().empty());
  EXPECT_TRUE(layout.lines().empty());
}

TEST_F(TextLayoutTest, SpacesAndTabsAdvanceButDrawNothing) {
  Measure("a b\tc");
  // Three quads for a, b and c; the space and the tab have none.
  EXPECT_EQ(layout.glyphs().size(), 3u);
  EXPECT_NEAR(Measure("a\tb").x, Measure("a    b").x, 1.0f);  // a tab is four spaces
}

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheBox) {
  TextSettings settings;
  settings.fontSize = 20.0f;
  settings.wrap = true;
  const std::string text = "the quick brown fox jumps over the lazy dog";
  const float oneLine = Measure(text).x;
  for (const float width : {60.0f, 120.0f, 200.0f, 1000.0f}) {
    // The zero height does not limit the number of lines; the width is what matters for wrapping.
    settings.box = {0, 0, width, 0};
    layout.Build(fonts, text, settings);
    // A lower bound, as no line may exceed the box: text 400 wide in a box of 120 needs at least
    // ceil(3.33) = 4 lines. Both measurements use font size 20.
    const size_t expectedMinimum = static_cast<size_t>(std::ceil(oneLine / width));
    EXPECT_GE(layout.lines().size(), expectedMinimum) << width;
    for (const auto& line : layout.lines()) {
      EXPECT_LE(line.width, width) << width;
    }
    // The sentence has 43 characters, 8 of them spaces, which leaves 35 letters with quads at each
    // width.
    EXPECT_LE(layout.size().x, width);
    // Nothing lost: every letter still has its quad.
    EXPECT_EQ(layout.glyphs().size(), 35u) << width;
  }
  settings.box.width = 1000.0f;
  layout.Build(fonts, text, settings);
  EXPECT_EQ(layout.lines().size(), 1u);
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxBreaksBetweenLetters) {
  TextSettings settings;
  settings.fontSize = 20.0f;
  settings.wrap = true;
  settings.box = {0, 0, 40, 0};
  layout.Build(fonts, "WWWWWWWW", settings);
  EXPECT_GE(layout.lines().size(), 3u);
  for (const auto& line : layout.lines()) {
    // Each line must take at least one character, or breaking an over-wide word would make no
    // progress.
    EXPECT_GE(line.characterCount, 1);
    EXPECT_LE(line.width, 40.0f);
  }
  // A box narrower than one letter still shows one letter a line rather than looping.
  settings.box.width = 1.0f;
  layout.Build(fonts, "abc", settings);
  EXPECT_EQ(layout.lines().size(), 3u);
}

TEST_F(TextLayoutTest, NewlinesStartLinesAndLineSpacingSpreadsThem) {
  const glm::vec2 one = Measure("Ag");
  const glm::vec2 three = Measure("Ag\nAg\nAg");
  // Reads the three-line layout left by the Measure call just above, so it must come before the
  // next one.
  EXPECT_EQ(layout.lines().size(), 3u);
  EXPECT_FLOAT_EQ(three.x, one.x);
  EXPECT_NEAR(three.y, 3.0f * one.y, 0.01f);
  EXPECT_EQ(Measure("a\n").y, Measure("a\nb").y);  // a trailing newline opens a line

  TextSettings settings;
  settings.fontSize = 20.0f;
  settings.lineSpacing = 1.5f;
  layout.Build(fonts, "Ag\nAg\nAg", settings);
  // The spacing applies to lines after the first: one plain height plus two of 1.5 make 4 line
  // heights.
  EXPECT_NEAR(layout.size().y, one.y * (1.0f + 1.5f + 1.5f), 0.01f);
  EXPECT_NEAR(layout.lines()[1].baseline - layout.lines()[0].baseline, one.y * 1.5f, 1.0f);
}

TEST_F(TextLayoutTest, AlignsEachLineAndTheBlockInTheBox) {
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float xFactor;
    float yFactor;
  };
  const std::vector<Case> cases = {
      {HorizontalAlign::Left, VerticalAlign::Top, 0.0f, 0.0f},
      {HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
      {HorizontalAlign::Right, VerticalAlign::Bottom, 1.0f, 1.0f},
  };
  const Rect box{100, 50, 300, 200};
  for (const Case& c : cases) {
    TextSettings settings;
    settings.fontSize = 20.0f;
    settings.box = box;
    settings.horizontalAlign = c.horizontal;
    settings.verticalAlign = c.vertical;
    layout.Build(fonts, "wide line\nshort", settings);
    ASSERT_EQ(layout.lines().size(), 2u);
    for (const auto& line : layout.lines()) {
      // Each line is placed by its own width, so the short second line starts elsewhere than the
      // first unless aligned left.
      EXPECT_NEAR(line.x, box.x + (box.width - line.width) * c.xFactor, 0.5f);
    }
    EXPECT_NEAR(layout.bounds().y, box.y + (box.height - layout.size().y) * c.yFactor, 0.5f);
    for (const auto& quad : layout.glyphs()) {
      // Corners 0 and 2 are the top left and bottom right of a quad. The slack lets glyph shapes
      // reach slightly past the box their line is aligned in.
      EXPECT_GE(quad.corners[0].x, box.x - 2.0f);
      EXPECT_LE(quad.corners[2].x, box.xMax() + 2.0f);
      EXPECT_GE(quad.corners[0].y, box.y - 1.0f);
      EXPECT_LE(quad.corners[2].y, box.yMax() + 1.0f);
    }
  }
}

TEST_F(TextLayoutTest, RichTagsChangeColourBoldnessAndLineHeight) {
  const glm::vec2 plain = Measure("Bold");
  const glm::vec2 bold = Measure("<b>Bold</b>");
  EXPECT_GT(bold.x, plain.x);
  const glm::vec2 sized = Measure("a<size=40>B</size>c");
  // One larger letter raises the whole line: size 40 against the default 20 of Measure.
  EXPECT_GT(sized.y, Measure("aBc").y * 1.5f);

  Measure("x<color=#FF0000>y</color>z");
  ASSERT_EQ(layout.glyphs().size(), 3u);
  EXPECT_EQ(layout.glyphs()[0].color, (engine::render::Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(layout.glyphs()[1].color, (engine::render::Rgba8{255, 0, 0, 255}));
  // Counts visible characters, not source characters: the y is number 1, though it stands at
  // offset 16 in the marked-up string.
  EXPECT_EQ(layout.glyphs()[1].character, 1);
}

TEST_F(TextLayoutTest, TextDrawnBeforeRasterisesNothingAgain) {
  Measure("Hello, park!");
  const uint64_t first = fonts.glyphsRasterised();
  EXPECT_GT(first, 0u);
  for (int i = 0; i < 3; ++i) {
    Measure("Hello, park!");
  }
  // The same characters in another order must add nothing, which shows that glyphs are reused one
  // by one and not per string.
  Measure("park, Hello!");
  EXPECT_EQ(fonts.glyphsRasterised(), first);
  Measure("Hello, park!", 30.0f);  // a new size is a new face with its own glyphs
  EXPECT_GT(fonts.glyphsRasterised(), first);
  // One face for size 20 and one for size 30.
  EXPECT_EQ(fonts.faceCount(), 2u);
}

TEST_F(TextLayoutTest, QuadsMoveWithTheOffsetAndFadeWithAlpha) {
  Measure("ab");
  engine::render::DrawList list;
  layout.AppendTo(list, {10.0f, 5.0f}, 0.5f);
  // Two glyphs of four vertices each; checked first because vertex 0 is read below.
  ASSERT_EQ(list.vertices().size(), 8u);
  EXPECT_EQ(list.vertices()[0].position, layout.glyphs()[0].corners[0] + glm::vec2(10.0f, 5.0f));
  // Full alpha 255 × 0.5 = 127.5, rounded up.
  EXPECT_EQ(list.vertices()[0].color.a, 128);
  EXPECT_EQ(list.batches().size(), 1u);  // both glyphs share their atlas page
}

TEST(TextLayoutWithoutFontsTest, AMissingFontGivesNoTextButNoFailure) {
  NullDevice device;
  // Neither path exists, so the cache reports not ok, yet Build still runs and leaves an empty
  // layout.
  FontCache fonts(device, FontPaths{"/nonexistent/regular.ttf", "/nonexistent/bold.ttf"});
  EXPECT_FALSE(fonts.ok());
  TextLayout layout;
  layout.Build(fonts, "hello", TextSettings{});
  EXPECT_TRUE(layout.glyphs().empty());
  EXPECT_EQ(layout.size(), glm::vec2(0.0f));
}

TEST(TextLayoutWithoutFontsTest, AMissingBoldFontFallsBackToRegular) {
  NullDevice device;
  // Keeps the default regular path and breaks just the bold one; five quads show that the bold
  // word was still drawn.
  FontCache fonts(device, FontPaths{FontPaths{}.regular, "/nonexistent/bold.ttf"});
  TextLayout layout;
  layout.Build(fonts, "<b>hello</b>", TextSettings{});
  EXPECT_EQ(layout.glyphs().size(), 5u);
}

}  // namespace
