// Templates nesting templates: what the referring node says is laid over the nested
// template — name and rectangle replaced, component settings merged field by field,
// children added after the nested ones, and "set" reaching nodes inside it.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/loop_fixture.h"
#include "template_fixture.h"

namespace {

using namespace engine::ui;

constexpr const char* kButton = R"({
  "name": "Button", "rect": {"size": [260, 84]},
  "image": {"color": "coral", "alpha": 0.5}, "button": {"tint": "strong"},
  "children": [{"name": "Label", "rect": {"anchor": "stretch"},
                "text": {"text": "Button", "style": "header"}}]
})";

constexpr const char* kShop = R"({
  "name": "Shop",
  "children": [
    {"template": "button_primary", "name": "BuyButton",
     "rect": {"anchor": "bottom", "pos": [0, 40], "size": [300, 90]},
     "image": {"color": "mint"},
     "set": {"Label": {"text": {"text": "Buy"}}},
     "children": [{"name": "Price", "text": {"text": "100"}}]},
    {"template": "button_primary", "name": "Plain"}
  ]
})";

class TemplateNestingTest : public testing_support::LoopFixture {
 protected:
  TemplateLibrary library =
      template_testing::Library({{"button_primary", kButton}, {"shop", kShop}});
};

TEST_F(TemplateNestingTest, TheReferringNodeIsLaidOverTheNestedTemplate) {
  ASSERT_TRUE(library.errors().empty()) << library.errors().front();
  const Theme& theme = library.theme();
  const TemplateView shop = library.Instantiate("shop", nullptr);
  RectTransform* buy = shop.Rect("BuyButton");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->gameObject()->name, "BuyButton");
  EXPECT_EQ(buy->anchorMin(), glm::vec2(0.5f, 0.0f));
  EXPECT_EQ(buy->sizeDelta(), glm::vec2(300.0f, 90.0f));
  // The colour replaced, the alpha beside it kept, the button's tint untouched.
  const glm::vec4 mint = theme.colors.at("mint");
  EXPECT_EQ(shop.Find<Image>("BuyButton")->color(), glm::vec4(glm::vec3(mint), 0.5f));
  EXPECT_EQ(shop.Find<Button>("BuyButton")->colors.pressedColor,
            theme.tints.at("strong").pressedColor);
  // "set" reached the label; its style stayed the nested template's.
  auto* label = shop.Find<Text>("BuyButton/Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Buy");
  EXPECT_FLOAT_EQ(label->fontSize(), theme.textStyles.at("header").size);
  // Added children come after the nested template's own.
  ASSERT_EQ(buy->childCount(), 2u);
  EXPECT_EQ(buy->GetChild(1)->gameObject()->name, "Price");
  EXPECT_EQ(shop.Find<Text>("BuyButton/Price")->text(), "100");
}

TEST_F(TemplateNestingTest, AnUnchangedReferenceIsTheNestedTemplateUnderItsOwnName) {
  const TemplateView shop = library.Instantiate("shop", nullptr);
  EXPECT_EQ(shop.Rect("Plain")->sizeDelta(), glm::vec2(260.0f, 84.0f));
  EXPECT_EQ(shop.Find<Text>("Plain/Label")->text(), "Button");
  EXPECT_EQ(shop.Find<Image>("Plain")->color().a, 0.5f);
}

TEST_F(TemplateNestingTest, ChangingTheNestedTemplateChangesEveryScreenUsingIt) {
  TemplateLibrary changed = template_testing::Library(
      {{"button_primary",
        std::string(kButton).replace(std::string(kButton).find("260, 84"), 7, "200, 70")},
       {"shop", kShop}});
  const TemplateView shop = changed.Instantiate("shop", nullptr);
  EXPECT_EQ(shop.Rect("Plain")->sizeDelta(), glm::vec2(200.0f, 70.0f));
  EXPECT_EQ(shop.Rect("BuyButton")->sizeDelta(), glm::vec2(300.0f, 90.0f));
}

}  // namespace
