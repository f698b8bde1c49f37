// A 10,000-row recycled list scrolled by one screen per frame: each frame the content moves
// down one viewport, the scroll view reports the move after LateUpdate and the list hands
// the rows that left back to its pool and binds rows to the placeholders that came in. At
// the end it jumps back to the top. Two cases: the whole engine frame (loop step with the
// layout pass and the scroll view) and the list's own update alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/vertical_layout_group.h"
#include "puzzle/framework/ui/recyclable_list_handler.h"

namespace {

using namespace engine::ui;

constexpr int kRows = 10000;
constexpr float kRowHeight = 100.0f;
constexpr float kViewHeight = 1000.0f;

class NumberRow : public quillon::RecyclableListItem<int> {
 public:
  int shown = -1;
  void Setup(const int& number) override { shown = number; }
};

struct ListFixture {
  engine::Loop loop;
  RectTransform* content = nullptr;
  ScrollRect* scrollRect = nullptr;
  std::unique_ptr<quillon::RecyclableListHandler<int>> list;
  float offset = 0.0f;

  ListFixture() {
    Screen::SetResolution(1080, 1920);
    RectTransform* root = RectTransform::Create("canvas");
    root->gameObject()->AddComponent<Canvas>();
    RectTransform* view = RectTransform::Create("list", root);
    view->SetSizeDelta({800.0f, kViewHeight});
    scrollRect = view->gameObject()->AddComponent<ScrollRect>();
    content = RectTransform::Create("content", view);
    content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    scrollRect->content = content;
    scrollRect->horizontal = false;
    scrollRect->inertia = false;
    scrollRect->movementType = ScrollRect::MovementType::Clamped;

    RectTransform* row = RectTransform::Create("row", root);
    row->SetSizeDelta({800.0f, kRowHeight});
    row->gameObject()->AddComponent<Button>();
    auto* rowTemplate = row->gameObject()->AddComponent<NumberRow>();
    row->gameObject()->SetActive(false);
    std::vector<int> numbers(kRows);
    for (int i = 0; i < kRows; ++i) {
      numbers[static_cast<size_t>(i)] = i;
    }
    list = std::make_unique<quillon::RecyclableListHandler<int>>(numbers, rowTemplate, content,
                                                                 scrollRect);
    list->Setup();
    loop.Step(1.0f / 30.0f);
  }

  // The next screen down, or the top again after the last one.
  float NextOffset() {
    offset += kViewHeight;
    if (offset > kRows * kRowHeight - kViewHeight) {
      offset = 0.0f;
    }
    return offset;
  }
};

void BM_ScrollOneScreenPerFrame(benchmark::State& state) {
  ListFixture fixture;
  for (auto _ : state) {
    fixture.content->SetAnchoredPosition({0.0f, fixture.NextOffset()});
    fixture.loop.Step(1.0f / 30.0f);
  }
  state.counters["row objects"] =
      static_cast<double>(fixture.list->listItemPool->poolObjects.size());
  state.counters["top row"] = fixture.list->topItemIndex;
}
BENCHMARK(BM_ScrollOneScreenPerFrame)->Unit(benchmark::kMicrosecond);

void BM_ListUpdateAlone(benchmark::State& state) {
  ListFixture fixture;
  for (auto _ : state) {
    fixture.content->SetAnchoredPosition({0.0f, fixture.NextOffset()});
    fixture.list->OnListScrolled({0.0f, 0.0f});
  }
  state.counters["row objects"] =
      static_cast<double>(fixture.list->listItemPool->poolObjects.size());
}
BENCHMARK(BM_ListUpdateAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
