#pragma once
// The park's managers and ad services of AdsFixture with the boosters laid out as
// "GameScene" has them, on plain objects: the ten-minute button with its badge, the
// round-booster offer (speed, profit and bus boosters in that order, the timer, the stars,
// the two animators) and the drone with a home point and two waypoints. The player starts at
// `startLevel`, set by a test before SetUp.
#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "park/ads/ads_fixture.h"
#include "park/boosters/boost_buttons.h"
#include "park/boosters/customers_bus_booster.h"
#include "park/boosters/drone.h"
#include "park/boosters/profit_booster.h"
#include "park/boosters/round_booster_manager.h"
#include "park/boosters/round_booster_timer.h"
#include "park/boosters/speed_booster.h"

class BoostersFixture : public AdsFixture {
 protected:
  void BeforeStart() override;
  void TearDown() override;

  // A trigger's name once it has been fired on `animator`, and whether it is still set.
  static bool TriggerSet(const engine::anim::Animator& animator, const char* trigger) {
    return animator.GetBool(trigger);
  }

  int32_t startLevel = 6;

  BoostButtons* boostButtons = nullptr;
  General::RoundBooster::RoundBoosterManager* manager = nullptr;
  General::RoundBooster::RoundBoosterTimer* roundTimer = nullptr;
  General::RoundBooster::SpeedBooster* speed = nullptr;
  General::RoundBooster::ProfitBooster* profit = nullptr;
  General::RoundBooster::CustomersBusBooster* bus = nullptr;
  engine::anim::Animator* slideAnimator = nullptr;
  engine::anim::Animator* pulse = nullptr;
  engine::ui::Image* ring = nullptr;
  Drone* drone = nullptr;

 private:
  void AddBoostButtons();
  void AddRoundBoosters();
  void AddDrone();
};

// An animator with the given triggers and one still state, enough to hold them.
std::shared_ptr<const engine::anim::AnimatorController> TriggerController(
    std::initializer_list<const char*> triggers);
