#pragma once
// The one place that holds the round boosters' and the drone's tuning. One second after a
// scene other than the start-up scene (build index 0) has loaded, Setup pushes the four values
// into that scene's round-booster timer, profit booster, speed booster and drone, in that
// order; whatever of them the scene lacks is skipped.
//
// Set in the scene: the four values (the defaults below unless authored otherwise).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/core/signal.h"

namespace Config {

class ConfigHandler : public engine::Component {
 public:
  static constexpr float kSetupDelay = 1.0f;
  static constexpr int kStartupSceneIndex = 0;

  ConfigHandler() = default;
  ConfigHandler(const ConfigHandler&) = default;

  int32_t round_boosters_frequency = 40;
  int32_t profit_round_booster_duration = 30;
  int32_t speed_round_booster_duration = 30;
  bool droneX10RewardEnable = false;

  void OnEnable() override;
  void OnDisable() override;

  void OnSceneLoaded(const engine::Scene& scene);
  void Setup();

 private:
  engine::ListenerId sceneLoadedListener_ = 0;
};

}  // namespace Config
