#pragma once
// What the three round boosters share: running for `Duration` seconds of real time with a
// countdown badge. StartEffect starts it (shows `TimerIndicator`), StopEffect ends it (hides
// the badge); the subclasses add what the booster does. Each frame while it runs, the time
// left falls by the frame's real time; when it would fall below zero it is set to 0 and the
// booster stops, and in both cases the badge then reads the time left, so it shows 00:00 in
// the frame the booster stops.
//
// Set in the scene: `CircleSprite`, `IconSprite`, `Duration`, `TimerIndicator`, `TimerText`.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace General::RoundBooster {

class BoosterBase : public engine::Component {
 public:
  BoosterBase() = default;
  BoosterBase(const BoosterBase&) = default;

  engine::ui::SpritePtr CircleSprite;
  engine::ui::SpritePtr IconSprite;
  float Duration = 30.0f;
  engine::Ref<engine::GameObject> TimerIndicator;
  engine::Ref<engine::ui::Text> TimerText;
  bool isActivated = false;
  float timer = 0.0f;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void Update() override;

  virtual void StartEffect();
  virtual void StopEffect();
  bool IsActivated() const { return isActivated; }
};

}  // namespace General::RoundBooster
