/*
 * Starts the shared countdown and raises the arrival event once per run, because isActivated
 * blocks a second start.
 */
#include "park/boosters/customers_bus_booster.h"

#include "park/core/event_manager.h"

namespace General::RoundBooster {

void CustomersBusBooster::StartEffect() {
  if (isActivated) {
    return;
  }
  BoosterBase::StartEffect();
  EventManager::TriggerEvent(EventKind::CUSTOMER_BUS_ARRIVED);
}

void CustomersBusBooster::StopEffect() {
  if (!isActivated) {
    return;
  }
  BoosterBase::StopEffect();
}

}  // namespace General::RoundBooster
