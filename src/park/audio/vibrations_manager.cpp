/*
 * Plays haptic patterns when the player's vibration setting allows it. VibrateMedium and
 * VibrateSuccess go through Vibrate, which reads the setting from GameManager on each call, so
 * ToggleVibration only has to flip the stored value.
 */
#include "park/audio/vibrations_manager.h"

#include "engine/core/log.h"
#include "park/core/game_manager.h"

namespace {
constexpr const char* kTag = "[VibrationsManager]";
}  // namespace

void VibrationsManager::Awake() {
  RegisterSingleInstance();
}

void VibrationsManager::VibrateMedium() {
  Vibrate(platform::HapticPattern::MediumImpact);
}

void VibrationsManager::VibrateSuccess() {
  Vibrate(platform::HapticPattern::Success);
}

void VibrationsManager::ToggleVibration() {
  if (!GameManager::Instance) {
    engine::Log::Error(kTag, "no GameManager holds the vibration setting");
    return;
  }
  PlayerData& progress = GameManager::Instance->progress;
  progress.vibrationOn = !progress.vibrationOn;
}

void VibrationsManager::Vibrate(platform::HapticPattern pattern) {
  // Without a GameManager the setting is unknown, so nothing is played.
  if (!GameManager::Instance) {
    engine::Log::Error(kTag, "no GameManager holds the vibration setting");
    return;
  }
  if (GameManager::Instance->progress.vibrationOn) {
    // A plain buzz where the pattern is unsupported would feel worse than nothing.
    platform::Haptics::PlayPreset(pattern, false);
  }
}
