// A frame of a busy UI: 2,000 elements — rows of buttons, each with an icon and a label,
// in nested layout groups — laid out by the loop and drawn into a DrawList for the null
// device. Two cases: nothing changed since the last frame (the layout pass and the mesh
// cache must make it cheap) and every label's text changed (each text is measured and
// meshed again and the whole layout tree is rebuilt once).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/render/font_cache.h"
#include "engine/render/null_device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"

namespace {

using namespace engine::ui;

constexpr int kCellsPerRow = 4;
// A row is its own image, a title text and four cells of three elements: 14 elements.
constexpr int kRows = 143;

RectTransform* Child(const char* name, RectTransform* parent) {
  return RectTransform::Create(name, parent);
}

struct UiFixture {
  engine::render::NullDevice device{{540, 960}};
  engine::render::FontCache fonts{device};
  engine::Loop loop;
  engine::render::DrawList list;
  std::vector<Text*> texts;
  int elements = 0;
  int frame = 0;

  UiFixture() {
    Screen::SetResolution(540, 960);
    UiSystem::Current().SetFonts(&fonts);
    RectTransform* root = RectTransform::Create("canvas");
    root->gameObject()->AddComponent<Canvas>();
    root->gameObject()->AddComponent<CanvasScaler>();
    RectTransform* list = Child("list", root);
    list->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildForceExpandHeight(false);
    list->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int r = 0; r < kRows; ++r) {
      AddRow(list, r);
    }
    Step();  // the first layout and the glyphs' first rasterising are not what is measured
    Step();
  }

  void AddRow(RectTransform* list, int r) {
    RectTransform* row = Child("row", list);
    row->gameObject()->AddComponent<Image>()->SetColor({0.1f, 0.3f, 0.5f, 1});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({12, 12, 6, 6});
    group->SetSpacing(10);
    AddText(row, "Row " + std::to_string(r));
    elements += 2;
    for (int c = 0; c < kCellsPerRow; ++c) {
      RectTransform* cell = Child("cell", row);
      cell->gameObject()->AddComponent<Image>();
      cell->gameObject()->AddComponent<Button>();
      cell->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildAlignment(
          TextAnchor::MiddleCenter);
      RectTransform* icon = Child("icon", cell);
      icon->gameObject()->AddComponent<Image>()->SetColor({1, 0.8f, 0.2f, 1});
      auto* iconSize = icon->gameObject()->AddComponent<LayoutElement>();
      iconSize->SetPreferredWidth(48);
      iconSize->SetPreferredHeight(48);
      AddText(cell, "Lv " + std::to_string(r * kCellsPerRow + c));
      elements += 3;
    }
  }

  void AddText(RectTransform* parent, std::string value) {
    Text* text = Child("label", parent)->gameObject()->AddComponent<Text>();
    text->SetFontSize(28);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetText(std::move(value));
    texts.push_back(text);
  }

  void Step() {
    loop.Step(1.0f / 30.0f);
    device.BeginFrame(glm::vec4(0.0f));
    list.Clear();
    UiSystem::Current().Draw(list);
    device.Draw(list);
    device.Present();
    ++frame;
  }

  void ChangeEveryText() {
    for (size_t i = 0; i < texts.size(); ++i) {
      texts[i]->SetText(std::to_string((i * 37 + static_cast<size_t>(frame) * 13) % 100000));
    }
  }
};

// Per frame: what the layout pass rebuilt and how many meshes the drawer had to redo.
struct Work {
  uint64_t rebuilds = 0;
  uint64_t meshes = 0;
  int64_t frames = 0;
  void Add(UiFixture& ui, uint64_t rebuildsBefore) {
    rebuilds += ui.loop.Service<LayoutRebuilder>().rebuildCount() - rebuildsBefore;
    meshes += UiSystem::Current().lastDrawStats().meshesTransformed;
    ++frames;
  }
};

void Report(benchmark::State& state, const UiFixture& ui, const Work& work, double targetMs) {
  state.counters["elements"] = ui.elements;
  state.counters["texts"] = static_cast<double>(ui.texts.size());
  state.counters["triangles"] = static_cast<double>(ui.list.triangleCount());
  state.counters["layouts/frame"] = static_cast<double>(work.rebuilds) / work.frames;
  state.counters["meshes/frame"] = static_cast<double>(work.meshes) / work.frames;
  state.counters["target_ms"] = targetMs;
}

void BM_UiFrameUnchanged(benchmark::State& state) {
  UiFixture ui;
  Work work;
  for (auto _ : state) {
    uint64_t before = ui.loop.Service<LayoutRebuilder>().rebuildCount();
    ui.Step();
    work.Add(ui, before);
  }
  Report(state, ui, work, 2.0);
}
BENCHMARK(BM_UiFrameUnchanged)->Unit(benchmark::kMillisecond);

void BM_UiFrameEveryTextChanged(benchmark::State& state) {
  UiFixture ui;
  Work work;
  for (auto _ : state) {
    uint64_t before = ui.loop.Service<LayoutRebuilder>().rebuildCount();
    ui.ChangeEveryText();
    ui.Step();
    work.Add(ui, before);
  }
  Report(state, ui, work, 8.0);
}
BENCHMARK(BM_UiFrameEveryTextChanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
