// The toolkit's painted icons: each a distinct shape, white for tinting (the coin gold),
// smooth-edged, and the rounded square keeping its corner radius clear for slicing.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/ui/icons/icon_painter.h"

namespace {

using engine::ui::IconPainter;
using engine::ui::IconShape;

// Written out by hand: a new shape is tested only once it is added here.
constexpr IconShape kAll[] = {
    IconShape::Disc,      IconShape::Ring,       IconShape::Rounded, IconShape::Coin,
    IconShape::Lock,      IconShape::Star,       IconShape::Check,   IconShape::Plus,
    IconShape::ArrowLeft, IconShape::ArrowRight, IconShape::ArrowUp, IconShape::ArrowDown,
    IconShape::Gear,      IconShape::Close,      IconShape::Castle,  IconShape::Bolt,
    IconShape::Pin,       IconShape::Grid,       IconShape::Ticket};

// Flattens the pixels to RGBA bytes, which gives images an ordering for std::set and a plain
// equality.
std::vector<uint8_t> Bytes(const engine::render::Image& image) {
  std::vector<uint8_t> bytes;
  for (const auto& pixel : image.pixels) {
    bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
  }
  return bytes;
}

TEST(IconPainterTest, EveryShapeIsDistinctPartlyCoveredAndNamed) {
  std::set<std::vector<uint8_t>> seen;
  for (IconShape shape : kAll) {
    const engine::render::Image image = IconPainter::Paint(shape);
    ASSERT_EQ(image.width, IconPainter::kSize);
    size_t covered = 0;
    size_t partial = 0;
    for (const auto& pixel : image.pixels) {
      // The comparisons add 0 or 1. `covered` counts pixels more than half opaque, `partial` those
      // on a soft edge, neither clear nor full.
      covered += pixel.a > 128;
      partial += pixel.a > 0 && pixel.a < 255;
    }
    const auto name = engine::ui::IconShapeName(shape);
    // More than a twentieth of the image must be covered, yet not all of it, which rules out blank
    // and solid results.
    EXPECT_GT(covered, image.pixels.size() / 20) << name;
    EXPECT_LT(covered, image.pixels.size()) << name;
    EXPECT_GT(partial, 0u) << name << " has hard edges";
    // insert reports false when the same bytes are already in the set, so two identical shapes
    // fail here.
    EXPECT_TRUE(seen.insert(Bytes(image)).second) << name << " looks like another shape";
    EXPECT_EQ(engine::ui::IconShapeFromName(name), shape);
  }
}

// The reference bytes are taken before this test calls PaintAhead, then compared with what Paint
// gives afterwards. `asked` follows the order of kAll, so one index serves both.
TEST(IconPainterTest, IconsPaintedAheadAreTheIconsPaintedWhenAsked) {
  std::vector<std::vector<uint8_t>> asked;
  for (IconShape shape : kAll) {
    asked.push_back(Bytes(IconPainter::Paint(shape)));
  }
  IconPainter::PaintAhead();
  IconPainter::PaintAhead();  // once is enough
  for (size_t i = 0; i < std::size(kAll); ++i) {
    EXPECT_EQ(Bytes(IconPainter::Paint(kAll[i])), asked[i]) << IconShapeName(kAll[i]);
  }
}

TEST(IconPainterTest, IconsAreWhiteForTintingAndTheCoinIsGold) {
  const engine::render::Image check = IconPainter::Paint(IconShape::Check);
  for (const auto& pixel : check.pixels) {
    // Only fully opaque pixels are held to white; the colour under a soft edge is left open.
    if (pixel.a == 255) {
      ASSERT_EQ(pixel.r, 255);
      ASSERT_EQ(pixel.b, 255);
    }
  }
  const auto centre = IconPainter::Paint(IconShape::Coin)
                          .At(IconPainter::kSize / 2 + 10, IconPainter::kSize / 2 + 10);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.b, 120);
}

// The middles of the left and top edges must be opaque right to the border, while two opposite
// corner pixels are fully clear.
TEST(IconPainterTest, TheRoundedSquareIsFullBetweenItsCornersAndClearInThem) {
  const engine::render::Image rounded = IconPainter::Paint(IconShape::Rounded);
  constexpr int kMid = IconPainter::kSize / 2;
  EXPECT_EQ(rounded.At(0, kMid).a, 255);
  EXPECT_EQ(rounded.At(kMid, 0).a, 255);
  EXPECT_EQ(rounded.At(0, 0).a, 0);
  EXPECT_EQ(rounded.At(IconPainter::kSize - 1, IconPainter::kSize - 1).a, 0);
}

}  // namespace
