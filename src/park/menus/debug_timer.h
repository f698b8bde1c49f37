#pragma once
// A development stopwatch: counts scaled game time and shows it as minutes and seconds;
// the clear button starts it again from zero.
#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/text.h"
#include "park/menus/menu_wiring.h"

class DebugTimer : public engine::Component {
 public:
  static constexpr const char* kFormat = "#00:00";

  // Set in the scene.
  engine::Ref<engine::ui::Text> timerTxt;
  engine::Ref<engine::ui::Button> clearBtn;

  // Runtime state.
  float timerSeconds = 0.0f;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(timerTxt, clearBtn); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ClearTimer();
};
