#pragma once
// Keeps a full-size element inside the device's safe area: at start its top edge moves
// down by the safe area's top margin and its bottom edge up by the bottom margin, in the
// canvas's units.
#include "puzzle/framework/ui/ui_widget.h"

namespace quillon {

class AdjustRectForSafeArea : public UIWidget {
 public:
  // Set in the scene; kept for layouts that leave room for a banner, read by nothing yet.
  bool adjustForBannerAd = false;

  void Start() override;
  void AdjustScreen();
};

}  // namespace quillon
