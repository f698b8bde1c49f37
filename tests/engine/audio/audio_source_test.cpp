// AudioSource over the loop's mixer, with no device: playback moves on by frame time.
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::audio::AudioClip;
using engine::audio::AudioSource;
using engine::audio::AudioSystem;

// The level is constant, so a peak reads the same wherever playback has got to. The length follows
// the clip's own sample rate.
std::shared_ptr<const AudioClip> Tone(float seconds, float level = 0.5f) {
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), level);
  return clip;
}

// Runs AudioSource components inside a stepped game loop and looks at the results through the
// mixer of the current AudioSystem.
class AudioSourceTest : public testing_support::LoopFixture {
 protected:
  engine::audio::Mixer& mixer() { return AudioSystem::Current().mixer(); }

  // The object is switched off while the component is added and filled in. Activating it last
  // means the clip and playOnAwake are in place when the source wakes; otherwise play-on-awake
  // would act on the defaults.
  AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, bool playOnAwake = false) {
    GameObject* object = GameObject::Create("Speaker");
    object->SetActive(false);
    AudioSource* source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->playOnAwake = playOnAwake;
    object->SetActive(true);
    return source;
  }

  // The loudest sample of the next few frames of mixed output.
  float Peak() {
    // 512 interleaved values are 256 stereo frames. Mixing also moves playback on by that much,
    // about 5 ms at 48 kHz.
    std::vector<float> samples(512);
    mixer().MixToBuffer(samples);
    float peak = 0.0f;
    for (float s : samples) {
      peak = std::max(peak, std::abs(s));
    }
    return peak;
  }
};

TEST_F(AudioSourceTest, PlayingEndsWhenTheClipWouldHaveBeenHeardToEnd) {
  AudioSource* source = MakeSource(Tone(1.0f));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  StepFrames(29);  // 0.967 s
  EXPECT_TRUE(source->isPlaying());
  StepFrames(2);  // 1.033 s
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
  AudioSource* source = MakeSource(Tone(0.25f));
  source->SetLoop(true);
  source->Play();
  // Two seconds is eight times the clip's length, so only looping can keep it going.
  StepSeconds(2.0);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndSurviveARestartOfTheOwnClip) {
  AudioSource* source = MakeSource(Tone(1.0f));
  source->Play();
  source->PlayOneShot(Tone(1.0f));
  source->PlayOneShot(Tone(1.0f));
  // One voice for the source's own clip and one for each one-shot. The second Play replaces the
  // own voice, so the count stays at 3 instead of rising to 4.
  EXPECT_EQ(mixer().activeVoices(), 3u);
  source->Play();
  EXPECT_EQ(mixer().activeVoices(), 3u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabled) {
  AudioSource* eager = MakeSource(Tone(1.0f), true);
  AudioSource* quiet = MakeSource(Tone(1.0f), false);
  EXPECT_TRUE(eager->isPlaying());
  EXPECT_FALSE(quiet->isPlaying());
}

// Play-on-awake applies at each activation, not just the first.
TEST_F(AudioSourceTest, DisablingStopsAndEnablingReplaysOnAwake) {
  AudioSource* source = MakeSource(Tone(1.0f), true);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceRefusesToPlay) {
  AudioSource* source = MakeSource(Tone(1.0f));
  source->SetEnabled(false);
  // Capturing starts after the source is disabled, so the warning must come from the play calls.
  engine::Log::Capture log;
  source->Play();
  source->PlayOneShot(Tone(1.0f));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[AudioSource]", "Play"));
}

TEST_F(AudioSourceTest, MuteSilencesWithoutStoppingAndVolumeScales) {
  AudioSource* source = MakeSource(Tone(2.0f));
  source->SetLoop(true);
  source->Play();
  // The full level is measured first and the later peaks are compared with it, so the test does
  // not depend on the mixer's absolute gain. If full were 0.5, half volume should read 0.25. The
  // four Peak calls use up only about 21 ms of the looping clip.
  const float full = Peak();
  ASSERT_GT(full, 0.0f);
  source->SetVolume(0.5f);
  EXPECT_NEAR(Peak(), full * 0.5f, 1e-4f);
  source->SetMute(true);
  EXPECT_EQ(Peak(), 0.0f);
  EXPECT_TRUE(source->isPlaying());
  source->SetMute(false);
  EXPECT_NEAR(Peak(), full * 0.5f, 1e-4f);
}

// Before activation the component has no mixer source, so mute and loop must be remembered and
// handed over once one is created. Playback starts here without playOnAwake being set, so its
// default is on.
TEST_F(AudioSourceTest, SettingsMadeBeforeAwakeApplyToTheNewSource) {
  GameObject* object = GameObject::Create("Speaker");
  object->SetActive(false);
  AudioSource* source = object->AddComponent<AudioSource>();
  source->clip = Tone(1.0f);
  source->SetMute(true);
  source->SetLoop(true);
  EXPECT_EQ(source->sourceId(), engine::audio::kNoSource);
  object->SetActive(true);
  EXPECT_NE(source->sourceId(), engine::audio::kNoSource);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Peak(), 0.0f);
  // Twice the clip's length: still playing means the loop setting arrived too.
  StepSeconds(2.0);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceSilencesIt) {
  AudioSource* source = MakeSource(Tone(5.0f), true);
  source->PlayOneShot(Tone(5.0f));
  engine::Destroy(source->gameObject());
  // Destruction is checked after one frame has run. With 5 s clips, the voices cannot have ended
  // by themselves in that time.
  StepFrames(1);
  EXPECT_EQ(mixer().activeVoices(), 0u);
  EXPECT_EQ(Peak(), 0.0f);
}

TEST_F(AudioSourceTest, AnInstantiatedCopyHasASourceOfItsOwn) {
  AudioSource* original = MakeSource(Tone(5.0f), true);
  original->SetVolume(0.25f);
  original->SetLoop(true);
  AudioSource* copy = engine::Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->sourceId(), original->sourceId());
  // The clip itself is shared by pointer; only the mixer source has to be separate. If both
  // components used one id, destroying the original would silence the copy as well.
  EXPECT_EQ(copy->clip, original->clip);
  EXPECT_EQ(copy->volume(), 0.25f);
  EXPECT_TRUE(copy->loop());
  EXPECT_TRUE(copy->isPlaying());
  // The Ref is taken while the original is alive, because the raw pointer must not be used once
  // the object is destroyed. It then tests false.
  engine::Ref<AudioSource> gone = original;
  engine::Destroy(original->gameObject());
  StepFrames(1);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(copy->isPlaying());
  EXPECT_EQ(mixer().activeVoices(), 1u);
}

TEST_F(AudioSourceTest, VolumeIsClampedToTheMixerRange) {
  AudioSource* source = MakeSource(Tone(1.0f));
  source->SetVolume(3.0f);
  EXPECT_EQ(source->volume(), 1.0f);
  source->SetVolume(-1.0f);
  EXPECT_EQ(source->volume(), 0.0f);
}

}  // namespace
