#pragma once
// The tap boost: a tap on `boostBtn` speeds the whole park up for 3 seconds of game time and
// tells every customer to show its speed effects. The time scale is 1.75 (1.4 from ride-speed
// level 20 on), or 3.5 while the speed round booster runs; afterwards it falls back to 1, or
// to the booster's 2. A tap during a boost starts it over.
//
// Set in the scene: `boostBtn`, `tapToSpeedUpSfx` (may be empty).
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"

class SpeedController : public engine::Component {
 public:
  static constexpr float kBoostSeconds = 3.0f;
  static constexpr float kTapScale = 1.75f;
  static constexpr float kFastParkTapScale = 1.4f;  // from ride-speed level kFastParkLevel on
  static constexpr int kFastParkLevel = 20;
  static constexpr float kBoosterTapScale = 3.5f;
  static constexpr float kBoosterScale = 2.0f;

  SpeedController() = default;
  SpeedController(const SpeedController&) = default;

  engine::Ref<engine::ui::Button> boostBtn;
  std::shared_ptr<const engine::audio::AudioClip> tapToSpeedUpSfx;
  bool boosted = false;
  float boostTimer = 0.0f;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(boostBtn); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Boost();

 private:
  static float TapTimeScale();
};
