#pragma once
// The game screen's "free coins" button: hidden for a minute of cool-down, then shown while a
// rewarded video is ready and the player has completed 11 levels; watching the video pays
// `coinsToReward` coins (shown in the "reward_ad_granted" popup) and restarts the cool-down.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"

namespace Lexigrid {

class RewardAdButton : public engine::Component {
 public:
  static constexpr float kCoolDownSeconds = 60.0f;
  static constexpr int kLevelsBeforeShown = 11;

  // --- Fields the scene sets ---
  int coinsToReward = 20;
  engine::Ref<engine::GameObject> emptyRootObj;

  // --- Runtime state ---
  float _FullScreenAdCoolTime = 0.0f;
  bool _FullScreenAdPlaying = true;

  void Awake() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void OnClick();
  void OnRewardAdLoaded();
  void OnRewardAdClosed();
  void OnRewardAdGranted();

 private:
  engine::ListenerId clickListener = 0;
};

}  // namespace Lexigrid
