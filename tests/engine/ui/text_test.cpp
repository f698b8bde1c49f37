/*
 * Tests the text component with a font cache over a null device: measuring and wrapping,
 * alignment, best fit, rich text, mesh versions and mesh modifiers. The fixture hands its font
 * cache to the current UI system, and MakeText adds elements to the canvas. Sizes set by layout
 * are read after StepFrames, while glyphCount and fontSizeUsed are read after a call to mesh().
 * Many checks use ratios and ranges, which leaves room for the font's own metrics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/font_cache.h"
#include "engine/render/null_device.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::ui::ContentSizeFitter;
using engine::ui::LayoutUtility;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAnchor;
using engine::ui::UIVertex;
using engine::ui::VertexHelper;

class TextTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    engine::ui::UiSystem::Current().SetFonts(&fonts);
  }

  Text* MakeText(const std::string& value, glm::vec2 size, float fontSize = 40.0f) {
    Text* text = Add<Text>(Element("text", canvasRect, size));
    text->SetFontSize(fontSize);
    text->SetText(value);
    return text;
  }

  // Bounds of the glyph quads in the element's space.
  static engine::ui::Rect GlyphBounds(const VertexHelper& mesh) {
    // Starts inside out, so the first vertex sets both corners. With no vertices the bounds stay
    // inverted.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const UIVertex& v : mesh.vertices()) {
      low = glm::min(low, glm::vec2(v.position));
      high = glm::max(high, glm::vec2(v.position));
    }
    return engine::ui::Rect::MinMax(low, high);
  }

  engine::render::NullDevice device;
  // Built from device and handed to the UI system by pointer. Declared after device so that it is
  // destroyed before the device it uses.
  engine::render::FontCache fonts{device};
};

TEST_F(TextTest, PreferredSizeFollowsTheTextAndWrapping) {
  ASSERT_TRUE(fonts.ok());
  Text* shortText = MakeText("Level 7", {1000, 100});
  Text* longText = MakeText("Level 7 of the second pack", {1000, 100});
  float shortWidth = shortText->preferredWidth();
  float lineHeight = shortText->preferredHeight();
  EXPECT_GT(shortWidth, 40.0f);
  EXPECT_GT(longText->preferredWidth(), 2.5f * shortWidth);
  EXPECT_NEAR(lineHeight, 40.0f * 1.17f, 8.0f);  // about one line of a 40-unit font

  // Wrapped into a box narrower than the text, it takes more lines.
  longText->rectTransform()->SetSizeDelta({shortWidth * 1.5f, 100});
  // The text is over 2.5 short widths long and the box 1.5 wide, so one line can't hold it;
  // passing 2.5 line heights takes at least three lines.
  EXPECT_GT(longText->preferredHeight(), 2.5f * lineHeight);
  longText->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  EXPECT_NEAR(longText->preferredHeight(), lineHeight, 0.01f);
  EXPECT_EQ(shortText->text(), "Level 7");
}

TEST_F(TextTest, ALabelWithAFitterTakesItsTextsSize) {
  Text* text = MakeText("Coins", {10, 10});
  auto* fitter = Add<ContentSizeFitter>(text->rectTransform());
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  StepFrames(1);
  glm::vec2 first = text->rectTransform()->rect().size();
  EXPECT_NEAR(first.x, text->Measure().x, 0.01f);
  text->SetText("Coins collected");
  StepFrames(1);
  // Three times as many characters, 15 against 5, on what is still one line.
  EXPECT_GT(text->rectTransform()->rect().width, 2.0f * first.x);
  EXPECT_NEAR(text->rectTransform()->rect().height, first.y, 0.01f);
}

TEST_F(TextTest, GlyphsAlignInsideTheirBox) {
  for (TextAnchor anchor :
       {TextAnchor::UpperLeft, TextAnchor::MiddleCenter, TextAnchor::LowerRight}) {
    SCOPED_TRACE(static_cast<int>(anchor));
    Text* text = MakeText("MMM", {600, 300});
    text->SetAlignment(anchor);
    const engine::ui::Rect& box = text->rectTransform()->rect();
    engine::ui::Rect ink = GlyphBounds(text->mesh());
    EXPECT_EQ(text->glyphCount(), 3);
    // Used as the share of the free space that lies before the ink, from 0 to 1. If the ink were
    // 120 wide in the 600 box, 480 would be free, and the left gap would be 0, 240 or 480. The
    // vertical gap is taken from the top, where y is largest.
    float x = engine::ui::AlignmentOnAxis(anchor, 0);
    float y = engine::ui::AlignmentOnAxis(anchor, 1);
    // The ink sits left, centre or right (top, middle, bottom) within a few units.
    EXPECT_NEAR(ink.xMin() - box.xMin(), (box.width - ink.width) * x, 8.0f);
    EXPECT_NEAR(box.yMax() - ink.yMax(), (box.height - ink.height) * y, 16.0f);
  }
}

TEST_F(TextTest, TextStaysTheSameSizeInDesignUnitsOnAnyScreen) {
  Text* text = MakeText("The quick brown fox", {2000, 100});
  float atFullScale = text->preferredWidth();
  engine::ui::Screen::SetResolution(540, 960);
  canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
  StepFrames(1);
  EXPECT_NEAR(text->preferredWidth(), atFullScale, atFullScale * 0.06f);
}

TEST_F(TextTest, BestFitShrinksTheFontUntilTheTextFits) {
  Text* text = MakeText("A rather long label for a small button", {300, 60}, 60.0f);
  text->SetResizeTextForBestFit(true);
  text->SetResizeTextSizes(10, 60);
  const VertexHelper& mesh = text->mesh();
  EXPECT_LT(text->fontSizeUsed(), 60.0f);
  EXPECT_GE(text->fontSizeUsed(), 10.0f);
  engine::ui::Rect ink = GlyphBounds(mesh);
  EXPECT_LE(ink.width, 300.5f);
  EXPECT_LE(ink.height, 60.5f);
  // A short text in a box taller than a 60-unit line keeps the largest size.
  text->rectTransform()->SetSizeDelta({300, 100});
  text->SetText("OK");
  // Called for its effect: fontSizeUsed() is read once the mesh reflects the new text and box.
  text->mesh();
  EXPECT_EQ(text->fontSizeUsed(), 60.0f);
}

TEST_F(TextTest, RichTagsColourTheirCharacters) {
  Text* text = MakeText("a<color=#FF0000>b</color>", {400, 100});
  text->SetColor({0, 0, 1, 1});
  const VertexHelper& mesh = text->mesh();
  ASSERT_EQ(text->glyphCount(), 2);
  EXPECT_EQ(mesh.vertices()[0].color, glm::vec4(0, 0, 1, 1));
  // Four vertices per glyph, so index 4 is the first corner of "b". The tag's red replaces the
  // text's blue; multiplying them would give black.
  EXPECT_EQ(mesh.vertices()[4].color, glm::vec4(1, 0, 0, 1));
  text->SetSupportRichText(false);
  text->mesh();
  EXPECT_GT(text->glyphCount(), 10);  // the tags are plain text now
}

TEST_F(TextTest, SettingTheSameTextChangesNothing) {
  Text* text = MakeText("Score", {400, 100});
  text->mesh();
  // Taken after the mesh is built, or that first build could itself account for a change of
  // version.
  uint64_t version = text->meshVersion();
  text->SetText("Score");
  text->mesh();
  EXPECT_EQ(text->meshVersion(), version);
  text->SetText("Score!");
  text->mesh();
  EXPECT_NE(text->meshVersion(), version);
}

// Puts character k of n on a circle, as the level preview does, keeping each quad's shape.
class CircleLetters : public engine::ui::BaseMeshEffect {
 public:
  float radius = 100.0f;
  // Works on a flat stream of two triangles, six vertices, per glyph quad, and shifts each quad as
  // a whole.
  void ModifyMesh(VertexHelper& vh) override {
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    size_t count = stream.size() / 6;
    for (size_t k = 0; k < count; ++k) {
      glm::vec3 center(0.0f);
      for (size_t i = 0; i < 6; ++i) {
        // Two corners are counted twice, but they are the opposite ends of the diagonal both
        // triangles share, so the mean is still the centre of the quad.
        center += stream[6 * k + i].position / 6.0f;
      }
      // Starts at the top and goes anticlockwise: of 4 letters, k = 1 gets a quarter turn and
      // lands at (-100, 0). With no letters the loop doesn't run, so there is no division by zero.
      float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(count);
      glm::vec3 target(-std::sin(angle) * radius, std::cos(angle) * radius, 0.0f);
      for (size_t i = 0; i < 6; ++i) {
        stream[6 * k + i].position += target - center;
      }
    }
    // Without this the moved triangles would be added to the original quads.
    vh.Clear();
    vh.AddUIVertexTriangleStream(stream);
  }
};

TEST_F(TextTest, AModifierMovesGlyphQuadsAfterLayout) {
  Text* text = MakeText("ABCD", {400, 100});
  text->SetAlignment(TextAnchor::MiddleCenter);
  float width = GlyphBounds(text->mesh()).width;
  text->gameObject()->AddComponent<CircleLetters>();
  const VertexHelper& mesh = text->mesh();
  // Four quads of six vertices each, since the triangle stream put back by the modifier doesn't
  // share corners.
  ASSERT_EQ(mesh.currentVertCount(), 24);
  const glm::vec2 expected[4] = {{0, 100}, {-100, 0}, {0, -100}, {100, 0}};
  for (int k = 0; k < 4; ++k) {
    glm::vec2 center(0.0f);
    for (int i = 0; i < 6; ++i) {
      center += glm::vec2(mesh.vertices()[6 * k + i].position) / 6.0f;
    }
    EXPECT_TRUE(ui_testing::Near(center, expected[k], 0.01f)) << k;
  }
  EXPECT_GT(GlyphBounds(mesh).width, width);
}

}  // namespace
