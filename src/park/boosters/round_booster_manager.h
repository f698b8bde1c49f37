#pragma once
// The round-booster offer: a round button that slides in at the screen edge, bounces and
// empties a waiting ring, offering the next booster of `boosters` in turn (0, 1, 2, 0, …; an
// offer that expires still moves the turn on). Taking it through a rewarded ad starts that
// booster, slides the button out and restarts the interval timer.
//
//   Disabled --offer (RoundBoosterTimer)--> VideoWaiting --ring empty--> Disabled
//   VideoWaiting --ad reward--> Activated --boosterDuration--> Disabled
//
// Every per-frame count runs on real time, so the speed booster's time scale 2 does not
// hurry the ring. The animations are the animator triggers "SlideIn" / "SlideOut" on
// `parent` and "StartBounce" / "StopBounce" on `pulseAnimator` (the bounce 1 s of game time
// after the offer shows). Booster 0 must be the speed booster: the tap boost asks whether it
// runs. The ad manager's round-booster reward calls OnVideoWatched.
//
// Set in the scene: `boosters`, `parent`, `pulseAnimator`, `videoWaitingProgressbar`,
// `iconImage1`, `iconImage2`, `shiningStars`, `videoWaitingDuration`; the RoundBoosterTimer
// sits on the same object.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/image.h"
#include "park/boosters/booster_base.h"
#include "park/boosters/shining_stars.h"

namespace General::RoundBooster {

class RoundBoosterManager : public engine::Component {
 public:
  enum class State : int32_t { Disabled = 0, VideoWaiting = 1, Activated = 2 };
  static constexpr float kBounceDelay = 1.0f;

  static inline RoundBoosterManager* Instance = nullptr;

  RoundBoosterManager() = default;
  RoundBoosterManager(const RoundBoosterManager&) = default;

  std::vector<engine::Ref<BoosterBase>> boosters;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::anim::Animator> pulseAnimator;
  engine::Ref<engine::ui::Image> videoWaitingProgressbar;
  engine::Ref<engine::ui::Image> iconImage1, iconImage2;
  engine::Ref<ShiningStars> shiningStars;
  State state = State::Disabled;
  float videoWaitingDuration = 30.0f;
  float boosterDuration = 30.0f;
  float timer = 0.0f;
  std::function<void()> startBoosterAction;
  std::function<void()> onWaitingVideoTimeOver;
  int32_t boostersCounter = 0;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  BoosterBase* GetBoosterByIndex(int index) const;
  void ShowBooster();
  void StartBounceAnimation();
  void Disable();
  void OnClick_WatchVideo();
  void OnVideoWatched();

 private:
  void WaitForVideo();
  void RunActivated();
  void FireOnParent(const char* trigger);
  void FirePulse(const char* trigger);
  void ShowIcons(const BoosterBase& booster);
  static void SendAppearEvent(const BoosterBase& booster);
};

}  // namespace General::RoundBooster
