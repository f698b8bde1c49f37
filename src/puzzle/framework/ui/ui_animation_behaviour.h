#pragma once
// A plain UIWidget that scenes can place to reach the pulse and twist effects; its Shake
// does nothing.
#include "puzzle/framework/ui/ui_widget.h"

namespace quillon {

class UIAnimationBehaviour : public UIWidget {
 public:
  void Shake(float /*origX*/, int /*shakeAmount*/, float /*shakeForce*/,
             float /*shakeAnimDuration*/) override {}
};

}  // namespace quillon
