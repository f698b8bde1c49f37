/*
 * Listens for loaded scenes while enabled and, after a delay, copies its tuning into the
 * components found there. Targets are looked up by type on each run of Setup, so no reference to a
 * scene object is kept between loads.
 */
#include "park/boosters/config_handler.h"

#include "engine/core/scene_manager.h"
#include "park/boosters/drone.h"
#include "park/boosters/profit_booster.h"
#include "park/boosters/round_booster_timer.h"
#include "park/boosters/speed_booster.h"

namespace Config {

using General::RoundBooster::ProfitBooster;
using General::RoundBooster::RoundBoosterTimer;
using General::RoundBooster::SpeedBooster;

void ConfigHandler::OnEnable() {
  sceneLoadedListener_ = engine::SceneManager::Current().sceneLoaded.AddListener(
      [this](const engine::Scene& scene) { OnSceneLoaded(scene); });
}

void ConfigHandler::OnDisable() {
  // The id stored by OnEnable names the listener to remove, so the two calls must stay paired.
  engine::SceneManager::Current().sceneLoaded.RemoveListener(sceneLoadedListener_);
}

void ConfigHandler::OnSceneLoaded(const engine::Scene& scene) {
  if (scene.buildIndex() != kStartupSceneIndex) {
    Invoke("Setup", kSetupDelay, [this] { Setup(); });
  }
}

void ConfigHandler::Setup() {
  const engine::SceneManager& scenes = engine::SceneManager::Current();
  if (auto* timer = scenes.FindObjectOfType<RoundBoosterTimer>(true)) {
    timer->SetFrequency(round_boosters_frequency);
  }
  if (auto* profit = scenes.FindObjectOfType<ProfitBooster>(true)) {
    // Duration is read when an effect starts, so a booster already counting keeps its time left;
    // taking the profit booster again adds the new value.
    profit->Duration = static_cast<float>(profit_round_booster_duration);
  }
  if (auto* speed = scenes.FindObjectOfType<SpeedBooster>(true)) {
    speed->Duration = static_cast<float>(speed_round_booster_duration);
  }
  if (auto* drone = scenes.FindObjectOfType<Drone>(true)) {
    drone->SetDroneX10Reward(droneX10RewardEnable);
  }
}

}  // namespace Config
