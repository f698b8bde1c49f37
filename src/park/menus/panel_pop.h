#pragma once
// Shows and hides a panel the way the park's panels move: the panel fades in while its
// "Window" child grows from a little under its size with a slight overshoot, and leaves by
// fading and shrinking back before it is deactivated. Both run on unscaled time, so a speed
// boost does not rush them. A panel without a canvas group or a "Window" child simply
// appears and disappears.
//
//   PanelPop::Show(menuPanel.get());
//   PanelPop::Hide(menuPanel.get());   // inactive some 0.15 s later, untouchable at once
//
// `IsShown` is what the player sees: true from Show until the next Hide.
#include "engine/core/game_object.h"

class PanelPop {
 public:
  static constexpr float kShowSeconds = 0.22f;
  static constexpr float kHideSeconds = 0.15f;
  // The window's scale where the show starts and the hide ends.
  static constexpr float kSmallScale = 0.86f;

  static void Show(engine::GameObject* panel);
  static void Hide(engine::GameObject* panel);
  static bool IsShown(const engine::GameObject* panel);
};
