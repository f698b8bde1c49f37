/*
 * Sets the global time scale when the booster starts and puts it back to 1 when it stops.
 */
#include "park/boosters/speed_booster.h"

#include "engine/core/time.h"
#include "park/sim/speed_controller.h"

namespace General::RoundBooster {

void SpeedBooster::StartEffect() {
  if (isActivated) {
    timer += Duration;
    return;
  }
  BoosterBase::StartEffect();
  engine::Time::timeScale = SpeedController::kBoosterScale;
}

void SpeedBooster::StopEffect() {
  // Without this check, a stray stop would reset a time scale this booster had not set.
  if (!isActivated) {
    return;
  }
  BoosterBase::StopEffect();
  engine::Time::timeScale = 1.0f;
}

}  // namespace General::RoundBooster
