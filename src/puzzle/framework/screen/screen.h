#pragma once
// One full-size screen of the puzzle, switched by the ScreenManager. Showing and hiding
// follow the screen's TransitionInfo: at once, or a fade of its canvas group, or a swipe
// across its own width (in from the right going forward, from the left going back).
// Hidden means transparent, not interactable and letting pointer input through; a hiding
// animation makes the screen hidden when it ends.
#include <string>

#include "puzzle/framework/screen/adjust_rect_for_safe_area.h"
#include "puzzle/framework/screen/transition_info.h"

namespace quillon {

class Screen : public AdjustRectForSafeArea {
 public:
  // Set in the scene.
  std::string id;
  TransitionInfo showTransition;
  TransitionInfo hideTransition;

  const std::string& Id() const { return id; }

  virtual void Initialize() {}
  virtual void Show(bool back, bool immediate);
  virtual void Hide(bool back, bool immediate);

  void SetVisibility(bool visible);

 private:
  void Transition(TransitionInfo& transition, bool back, bool immediate, bool show);
  UIAnimation* MakeAnimation(const TransitionInfo& transition, bool back, bool show,
                             float duration);
};

}  // namespace quillon
