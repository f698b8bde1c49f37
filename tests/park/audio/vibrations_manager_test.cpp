// Haptics play only while the player's vibration setting is on.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "park/game_manager/park_scene_fixture.h"
#include "platform/haptics/haptics.h"

namespace {

using platform::HapticPattern;
using platform::HapticPlay;

// The call is held as a pointer to member, so one test body can drive either pattern. `expect` is
// the full list of plays, and an empty list means silence.
struct VibrationCase {
  const char* name;
  bool vibrationOn;
  void (VibrationsManager::*call)();
  std::vector<HapticPlay> expect;
};

class VibrationsTest : public ParkSceneFixture,
                       public ::testing::WithParamInterface<VibrationCase> {};

TEST_P(VibrationsTest, PatternPlaysWithoutFallbackOnlyWhenEnabled) {
  // The flag is written straight to the saved progress, so a case does not depend on which way
  // ToggleVibration would flip it.
  game->progress.vibrationOn = GetParam().vibrationOn;
  (vibrations->*GetParam().call)();
  // Comparing the whole list catches a second play or a fallback flag of true, as well as a wrong
  // pattern.
  EXPECT_EQ(platform::Haptics::played(), GetParam().expect);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, VibrationsTest,
    ::testing::Values(VibrationCase{"MediumOn",
                                    true,
                                    &VibrationsManager::VibrateMedium,
                                    {{HapticPattern::MediumImpact, false}}},
                      VibrationCase{"MediumOff", false, &VibrationsManager::VibrateMedium, {}},
                      VibrationCase{"SuccessOn",
                                    true,
                                    &VibrationsManager::VibrateSuccess,
                                    {{HapticPattern::Success, false}}},
                      VibrationCase{"SuccessOff", false, &VibrationsManager::VibrateSuccess, {}}),
    [](const auto& info) { return std::string(info.param.name); });

using VibrationsManagerTest = ParkSceneFixture;

TEST_F(VibrationsManagerTest, ToggleVibrationSilencesTheUpgradeBuzz) {
  // Relies on the fixture starting with vibration on: the first toggle has to give false.
  vibrations->ToggleVibration();
  EXPECT_FALSE(game->progress.vibrationOn);
  game->UpgradeSpeed(true);
  EXPECT_TRUE(platform::Haptics::played().empty());
  vibrations->ToggleVibration();
  game->UpgradeSpeed(true);
  // The recorded plays are not cleared between the two upgrades, so a size of 1 also confirms that
  // the first upgrade added nothing.
  EXPECT_EQ(platform::Haptics::played().size(), 1u);
}

TEST_F(VibrationsManagerTest, EachPatternIsLogged) {
  // The capture has to exist before the call whose log line it is to hold.
  engine::Log::Capture log;
  vibrations->VibrateMedium();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Haptics]", "medium impact"));
}

TEST_F(VibrationsManagerTest, ALaterCopyRemovesItself) {
  engine::GameObject* second = engine::GameObject::Create("VibrationsManager (2)");
  engine::Ref<VibrationsManager> duplicate = second->AddComponent<VibrationsManager>();
  // The duplicate gets one frame to go. After that its Ref tests false, while Instance still
  // points to the fixture's first copy.
  StepFrames(1);
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(VibrationsManager::Instance, vibrations);
}

}  // namespace
