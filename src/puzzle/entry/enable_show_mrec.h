#pragma once
// Shows the medium-rectangle advertisement while its object is enabled, once the park
// player's level is above 4; hides it when disabled.
#include "engine/core/component.h"

class EnableShowMREC : public engine::Component {
 public:
  static constexpr int kAboveParkLevel = 4;

  void OnEnable() override;
  void OnDisable() override;
};
