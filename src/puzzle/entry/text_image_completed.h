#pragma once
// A decoration: whenever enabled, its image shows one of the first four `pictures`, chosen
// at random, at the picture's own size.
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

class TextImageCompleted : public engine::Component {
 public:
  static constexpr int kPicturesUsed = 4;

  // Set in the scene: at least four.
  std::vector<engine::ui::SpritePtr> pictures;

  void OnEnable() override;
};
