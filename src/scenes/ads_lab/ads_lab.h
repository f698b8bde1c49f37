#pragma once
// A development aid, not part of the game: a panel over the park whose buttons ask the ad
// manager for each kind of ad, so every ad can be watched, scripted and dumped before the
// park's own screens ask for them. Its status line counts what came back.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/templates/template_view.h"
#include "engine/ui/text.h"

namespace scenes {

class AdsLab : public engine::Component {
 public:
  // --- Fields the scene sets ---
  engine::ui::TemplateView panel;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Listen(const char* button, void (AdsLab::*action)());
  void WatchRewarded();
  void WatchLevelUpReward();
  void ShowInterstitial();
  void ToggleBanner();
  void ToggleMRec();
  void ShowStatus();

  // --- Runtime state ---
  int rewards_ = 0;
  int tripledLevelUps_ = 0;
  int closes_ = 0;
  bool bannerOn_ = false;
  bool mrecOn_ = false;
  std::string shown_;
};

}  // namespace scenes
