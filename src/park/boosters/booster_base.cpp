/*
 * Runs one booster's countdown: StartEffect fills the timer, and Update drains it and calls
 * StopEffect when it runs out.
 */
#include "park/boosters/booster_base.h"

#include "engine/core/time.h"
#include "park/core/utilities.h"

namespace General::RoundBooster {

void BoosterBase::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(TimerIndicator, TimerText);
}

void BoosterBase::StartEffect() {
  isActivated = true;
  timer = Duration;
  if (TimerIndicator) {
    TimerIndicator->SetActive(true);
  }
}

void BoosterBase::StopEffect() {
  isActivated = false;
  if (TimerIndicator) {
    TimerIndicator->SetActive(false);
  }
}

void BoosterBase::Update() {
  if (!isActivated) {
    return;
  }
  timer -= engine::Time::unscaledDeltaTime;
  if (timer < 0.0f) {
    timer = 0.0f;
    // The call is virtual, so a booster that runs out also goes through its subclass's ending,
    // such as raising an end event.
    StopEffect();
  }
  if (TimerText) {
    TimerText->SetText(Utilities::FloatToTime(timer, "#00:00"));
  }
}

}  // namespace General::RoundBooster
