// The widget kit: fresh widgets from the kit's templates, captions and theme colours by
// name, and hues for telling many things apart.
#include <gtest/gtest.h>

#include "../templates/template_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/text.h"
#include "support/loop_fixture.h"

namespace {

using engine::ui::WidgetKit;

// Holds a library with one template, chip, that has a single Label child. The library is declared
// before the kit because members are built in order and the kit is built from it.
class WidgetKitTest : public testing_support::LoopFixture {
 protected:
  engine::ui::TemplateLibrary library =
      template_testing::Library({{"chip", R"({"name": "Chip", "image": {"color": "mint"},
                   "children": [{"name": "Label", "text": {"text": "Chip"}}]})"}});
  WidgetKit kit{library};
};

TEST_F(WidgetKitTest, MakesNamedWidgetsWithTheirOwnCaptions) {
  engine::ui::TemplateView first = kit.Make("chip", nullptr, "Queue");
  // The last argument names the root object and leaves the label alone, so this one still reads
  // "Chip".
  engine::ui::TemplateView second = kit.Make("chip", first.root(), "Lobby");
  WidgetKit::SetCaption(first, "Label", "Queue");
  EXPECT_EQ(first.root()->gameObject()->name, "Queue");
  EXPECT_EQ(second.root()->parentRect(), first.root());
  EXPECT_EQ(first.Find<engine::ui::Text>("Label")->text(), "Queue");
  EXPECT_EQ(second.Find<engine::ui::Text>("Label")->text(), "Chip");
  // An unknown template gives a view that tests as false.
  EXPECT_FALSE(kit.Make("no_such_widget", nullptr, "X"));
}

TEST_F(WidgetKitTest, ColoursComeFromTheThemeAndAnUnknownOneStandsOut) {
  EXPECT_EQ(kit.Color("mint"), library.theme().colors.at("mint"));
  // The theme has no teal, so the result is opaque magenta.
  EXPECT_EQ(kit.Color("teal"), glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
}

TEST(WidgetKitHueTest, TurnsGoRoundTheColourWheel) {
  const glm::vec4 red = WidgetKit::Hue(0.0f, 1.0f, 1.0f);
  const glm::vec4 green = WidgetKit::Hue(1.0f / 3.0f, 1.0f, 1.0f);
  const glm::vec4 blue = WidgetKit::Hue(2.0f / 3.0f, 1.0f, 1.0f);
  EXPECT_NEAR(glm::distance(red, glm::vec4(1, 0, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(green, glm::vec4(0, 1, 0, 1)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(blue, glm::vec4(0, 0, 1, 1)), 0.0f, 1e-5f);
  // Hue is measured in turns, so whole turns drop out. Both numbers are exact in binary, which
  // allows an exact comparison.
  EXPECT_EQ(WidgetKit::Hue(1.25f), WidgetKit::Hue(0.25f));
}

}  // namespace
