// Screens clone rows and panels from their templates (list rows, cards, buttons), so a copy
// of any shipped template must point only into itself: a toggle of a cloned row that still
// drove the original's check mark would change the wrong row on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/tree_references.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/templates/template_library.h"
#include "scenes/game_content.h"
#include "support/loop_fixture.h"

namespace {

using engine::ui::RectTransform;

std::vector<std::string> ShippedTemplateNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".json" && entry.path().stem() != "theme") {
      names.push_back(entry.path().stem().string());
    }
  }
  return names;
}

class TemplateCloneTest : public testing_support::LoopFixture {
 protected:
  TemplateCloneTest() {
    canvasRect = RectTransform::Create("canvas");
    canvasRect->gameObject()->AddComponent<engine::ui::Canvas>();
  }

  const std::filesystem::path folder = scenes::ContentFolder() / "ui";
  RectTransform* canvasRect = nullptr;
};

TEST_F(TemplateCloneTest, ACloneOfEveryShippedTemplateKeepsNoReferenceIntoItsOriginal) {
  const auto library = engine::ui::TemplateLibrary::Load(folder, {});
  ASSERT_TRUE(library.errors().empty()) << library.errors().front();
  size_t referencesSeen = 0;
  for (const std::string& name : ShippedTemplateNames(folder)) {
    engine::ui::TemplateView view = library.Instantiate(name, canvasRect);
    ASSERT_TRUE(view) << name;
    engine::GameObject& original = *view.root()->gameObject();
    engine::GameObject& copy = *engine::Instantiate(original, canvasRect);

    for (const auto& stray : engine::ReferencesInto(copy, original)) {
      ADD_FAILURE() << name << ": " << engine::DescribeReference(stray);
    }
    const size_t declared = engine::ListReferences(original).size();
    EXPECT_EQ(engine::ListReferences(copy).size(), declared) << name << " lost references";
    referencesSeen += declared;
  }
  // The controls of the kit (toggles, sliders, scroll views) hold references, so a check
  // that saw none would have checked nothing.
  EXPECT_GT(referencesSeen, 0u);
}

}  // namespace
