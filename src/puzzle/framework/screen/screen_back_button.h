#pragma once
// An on-screen back button: it goes back through the screen manager's stack, and fades in
// when the player leaves the home screen and out when they return. It stays clickable
// while transparent; only its alpha changes.
#include "engine/core/signal.h"
#include "engine/ui/button.h"
#include "puzzle/framework/ui/ui_animation.h"

namespace quillon {

class ScreenBackButton : public engine::Component {
 public:
  // Set in the scene.
  float fadeDuration = 0.5f;

  void Start() override;
  void OnDestroy() override;

  void OnButtonClicked();
  void OnSwitchingScreens(const std::string& from, const std::string& to);
  void PlayAnimation(UIAnimation* anim);

 private:
  engine::ListenerId clickListener = 0;
  engine::ListenerId switchListener = 0;
};

}  // namespace quillon
