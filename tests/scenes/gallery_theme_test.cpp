// The shipped UI content: every template in content/ui/ is accepted under every theme
// option, and the gallery built from them still fits a 540 × 960 phone with the
// colour-blind palette and the large text scale — no text spilling out of its rectangle,
// nothing off the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/prefs.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/templates/template_library.h"
#include "engine/ui/text.h"
#include "scenes/game_content.h"
#include "scenes/headless_gallery.h"
#include "scenes/ui_fit_checks.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::ThemeOptions;
using testing_support::HeadlessGallery;
using namespace testing_support::ui_fit;

bool Inside(const RectTransform* inner, const RectTransform* outer) {
  const auto a = inner->GetWorldCorners();
  const auto b = outer->GetWorldCorners();
  return a[0].x >= b[0].x - 1 && a[0].y >= b[0].y - 1 && a[2].x <= b[2].x + 1 &&
         a[2].y <= b[2].y + 1;
}

// The elements of a card (outside scrolling viewports) that reach past the card's edges,
// where the next card would draw over them.
std::vector<std::string> OutsideTheirCards(const RectTransform* page) {
  std::vector<std::string> outside;
  for (const RectTransform::Child& card : page->children()) {
    if (card.rect->childCount() == 0) {
      continue;  // a heading or the world window, not a card
    }
    for (RectTransform* rect : card.object->GetComponentsInChildren<RectTransform>()) {
      if (!UnderMask(rect->gameObject()) && !Inside(rect, card.rect)) {
        outside.push_back(PathOf(rect->gameObject()));
      }
    }
  }
  return outside;
}

class GalleryThemeTest : public ::testing::Test {
 protected:
  GalleryThemeTest() { engine::Prefs::Open({}); }
  ~GalleryThemeTest() override { engine::Prefs::DeleteAll(); }

  static void Choose(const ThemeOptions& options) {
    engine::Prefs::SetString(ThemeOptions::kPaletteKey, options.palette);
    engine::Prefs::SetString(ThemeOptions::kTextScaleKey, options.textScale);
  }
};

TEST_F(GalleryThemeTest, EveryShippedTemplateIsAcceptedUnderEveryOption) {
  for (const ThemeOptions& options : kOptions) {
    const auto library = engine::ui::TemplateLibrary::Load(scenes::ContentFolder() / "ui", options);
    EXPECT_TRUE(library.errors().empty()) << Describe(options) << ": " << library.errors().front();
    EXPECT_EQ(library.theme().palette, options.palette);
    EXPECT_EQ(library.theme().textScale, options.textScale);
    for (const char* widget :
         {"gallery", "card", "button_primary", "toggle", "slider", "chip", "swatch", "list_row"}) {
      EXPECT_NE(library.Find(widget), nullptr) << widget;
    }
  }
}

TEST_F(GalleryThemeTest, TheGalleryFitsAPhoneUnderEveryOption) {
  for (const ThemeOptions& options : kOptions) {
    Choose(options);
    HeadlessGallery gallery({540, 960});
    engine::GameObject* canvas = gallery.index().gameObject();
    EXPECT_EQ(SpillingTexts(canvas), std::vector<std::string>{}) << Describe(options);
    EXPECT_EQ(OffScreen(canvas), std::vector<std::string>{}) << Describe(options);
    const RectTransform* page = RectTransform::Of(canvas->transform()->Find("Page"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(OutsideTheirCards(page), std::vector<std::string>{}) << Describe(options);
    EXPECT_EQ(gallery.index().clicks->label->text(), "Clicks: 0") << Describe(options);
  }
}

TEST_F(GalleryThemeTest, ThePreferencesRestyleTheGallery) {
  auto look = [](const ThemeOptions& options) {
    Choose(options);
    HeadlessGallery gallery({540, 960});
    auto& index = gallery.index();
    return std::pair{index.tapButton->GetComponent<engine::ui::Image>()->color(),
                     index.clicks->label->fontSize()};
  };
  const auto [normalColor, normalSize] = look({"default", "normal"});
  const auto [safeColor, safeSize] = look({"colorblind", "normal"});
  const auto [largeColor, largeSize] = look({"default", "large"});
  EXPECT_NE(safeColor, normalColor);
  EXPECT_FLOAT_EQ(safeSize, normalSize);
  EXPECT_EQ(largeColor, normalColor);
  EXPECT_GT(largeSize, normalSize * 1.1f);
}

}  // namespace
