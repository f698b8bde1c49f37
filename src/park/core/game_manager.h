#pragma once
// The park's single source of truth: the progress record, the tuning, and the only code
// that changes coins, levels, experience and the current location. Every change is
// announced on the event bus.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "park/core/global_settings.h"
#include "park/core/location_settings.h"
#include "park/core/player_data.h"
#include "park/core/single_instance.h"

class GameManager : public SingleInstance<GameManager> {
 public:
  static constexpr const char* PLAY_LEVEL_KEY = "USER_LEVEL_KEY";
  static constexpr const char* PLAY_EXP_KEY = "USER_EXP_KEY";

  static inline int32_t currentPlayLv = 0;
  static inline float currentPlayExp = 0.0f;

  // Set in the scene.
  GlobalSettings globalSettings;
  std::vector<LocationSettings> locationSettings;
  std::shared_ptr<const engine::audio::AudioClip> upgradeSfx;  // every successful upgrade

  // Between saves at pause and quit, progress is also saved this often (seconds of real time,
  // the loop's unscaled clock) and whenever the window loses focus, so a crash, a power cut
  // or a killed window loses at most this much play.
  static constexpr double kAutosaveSeconds = 30.0;

  int32_t passiveIncome = 0;
  std::chrono::duration<double> timePassed{0.0};
  PlayerData progress;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void LoadProgress();
  void SaveProgress();
  void ClearData();

  static int32_t CurrentPlayLv() { return currentPlayLv; }
  static float CurrentPlayExp() { return currentPlayExp; }
  int32_t level() const { return currentPlayLv; }
  int32_t currentLocationNumber() const { return progress.currentLocation; }
  uint64_t softCurrency() const;

  const LocationSettings& GetCurrentLocationSettings() const;
  const LocationSettings& GetCertainLocationSettings(int32_t number) const;
  const GlobalSettings& GetGlobalSettings() const { return globalSettings; }
  LocationData& CurrentLocation();
  const LocationData& CurrentLocation() const;

  int32_t GetOrnamentLevel(const std::string& ornamentName) const;
  float GetSpeedUpParam() const;
  static int32_t GetLevelUpExpNeed();
  // The experience AddProgress asks for to leave the current player level: the table's
  // entry for it, and past the table its last entry. (GetLevelUpExpNeed reports 1000 there,
  // which a bar must not divide by.)
  static float GetAppliedLevelUpExpNeed();

  void AddSoftCurrency(int32_t amount, int32_t locationNumber);
  void AddSoftCurrency(uint64_t amount, int32_t locationNumber);
  void AddProgress(float amount);
  void SwitchLocation(int32_t nextLocation);
  void UnlockLocation(int32_t number);

  // Purchases on the current location (game_manager_upgrades.cpp). A refused one changes
  // nothing and raises nothing; bIgnorePrice grants the level free (after a rewarded ad),
  // skipping both the price and the cap.
  void UpgradeSpeed(bool bIgnorePrice);
  void UpgradeTicket(bool bIgnorePrice);
  void UpgradeSlides(bool bIgnorePrice);
  void UpgradeLobbyCapacity(bool bIgnorePrice);
  void UpgradeQueueCapacity(bool bIgnorePrice);
  void UpgradeQueueFrequency(bool bIgnorePrice);
  void UpgradeOrnament(const std::string& ornamentName, bool bIgnorePrice);

 private:
  LocationData* LocationAt(int32_t number);
  void AdvanceLocationLevel(int32_t number);
  void ShowALocationTheContentHas();

  // Runtime state.
  double lastSaveRealtime_ = 0.0;  // Time::realtimeSinceStartup at the last save (or start)
};
