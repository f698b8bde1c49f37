#pragma once
// The park's puzzle button: its image is switched on once 20 s have passed and the park
// player's level is above 2, whichever comes later (and never off again); a press opens
// the puzzle.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class LexigridButton : public engine::Component {
 public:
  static constexpr float kWaitSeconds = 20.0f;
  static constexpr int kAboveParkLevel = 2;

  // --- Fields the scene sets ---
  engine::Ref<engine::ui::Image> image;

  // --- Runtime state ---
  float _FullScreenAdCoolTime = 0.0f;

  void FixedUpdate() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnClickLexigridButton();
};
