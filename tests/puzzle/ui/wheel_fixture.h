#pragma once
// A letter wheel of 400 × 400 units at the centre of the test canvas (so a wheel-local
// point p is the screen point (540, 960) + p), with a hand-built letter tile template and
// its selection line, initialised and ready for Setup.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "puzzle/ui/letter_ui.h"
#include "puzzle/ui/letter_wheel.h"
#include "puzzle/ui/ui_line.h"

namespace lexigrid_testing {

class WheelFixture : public ui_testing::UiFixture {
 protected:
  static constexpr glm::vec2 kCentre{540.0f, 960.0f};
  static constexpr glm::vec4 kPackColor{0.2f, 0.6f, 0.9f, 1.0f};

  void SetUp() override {
    UiFixture::SetUp();
    wheelRect = Element("wheel", canvasRect, {400.0f, 400.0f});
    Add<engine::ui::Image>(wheelRect);  // takes the press
    line = Add<Lexigrid::UILine>(Element("uiLine", wheelRect, {400.0f, 400.0f}));
    wheel = Add<Lexigrid::LetterWheel>(wheelRect);
    wheel->uiLine = line;
    wheel->letterUITemplate = MakeTileTemplate();
    wheel->selectThreshold = 50.0f;
    wheel->Initialize();
  }

  Lexigrid::LetterUI* MakeTileTemplate() {
    ui_testing::RectTransform* tile = Element("tile", wheelRect, {100.0f, 100.0f});
    auto* letterUI = Add<Lexigrid::LetterUI>(tile);
    letterUI->selectedIndicator =
        Add<engine::ui::Image>(Element("selectedIndicator", tile, {100.0f, 100.0f}));
    auto* text = Add<engine::ui::Text>(Element("letterText", tile, {100.0f, 100.0f}));
    text->raycastTarget = false;
    letterUI->letterText = text;
    tile->gameObject()->SetActive(false);
    return letterUI;
  }

  glm::vec2 TilePosition(size_t index) const { return wheel->letterUIs[index]->Position(); }
  glm::vec2 Screen(glm::vec2 local) const { return kCentre + local; }

  ui_testing::RectTransform* wheelRect = nullptr;
  Lexigrid::UILine* line = nullptr;
  Lexigrid::LetterWheel* wheel = nullptr;
};

}  // namespace lexigrid_testing
