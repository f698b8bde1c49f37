#pragma once
// Haptic feedback of the park, given only while the player's vibration setting
// (PlayerData.vibrationOn) is on.
#include "park/core/single_instance.h"
#include "platform/haptics/haptics.h"

class VibrationsManager : public SingleInstance<VibrationsManager> {
 public:
  void Awake() override;

  void VibrateMedium();
  void VibrateSuccess();
  void ToggleVibration();

 private:
  void Vibrate(platform::HapticPattern pattern);
};
