/*
 * Checks hex parsing through the packed 8-bit form, so each accepted text also tests the
 * conversion back to bytes, then checks packing and alpha scaling alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/color.h"

namespace {

using engine::render::ParseHexColor;
using engine::render::Rgba8;
using engine::render::ToRgba8;

TEST(ColorTest, ParsesHexColoursAndRejectsAnythingElse) {
  struct Case {
    std::string text;
    bool ok;
    Rgba8 expected;
  };
  const std::vector<Case> cases = {
      {"#FF8000", true, {255, 128, 0, 255}},
      {"ff8000", true, {255, 128, 0, 255}},
      {"#00ff0080", true, {0, 255, 0, 128}},
      {"#abc", false, {}},
      {"#GG0000", false, {}},
      {"", false, {}},
      {"#FF80001", false, {}},
      {"#1234567890", false, {}},
  };
  for (const Case& c : cases) {
    glm::vec4 color{0.5f};
    EXPECT_EQ(ParseHexColor(c.text, color), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(ToRgba8(color), c.expected) << c.text;
    } else {
      EXPECT_EQ(color, glm::vec4(0.5f)) << c.text;  // untouched
    }
  }
}

TEST(ColorTest, PackingClampsAndRounds) {
  // Channels outside 0..1 clamp to 0 and 255, and 0.5 * 255 = 127.5 rounds up to 128. WithAlpha
  // scales the alpha already there: 200 * 0.5 = 100.
  EXPECT_EQ(ToRgba8({-1.0f, 2.0f, 0.5f, 1.0f}), (Rgba8{0, 255, 128, 255}));
  EXPECT_EQ(engine::render::WithAlpha({10, 20, 30, 200}, 0.5f), (Rgba8{10, 20, 30, 100}));
}

}  // namespace
