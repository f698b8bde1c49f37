#pragma once
// Plays a configured sound whenever the button on its own object is clicked.
#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace quillon {

class ButtonSound : public engine::Component {
 public:
  // Set in the scene.
  std::string soundId;

  void Awake() override;
  void OnDestroy() override;

  // Plays the sound when a sound manager exists; otherwise nothing.
  void PlaySound();

 private:
  engine::ListenerId clickListener = 0;
};

}  // namespace quillon
