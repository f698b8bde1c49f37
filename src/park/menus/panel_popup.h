#pragma once
// How the park's panels come and go: a panel pops in — shown, its "Dialog" child scaled up
// from 0.85 with a slight overshoot while the panel fades in — and pops out the other way,
// taking no touches while it goes and hidden once it has gone.
//
//   PanelPopup::Show(menuPanel.get());   // menuPanel is active from this call on
//   PanelPopup::Hide(menuPanel.get());   // inactive kHideSeconds of real time later
//
// The panel's CanvasGroup (when it has one) carries the fade; the tweens run on real time
// so a tap boost does not hurry them. A Show during a Hide, or the other way round, takes
// over from where the other left off.
#include "engine/core/game_object.h"

class PanelPopup {
 public:
  static constexpr float kShowSeconds = 0.28f;
  static constexpr float kHideSeconds = 0.16f;
  static constexpr float kStartScale = 0.85f;
  static constexpr const char* kDialogName = "Dialog";

  static void Show(engine::GameObject* panel);
  static void Hide(engine::GameObject* panel);
  // Whether the panel is up and not on its way out.
  static bool IsOpen(const engine::GameObject* panel);
};
