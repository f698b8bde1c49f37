// The theme: its names read into values, and the two preferences — the colour-blind palette
// and the large text scale — change exactly the values they should.
#include <gtest/gtest.h>

#include "engine/core/prefs.h"
#include "engine/ui/icons/icon_shape.h"
#include "template_fixture.h"

namespace {

using engine::ui::Theme;
using engine::ui::ThemeOptions;
using template_testing::ReadTheme;

TEST(ThemeReaderTest, ReadsEverySectionByName) {
  const Theme theme = ReadTheme();
  // #FF7050 split into bytes: 0x70 is 112 and 0x50 is 80, each divided by 255. Without a fourth
  // pair of digits the alpha is 1.
  EXPECT_EQ(theme.colors.at("coral"), glm::vec4(1.0f, 112 / 255.0f, 80 / 255.0f, 1.0f));
  const engine::ui::TextStyle& header = theme.textStyles.at("header");
  EXPECT_FLOAT_EQ(header.size, 40.0f);
  EXPECT_TRUE(header.bold);
  // The style holds the colour itself, looked up from its name while reading.
  EXPECT_EQ(header.color, theme.colors.at("coral"));
  EXPECT_EQ(header.alignment, engine::ui::TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(theme.radii.at("card"), 12.0f);
  EXPECT_FLOAT_EQ(theme.spacing.at("m"), 24.0f);
  // The shadow's own alpha of 0.5 stands in place of the alpha of 1 that ink has.
  EXPECT_FLOAT_EQ(theme.shadows.at("card").color.a, 0.5f);
  EXPECT_EQ(theme.shadows.at("card").offset, glm::vec2(0.0f, -4.0f));
  EXPECT_FLOAT_EQ(theme.tints.at("strong").pressedColor.r, 128 / 255.0f);
  EXPECT_FLOAT_EQ(theme.tints.at("strong").fadeDuration, 0.05f);
  EXPECT_EQ(theme.icons.at("check"), engine::ui::IconShape::Check);
  EXPECT_EQ(theme.palette, "default");
  EXPECT_EQ(theme.textScale, "normal");
}

TEST(ThemeReaderTest, TheColourBlindPaletteReplacesOnlyTheColoursItLists) {
  const Theme normal = ReadTheme();
  const Theme safe = ReadTheme({"colorblind", "normal"});
  EXPECT_EQ(safe.palette, "colorblind");
  EXPECT_NE(safe.colors.at("coral"), normal.colors.at("coral"));
  EXPECT_NE(safe.colors.at("mint"), normal.colors.at("mint"));
  // The colour-blind palette doesn't list ink, so its value comes from the default one.
  EXPECT_EQ(safe.colors.at("ink"), normal.colors.at("ink"));
  // Styles naming a replaced colour take the replacement.
  EXPECT_EQ(safe.textStyles.at("header").color, safe.colors.at("coral"));
}

TEST(ThemeReaderTest, TheLargeTextScaleEnlargesEveryStyleAndNothingElse) {
  const Theme normal = ReadTheme();
  const Theme large = ReadTheme({"default", "large"});
  EXPECT_EQ(large.textScale, "large");
  // Goes by the styles of the normal theme: body grows from 20 to 30 and header from 40 to 60.
  // at() throws if the large theme lacks one of them.
  for (const auto& [name, style] : normal.textStyles) {
    EXPECT_FLOAT_EQ(large.textStyles.at(name).size, style.size * 1.5f) << name;
  }
  EXPECT_EQ(large.radii, normal.radii);
  EXPECT_EQ(large.spacing, normal.spacing);
}

// Unknown names aren't an error: ReadTheme itself expects a successful read. The theme reports the
// names it fell back to, not the ones asked for.
TEST(ThemeReaderTest, UnknownOptionsReadAsTheDefaults) {
  const Theme theme = ReadTheme({"sepia", "huge"});
  EXPECT_EQ(theme.palette, "default");
  EXPECT_EQ(theme.textScale, "normal");
  EXPECT_EQ(theme.colors, ReadTheme().colors);
}

TEST(ThemeReaderTest, OptionsComeFromThePreferences) {
  engine::Prefs::Open({});
  // Read before either key is set, so this is the fallback for a preference without a value.
  EXPECT_EQ(ThemeOptions::FromPrefs().palette, "default");
  engine::Prefs::SetString(ThemeOptions::kPaletteKey, "colorblind");
  engine::Prefs::SetString(ThemeOptions::kTextScaleKey, "large");
  const ThemeOptions options = ThemeOptions::FromPrefs();
  EXPECT_EQ(options.palette, "colorblind");
  EXPECT_EQ(options.textScale, "large");
  // Preferences are reached through static calls, so values left here could change what later
  // tests in the same process read.
  engine::Prefs::DeleteAll();
}

TEST(ThemeReaderTest, MistakesAreRefusedWithWhereTheyAre) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"palettes": {"dark": {}}})", R"(theme.json: "palettes" must have a "default" palette)"},
      {R"({"palettes": {"default": {"ink": "white"}}})",
       R"(theme.json: palettes.default: "ink" must be a colour "#RRGGBB" or "#RRGGBBAA", not "white")"},
      {R"({"palettes": {"default": {}}, "textStyles": {"body": {"color": "ink"}}})",
       R"(theme.json: textStyles.body: "color" names no palette colour: "ink")"},
      {R"({"palettes": {"default": {}}, "icons": {"heart": "heart"}})",
       R"(theme.json: "heart" must name a shape the toolkit paints)"},
      {R"({"palettes": {"default": {}}, "radii": {"card": "round"}})",
       R"(theme.json: "card" must be a number)"},
      {R"({"palettes": {"default": {}}, "colours": {}})",
       R"(theme.json: "colours" is not a known field)"},
      {R"({"palettes": )", "theme.json: is not valid JSON"},
  };
  for (const Case& c : cases) {
    const auto result = engine::ui::ThemeReader::Read(c.json, "theme.json", {});
    // A prefix test: rfind gives 0 if the error starts with the message and npos otherwise. An
    // empty error gives npos too, so a theme accepted by mistake fails here. EXPECT lets the
    // remaining cases run.
    EXPECT_EQ(result.error.rfind(c.message, 0), 0u) << c.json << " gave " << result.error;
  }
}

}  // namespace
