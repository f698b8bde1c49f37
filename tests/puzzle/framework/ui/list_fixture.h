#pragma once
// A 1080 × 1920 canvas with a scroll view whose viewport is 1000 units tall, and a content
// column (anchored at the top, a vertical layout that leaves the rows their own height,
// growing to fit) for the list controllers to fill; rows are 100 units tall.
#include <string>
#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertical_layout_group.h"

namespace list_testing {

class ListFixture : public ui_testing::UiFixture {
 protected:
  static constexpr float kRowHeight = 100.0f;
  static constexpr float kViewHeight = 1000.0f;

  void SetUp() override {
    UiFixture::SetUp();
    auto* view = Element("list", canvasRect, {800.0f, kViewHeight});
    scrollRect = Add<engine::ui::ScrollRect>(view);
    content = ui_testing::RectTransform::Create("content", view);
    content->SetLayout({0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto* column = Add<engine::ui::VerticalLayoutGroup>(content);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    Add<engine::ui::ContentSizeFitter>(content)->SetVerticalFit(
        engine::ui::ContentSizeFitter::FitMode::PreferredSize);
    scrollRect->content = content;
    scrollRect->horizontal = false;
    scrollRect->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    scrollRect->inertia = false;
  }

  static std::vector<int> Numbers(int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
      numbers.push_back(i);
    }
    return numbers;
  }

  engine::ui::ScrollRect* scrollRect = nullptr;
  ui_testing::RectTransform* content = nullptr;
};

}  // namespace list_testing
