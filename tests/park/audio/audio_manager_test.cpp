// The park's effects source follows the player's sound setting from the first frame on.
#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "park/game_manager/park_scene_fixture.h"

namespace {

// Runs with the sound setting on and off. It is set before the managers start, so the mute seen in
// the test comes from start-up and not from a toggle.
class AudioManagerStartTest : public ParkSceneFixture, public ::testing::WithParamInterface<bool> {
 protected:
  void BeforeStart() override { game->progress.sfxOn = GetParam(); }
};

TEST_P(AudioManagerStartTest, EffectsSourceIsMutedExactlyWhenSoundIsOff) {
  EXPECT_EQ(sfxSource->mute(), !GetParam());
}

INSTANTIATE_TEST_SUITE_P(SfxOn, AudioManagerStartTest, ::testing::Bool());

using AudioManagerTest = ParkSceneFixture;

// Checks both directions, as the saved setting and the source's mute must not drift apart.
TEST_F(AudioManagerTest, ToggleSfxFlipsTheSettingAndTheMuteTogether) {
  ASSERT_TRUE(game->progress.sfxOn);
  ASSERT_FALSE(sfxSource->mute());
  audio->ToggleSfx();
  EXPECT_FALSE(game->progress.sfxOn);
  EXPECT_TRUE(sfxSource->mute());
  audio->ToggleSfx();
  EXPECT_TRUE(game->progress.sfxOn);
  EXPECT_FALSE(sfxSource->mute());
}

TEST_F(AudioManagerTest, PlaySfxOverlapsAndEndsWithTheClip) {
  engine::audio::Mixer& mixer = engine::audio::AudioSystem::Current().mixer();
  audio->PlaySfx(upgradeClip);
  // Three frames leave the half-second clip still playing, so the second call has to add a voice
  // instead of cutting off the first.
  StepFrames(3);
  audio->PlaySfx(upgradeClip);
  EXPECT_EQ(mixer.activeVoices(), 2u);
  EXPECT_TRUE(sfxSource->isPlaying());
  StepSeconds(0.6);  // the clip lasts half a second
  EXPECT_FALSE(sfxSource->isPlaying());
}

TEST_F(AudioManagerTest, MutedEffectsStillPlayButAreNotHeard) {
  audio->ToggleSfx();
  audio->PlaySfx(upgradeClip);
  EXPECT_TRUE(sfxSource->isPlaying());
  // Filled with ones so that the zeros expected below must have been written by the mixer.
  std::vector<float> heard(256, 1.0f);
  engine::audio::AudioSystem::Current().mixer().MixToBuffer(heard);
  EXPECT_EQ(heard, std::vector<float>(256, 0.0f));
}

TEST_F(AudioManagerTest, ALaterCopyRemovesItselfAndTheFirstSurvivesSceneLoads) {
  // The other scene is empty, so the managers found after the load can only have survived it.
  loop.scenes().Register("Other", [](engine::Scene&) {});
  engine::GameObject* second = engine::GameObject::Create("AudioManager (2)");
  engine::Ref<AudioManager> duplicate = second->AddComponent<AudioManager>();
  ASSERT_TRUE(loop.scenes().LoadScene("Other"));
  StepFrames(2);
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(AudioManager::Instance, audio);
  EXPECT_EQ(VibrationsManager::Instance, vibrations);
  EXPECT_EQ(AnalyticsManager::Instance, analytics);
  // The first manager lives in the persistent scene, which a scene load leaves alone.
  EXPECT_EQ(audio->gameObject()->scene(), &loop.scenes().persistentScene());
}

}  // namespace
