#pragma once
// Keeps a whole reference-sized page on screen, whatever the window's shape: its canvas
// scaler matches the width on screens taller than the page and the height on wider ones,
// so the page is never cut off, only given margins. The gallery's page and the park's HUD
// sit on one.
#include "engine/ui/ui_behaviour.h"

namespace scenes {

class PageFitter : public engine::ui::UIBehaviour {
 public:
  void Update() override;
};

}  // namespace scenes
