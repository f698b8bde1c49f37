/*
 * Checks the painted pack backgrounds pixel by pixel: the vertical gradient, the seeded shapes
 * blended over it, and the look of the packs in the real catalogue. The shape tests run once for
 * each kind of shape and use a black ground, so brightness in the red channel can come only from a
 * shape.
 */
#include "puzzle/ui/pack_background_painter.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/color.h"
#include "puzzle/data/catalogue_reader.h"

namespace {

using engine::render::Rgba8;
using Lexigrid::PackBackground;
using Lexigrid::PackBackgroundPainter;

PackBackground Gradient() {
  PackBackground style;
  style.topColor = {1.0f, 0.0f, 0.0f, 1.0f};
  style.bottomColor = {0.0f, 0.0f, 1.0f, 1.0f};
  return style;
}

TEST(PackBackgroundPainterTest, TheGradientRunsFromTopToBottom) {
  const auto image = PackBackgroundPainter::Paint(Gradient(), {4, 11});
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 11);
  EXPECT_EQ(image.At(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(3, 10), (Rgba8{0, 0, 255, 255}));
  // Row 5 of rows 0 to 10 is exactly half way, so red and blue are each 127.5, rounded to 128.
  EXPECT_EQ(image.At(2, 5), (Rgba8{128, 0, 128, 255}));
}

class ShapeTest : public testing::TestWithParam<std::string> {
 protected:
  // Half-clear white shapes of the test's kind over black.
  PackBackground Shapes(int count, float size, uint32_t seed) const {
    PackBackground style;
    style.topColor = style.bottomColor = {0.0f, 0.0f, 0.0f, 1.0f};
    style.shape = GetParam();
    style.shapeColor = {1.0f, 1.0f, 1.0f, 0.5f};
    style.shapeCount = count;
    style.shapeSize = size;
    style.seed = seed;
    return style;
  }
};

TEST_P(ShapeTest, ShapesLightenSomePixelsAndTheSameSeedPaintsTheSame) {
  PackBackground style = Shapes(6, 0.2f, 42);
  const auto image = PackBackgroundPainter::Paint(style, {120, 200});
  int lit = 0;
  for (const Rgba8& pixel : image.pixels) {
    // Adds one for a lit pixel, since the comparison converts to 0 or 1.
    lit += pixel.r > 0;
  }
  EXPECT_GT(lit, 200);
  // The picture has 24,000 pixels, so the shapes must cover fewer than 12,000 and leave most of
  // the ground visible.
  EXPECT_LT(lit, 120 * 200 / 2);
  EXPECT_EQ(PackBackgroundPainter::Paint(style, {120, 200}).pixels, image.pixels);
  style.seed = 43;
  EXPECT_NE(PackBackgroundPainter::Paint(style, {120, 200}).pixels, image.pixels);
}

TEST_P(ShapeTest, OneHalfClearShapeOverBlackNeverPassesMidGrey) {
  uint8_t brightest = 0;
  for (const Rgba8& pixel : PackBackgroundPainter::Paint(Shapes(1, 0.3f, 7), {120, 200}).pixels) {
    brightest = std::max(brightest, pixel.r);
  }
  EXPECT_GT(brightest, 100);
  // White at alpha 0.5 over black gives 127.5, rounded to 128. A brighter pixel would mean that a
  // single shape was blended onto itself, for example where its parts overlap.
  EXPECT_LE(brightest, 128);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeTest, testing::Values("bubbles", "waves", "diamonds"));

TEST(PackBackgroundPainterTest, AnEmptySizeGivesAnEmptyPicture) {
  PackBackground style = Gradient();
  style.shapeCount = 5;
  // Zero width must give an empty picture even though the height is valid and shapes are asked
  // for.
  EXPECT_TRUE(PackBackgroundPainter::Paint(style, {0, 100}).empty());
}

TEST(PackBackgroundPainterTest, PaintsEveryShippedPackForALook) {
  std::string error;
  const auto catalogue = Lexigrid::CatalogueReader::Read(
      std::string(SPLASHFALL_SOURCE_DIR) + "/content/puzzle/catalogue.json", error);
  // Stops here on a failed read, because the loop dereferences the catalogue.
  ASSERT_TRUE(catalogue) << error;
  for (size_t i = 0; i < catalogue->packInfos.size(); ++i) {
    const auto& pack = catalogue->packInfos[i];
    const auto image = PackBackgroundPainter::Paint(pack.backgroundStyle, {270, 480});
    const auto top = engine::render::ToRgba8(pack.backgroundStyle.topColor);
    // Compares the first and last rows in the middle column, so a pack painted in one flat colour
    // fails.
    EXPECT_NE(image.At(135, 0), image.At(135, 479)) << pack.packName;
    EXPECT_NE(top, (Rgba8{255, 255, 255, 255})) << pack.packName;
    const std::string path =
        std::string(SPLASHFALL_BINARY_DIR) + "/pack_background_" + std::to_string(i + 1) + ".png";
    // The pictures stay in the build directory, numbered from 1 in catalogue order, for viewing by
    // eye.
    EXPECT_TRUE(engine::render::SavePng(image, path));
  }
}

}  // namespace
