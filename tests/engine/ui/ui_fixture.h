#pragma once
// A loop with a screen of 1080 × 1920 pixels and one canvas at scale 1, so canvas units
// are screen pixels (origin bottom left, y up), plus helpers to build elements.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_system.h"
#include "support/loop_fixture.h"

namespace ui_testing {

using engine::ui::RectTransform;

class UiFixture : public testing_support::LoopFixture {
 protected:
  void SetUp() override {
    engine::ui::Screen::SetResolution(1080, 1920);
    canvasRect = RectTransform::Create("canvas");
    canvas = canvasRect->gameObject()->AddComponent<engine::ui::Canvas>();
  }
  void TearDown() override {
    LoopFixture::TearDown();
    engine::ui::Screen::Reset();
  }

  // A child anchored at its parent's centre, `size` big, `position` from the centre.
  RectTransform* Element(const std::string& name, RectTransform* parent, glm::vec2 size,
                         glm::vec2 position = {0.0f, 0.0f}) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
  }

  template <class T>
  T* Add(RectTransform* rect) {
    return rect->gameObject()->AddComponent<T>();
  }

  engine::input::Input& input() { return loop.Service<engine::input::Input>(); }

  RectTransform* canvasRect = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

inline bool Near(glm::vec2 a, glm::vec2 b, float tolerance = 1e-3f) {
  return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec2(tolerance)));
}

}  // namespace ui_testing
