// The small pieces under the panels: the pictures they swap, read from their file, and the
// development stopwatch.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/icons/icon_sprite.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/templates/template_library.h"
#include "park/menus/debug_timer.h"
#include "scenes/game_content.h"
#include "scenes/park_panels/panel_sprites.h"
#include "support/loop_fixture.h"

namespace {

// Checks that a table of named pictures is read entry by entry against the shipped theme, with a
// plain disc standing in for names it lacks, and that a stopwatch counts and clears. The sprite
// tests parse short JSON texts, then load the real file and compare it with the names the panels
// and ornaments use. Colours are given by name, so each parse needs a theme to resolve them. The
// stopwatch tests build their own small object and step the game loop.
engine::ui::Theme ShippedTheme() {
  return engine::ui::TemplateLibrary::Load(scenes::ContentFolder() / "ui", {}).theme();
}

TEST(PanelSpritesTest, ReadsIconsColoursAndAlphas) {
  const engine::ui::Theme theme = ShippedTheme();
  const auto sprites = scenes::PanelSprites::Parse(
      R"({"on": {"icon": "check", "color": "mint"},
          "faded": {"icon": "star", "color": "silver", "alpha": 0.4}})",
      theme);
  ASSERT_EQ(sprites.all().size(), 2u);
  EXPECT_EQ(sprites.Get("on").icon, engine::ui::IconShape::Check);
  EXPECT_EQ(sprites.Get("on").color, theme.colors.at("mint"));
  EXPECT_FLOAT_EQ(sprites.Get("faded").color.a, 0.4f);
  // Only red, green and blue are compared, because the entry's own alpha of 0.4 replaces the one
  // from the theme.
  EXPECT_EQ(glm::vec3(sprites.Get("faded").color), glm::vec3(theme.colors.at("silver")));
}

// The last field is how many entries survive the parse, not how many are refused.
struct BadSprites {
  const char* name;
  const char* text;
  size_t kept;
};

class PanelSpritesRefusalTest : public ::testing::TestWithParam<BadSprites> {};

TEST_P(PanelSpritesRefusalTest, LeavesOutWhatItCannotReadAndKeepsTheRest) {
  const auto sprites = scenes::PanelSprites::Parse(GetParam().text, ShippedTheme());
  EXPECT_EQ(sprites.all().size(), GetParam().kept);
  // Get answers for an unknown name even when the table is empty, so a caller needs no check of
  // its own.
  EXPECT_EQ(sprites.Get("missing").icon, engine::ui::IconShape::Disc) << "the plain disc";
}

// A text that is no JSON object yields an empty table, while a bad entry costs only itself: in the
// last case "a" is dropped and "b" stays, which leaves 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelSpritesRefusalTest,
    ::testing::Values(
        BadSprites{"NotJson", "{", 0}, BadSprites{"NotAnObject", "[1, 2]", 0},
        BadSprites{"UnknownIcon", R"({"a": {"icon": "kite", "color": "mint"}})", 0},
        BadSprites{"UnknownColour", R"({"a": {"icon": "star", "color": "mauve"}})", 0},
        BadSprites{"EntryNotAnObject", R"({"a": 3, "b": {"icon": "star", "color": "sun"}})", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelSpritesTest, TheShippedFileNamesEveryPicturePanelsAsk) {
  const auto sprites = scenes::PanelSprites::Load(
      scenes::ContentFolder() / "park" / "panel_sprites.json", ShippedTheme());
  // The table is searched directly, since Get would hide a missing name behind the disc.
  for (const char* name :
       {"toggleOn", "toggleOff", "locationActive", "locationInactive", "locationUnknown"}) {
    EXPECT_EQ(sprites.all().count(name), 1u) << name;
  }
  // Kept in a variable because the loops below hold references into it. The ornaments' picture
  // names come from the content, so a new ornament is covered without a change here.
  auto loaded = scenes::LoadGameContent(scenes::ContentFolder());
  for (const LocationSettings& location : loaded.content.park.locationSettings) {
    for (const Ornament& ornament : location.ornaments) {
      EXPECT_EQ(sprites.all().count(ornament.activeSprite), 1u) << ornament.activeSprite;
      EXPECT_EQ(sprites.all().count(ornament.inActiveSprite), 1u) << ornament.inActiveSprite;
    }
  }
}

class DebugTimerTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine::GameObject::Create("Timer");
    // The object stays inactive until the label and the button are assigned, so the timer first
    // becomes active with both in place.
    object->SetActive(false);
    timer = object->AddComponent<DebugTimer>();
    engine::ui::RectTransform* label =
        engine::ui::RectTransform::Create("timerTxt", object->transform());
    timer->timerTxt = label->gameObject()->AddComponent<engine::ui::Text>();
    engine::ui::RectTransform* clear =
        engine::ui::RectTransform::Create("clearBtn", object->transform());
    timer->clearBtn = clear->gameObject()->AddComponent<engine::ui::Button>();
    object->SetActive(true);
  }
  DebugTimer* timer = nullptr;
};

TEST_F(DebugTimerTest, CountsScaledTimeInMinutesAndSecondsAndClears) {
  StepSeconds(65.5);
  // The half second is cut off, not rounded: 65.5 seconds reads as one minute and five.
  EXPECT_EQ(timer->timerTxt->text(), "01:05");
  engine::Time::timeScale = 2.0f;
  // Ten seconds at double speed add 20, which takes the count from 65.5 to 85.5.
  StepSeconds(10.0);
  // The time scale is shared by the whole process, so it goes back to normal before anything else
  // is stepped.
  engine::Time::timeScale = 1.0f;
  EXPECT_NEAR(timer->timerSeconds, 85.5f, 0.1f) << "scaled game time";
  timer->clearBtn->Press();
  EXPECT_FLOAT_EQ(timer->timerSeconds, 0.0f);
  // Clearing resets the number at once, but the label is checked after a frame has passed.
  StepFrames(1);
  EXPECT_EQ(timer->timerTxt->text(), "00:00");
}

}  // namespace
