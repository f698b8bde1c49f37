#pragma once
// A small park built the way the scene builder builds "GameScene": the long-lived managers
// sit on inactive objects while their fields are filled, then come alive with the event bus
// first. The tuning is small and hand-made so every price can be worked out by hand:
//   speed rows 1..4 cost 100, 200, 300, 400; ticket rows 1..3 cost 50, 150, 250;
//   slides rows 1..3 cost 500, 1000, 1500; castle prices initial + L × F(L) × increment
//   with lobby 20/7, queue 10/5, frequency 30/3 and a cap of 12 each; ornament "palm" rows
//   0..2 cost 40, 80, 120 and "buoy" rows 0..1 cost 60, 90; location points to leave
//   location level L are 2 + L.
// Location 0 has multiplier 1, location 1 multiplier 3 (not unlocked at start).
#include <memory>

#include "engine/audio/audio_source.h"
#include "park/analytics/analytics_manager.h"
#include "park/audio/audio_manager.h"
#include "park/audio/vibrations_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/game_manager/event_recorder.h"
#include "support/env_override.h"
#include "support/loop_fixture.h"
#include "support/temp_dir.h"

class ParkSceneFixture : public testing_support::LoopFixture {
 protected:
  static constexpr const char* kTestKeyA = "TestDevKeyA1234567890Q";
  static constexpr const char* kTestKeyB = "TESTAPIKEYB0123456789ABCDEFGHIJK";

  void SetUp() override;
  void TearDown() override;
  // Runs after the managers are active and before their first frame (their Start).
  virtual void BeforeStart() {}

  static LocationSettings SmallLocation(int32_t number, int32_t multiplier);
  static GlobalSettings SmallGlobal();

  LocationData& location() { return game->CurrentLocation(); }
  // Unlocks location 1 (multiplier 3) and makes it current; clears the events so far.
  void GoToLocationOne();

  testing_support::TempDir dataDir;
  testing_support::EnvOverride keyA{AnalyticsManager::kAttributionAKeyVariable, kTestKeyA};
  testing_support::EnvOverride keyB{AnalyticsManager::kAttributionBKeyVariable, kTestKeyB};
  std::shared_ptr<engine::audio::AudioClip> upgradeClip;

  EventManager* events = nullptr;
  GameManager* game = nullptr;
  AudioManager* audio = nullptr;
  engine::audio::AudioSource* sfxSource = nullptr;
  VibrationsManager* vibrations = nullptr;
  AnalyticsManager* analytics = nullptr;
  EventRecorder* recorder = nullptr;
};
