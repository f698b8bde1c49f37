/*
 * Announces the doubling and its end once per run, because isActivated guards both methods.
 */
#include "park/boosters/profit_booster.h"

#include "park/core/event_manager.h"

namespace General::RoundBooster {

void ProfitBooster::StartEffect() {
  if (isActivated) {
    // With 12 s left and a Duration of 30 the timer becomes 42. A second start event would double
    // the factor twice against a single halving.
    timer += Duration;
    return;
  }
  BoosterBase::StartEffect();
  EventManager::TriggerEvent(EventKind::PROFIT_DOUBLED_30SECS);
}

void ProfitBooster::StopEffect() {
  if (!isActivated) {
    return;
  }
  BoosterBase::StopEffect();
  EventManager::TriggerEvent(EventKind::PROFIT_DOUBLED_30SECS_ENDED);
}

}  // namespace General::RoundBooster
