/*
 * Pins down the mixer's sample-level behaviour without any device. Each test starts sounds on a
 * source, pulls interleaved stereo frames through MixToBuffer, and compares them with the samples
 * of a known ramp. Pulling frames is also what moves time on, so the order and size of the mixes
 * decide where each sound has got to. Advance does the same without producing output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::Mixer;
using engine::audio::SourceId;

// Samples climb from scale to 500 times scale and then repeat, so with the default scale they run
// from 0.001 to 0.5. None is zero, which keeps a playing clip distinguishable from silence, and
// the peaks are low enough for two ramps to add without reaching the clamp.
std::shared_ptr<const AudioClip> Ramp(size_t frames, float scale = 0.001f, int rate = 48000) {
  auto clip = std::make_shared<AudioClip>();
  clip->sampleRate = rate;
  for (size_t i = 0; i < frames; ++i) {
    clip->samples.push_back(scale * static_cast<float>(i % 500 + 1));
  }
  return clip;
}

class MixerTest : public ::testing::Test {
 protected:
  std::vector<float> Mix(size_t frames) {
    // 7.0 lies outside the output range, so a sample left untouched would show up in the
    // comparisons.
    std::vector<float> samples(frames * 2, 7.0f);  // garbage the mixer must overwrite
    mixer.MixToBuffer(samples);
    return samples;
  }
  // A sum of squares is zero only when no sample is audible, and positive and negative samples
  // cannot cancel out.
  static double Energy(const std::vector<float>& samples) {
    double energy = 0.0;
    for (float s : samples) {
      energy += double(s) * s;
    }
    return energy;
  }

  // Must stay above source: members are initialised in declaration order, and the source is
  // created from this mixer.
  Mixer mixer;
  SourceId source = mixer.CreateSource();
};

TEST_F(MixerTest, AOneShotPlaysItsClipOnceOnBothChannels) {
  const auto clip = Ramp(1000);
  mixer.PlayOneShot(source, clip);
  EXPECT_TRUE(mixer.IsPlaying(source));
  const std::vector<float> out = Mix(1500);
  for (size_t i = 0; i < 1000; ++i) {
    ASSERT_FLOAT_EQ(out[i * 2], clip->samples[i]) << i;
    ASSERT_FLOAT_EQ(out[i * 2 + 1], clip->samples[i]) << i;
  }
  // Frames 1000 to 1499 of both channels, after the clip has ended.
  for (size_t i = 2000; i < 3000; ++i) {
    ASSERT_EQ(out[i], 0.0f);
  }
  EXPECT_FALSE(mixer.IsPlaying(source));
  EXPECT_EQ(Energy(Mix(100)), 0.0);
}

TEST_F(MixerTest, OverlappingOneShotsAddUp) {
  const auto a = Ramp(800, 0.0004f);
  const auto b = Ramp(600, 0.0003f);
  mixer.PlayOneShot(source, a);
  // 800 frames finish the sound before the next one starts, so each of the first two mixes holds
  // one clip alone. The peaks are 0.2 and 0.15, and their sum of 0.35 is not clamped.
  const std::vector<float> onlyA = Mix(800);
  mixer.PlayOneShot(source, b);
  const std::vector<float> onlyB = Mix(800);
  mixer.PlayOneShot(source, a);
  mixer.PlayOneShot(source, b, 1.0f);
  const std::vector<float> both = Mix(800);
  for (size_t i = 0; i < both.size(); ++i) {
    ASSERT_NEAR(both[i], onlyA[i] + onlyB[i], 1e-6f) << i;
  }
}

TEST_F(MixerTest, ALoopingClipRunsOnSeamlesslyAcrossBuffers) {
  const auto clip = Ramp(300);
  mixer.SetLoop(source, true);
  mixer.Play(source, clip);
  std::vector<float> heard;
  // The uneven blocks add up to 1717 frames, five rounds of the 300-frame clip plus 217, so the
  // wrap falls inside blocks and not at their edges.
  for (const size_t block : {128u, 77u, 512u, 1000u}) {
    const std::vector<float> out = Mix(block);
    heard.insert(heard.end(), out.begin(), out.end());
  }
  for (size_t i = 0; i < heard.size() / 2; ++i) {
    ASSERT_FLOAT_EQ(heard[i * 2], clip->samples[i % 300]) << i;
  }
  EXPECT_TRUE(mixer.IsPlaying(source));
  mixer.SetLoop(source, false);  // the clip then plays out to its end and stops
  // 83 frames of the current round are left, so 300 is more than enough to reach the end.
  Mix(300);
  EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, MuteSilencesButTimeGoesOn) {
  const auto clip = Ramp(1000);
  mixer.SetMute(source, true);
  mixer.PlayOneShot(source, clip);
  EXPECT_EQ(Energy(Mix(600)), 0.0);
  EXPECT_TRUE(mixer.IsPlaying(source));
  mixer.SetMute(source, false);  // unmuting mid-way resumes where playback has got to
  const std::vector<float> out = Mix(400);
  EXPECT_FLOAT_EQ(out[0], clip->samples[600]);
  EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, VolumesScaleEverySoundOfTheSource) {
  const auto clip = Ramp(100);
  mixer.SetVolume(source, 0.5f);
  mixer.SetMasterVolume(0.5f);
  mixer.PlayOneShot(source, clip, 0.5f);
  const std::vector<float> out = Mix(100);
  // Source, master and one-shot volumes multiply: 0.5 * 0.5 * 0.5 = 0.125. Index 20 is the left
  // channel of frame 10.
  EXPECT_FLOAT_EQ(out[20], clip->samples[10] * 0.125f);
  mixer.SetVolume(source, 3.0f);  // clamped to 1
  mixer.SetMasterVolume(1.0f);
  mixer.PlayOneShot(source, clip);
  EXPECT_FLOAT_EQ(Mix(100)[20], clip->samples[10]);
}

TEST_F(MixerTest, PlayRestartsTheSourcesOwnClipAndLeavesOneShotsAlone) {
  const auto own = Ramp(1000, 0.0001f);
  const auto shot = Ramp(1000, 0.0002f);
  mixer.PlayOneShot(source, shot);
  mixer.Play(source, own);
  Mix(500);
  mixer.Play(source, own);  // back to the start of the own clip; the one-shot is half-way
  const std::vector<float> out = Mix(1);
  EXPECT_FLOAT_EQ(out[0], own->samples[0] + shot->samples[500]);
  // Restarting replaced the own voice and did not add a third.
  EXPECT_EQ(mixer.activeVoices(), 2u);
  mixer.Stop(source);  // stops both
  EXPECT_FALSE(mixer.IsPlaying(source));
  EXPECT_EQ(Energy(Mix(10)), 0.0);
}

TEST_F(MixerTest, ADelayedPlayCountsAsPlayingWhileItWaits) {
  const auto clip = Ramp(100);
  mixer.Play(source, clip, 0.01f);  // 480 frames
  EXPECT_TRUE(mixer.IsPlaying(source));
  // The clip fills frames 480 to 579, so 600 frames cover both the wait and the whole sound.
  const std::vector<float> out = Mix(600);
  EXPECT_EQ(out[479 * 2], 0.0f);
  EXPECT_FLOAT_EQ(out[480 * 2], clip->samples[0]);
  EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, AdvanceLetsSoundsEndWithoutListening) {
  const auto clip = Ramp(4800);
  mixer.PlayOneShot(source, clip);
  mixer.Advance(4799);
  EXPECT_TRUE(mixer.IsPlaying(source));
  mixer.Advance(1);
  EXPECT_FALSE(mixer.IsPlaying(source));
  mixer.SetLoop(source, true);
  mixer.Play(source, clip);
  // 480000 frames are exactly 100 rounds of the clip, so a large jump ending on the loop point
  // must not stop it.
  mixer.Advance(48000 * 10);
  EXPECT_TRUE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, SourcesAreIndependentAndStaleIdsDoNothing) {
  const SourceId other = mixer.CreateSource();
  const auto clip = Ramp(1000);
  mixer.PlayOneShot(source, clip);
  mixer.PlayOneShot(other, clip);
  mixer.SetMute(other, true);
  // The muted source adds nothing here, yet its voice runs until the source is destroyed.
  EXPECT_FLOAT_EQ(Mix(1)[0], clip->samples[0]);
  mixer.DestroySource(other);
  EXPECT_FALSE(mixer.IsPlaying(other));
  const SourceId reused = mixer.CreateSource();  // takes the freed slot
  mixer.SetMute(other, true);                    // the old id must not reach the new source
  mixer.PlayOneShot(reused, clip);
  // The first source is at its second sample, 0.002, and the new one adds its first, 0.001. Had
  // the stale id muted the new source, the result would be 0.002 and not greater.
  EXPECT_GT(Mix(1)[0], clip->samples[1]);
  // An absent source, a null clip and a clip with no samples are each ignored without taking a
  // voice.
  mixer.PlayOneShot(engine::audio::kNoSource, clip);
  mixer.PlayOneShot(source, nullptr);
  mixer.PlayOneShot(source, std::make_shared<AudioClip>());
  EXPECT_EQ(mixer.activeVoices(), 2u);
}

// Together with the music, six more sounds are requested than there are voices. Nothing is mixed
// in between, so none can end and each extra one has to displace an earlier one-shot.
TEST_F(MixerTest, WhenEveryVoiceIsBusyTheOldestOneShotMakesRoom) {
  const auto clip = Ramp(10000);
  const SourceId music = mixer.CreateSource();
  mixer.Play(music, clip);  // the oldest sound, but not a one-shot
  for (size_t i = 0; i < Mixer::kMaxVoices + 5; ++i) {
    mixer.PlayOneShot(source, clip);
  }
  EXPECT_EQ(mixer.activeVoices(), Mixer::kMaxVoices);
  EXPECT_TRUE(mixer.IsPlaying(music));
}

TEST_F(MixerTest, StereoAndOtherRatesPlayCorrectly) {
  auto stereo = std::make_shared<AudioClip>();
  stereo->channels = 2;
  stereo->samples = {0.1f, -0.1f, 0.2f, -0.2f};
  mixer.PlayOneShot(source, stereo);
  const std::vector<float> out = Mix(3);
  // The third frame is past the two-frame clip and must be silent. Stereo samples go to their own
  // channels unmixed.
  EXPECT_EQ(out, (std::vector<float>{0.1f, -0.1f, 0.2f, -0.2f, 0.0f, 0.0f}));

  const auto half = Ramp(100, 0.001f, 24000);  // half the rate: twice as long, interpolated
  mixer.PlayOneShot(source, half);
  const std::vector<float> slow = Mix(200);
  // Output frame n reads the clip at n / 2: frame 2 lands on sample 1, while frame 3 lands at 1.5
  // and gives the average of 0.002 and 0.003. The 100 samples therefore last 200 frames.
  EXPECT_FLOAT_EQ(slow[2 * 2], half->samples[1]);
  EXPECT_FLOAT_EQ(slow[3 * 2], (half->samples[1] + half->samples[2]) * 0.5f);
  EXPECT_FALSE(mixer.IsPlaying(source));
}

TEST_F(MixerTest, TheSumIsClampedToFullScale) {
  auto loud = std::make_shared<AudioClip>();
  loud->samples.assign(10, 0.8f);
  mixer.PlayOneShot(source, loud);
  mixer.PlayOneShot(source, loud);
  // 0.8 + 0.8 would be 1.6.
  EXPECT_EQ(Mix(1)[0], 1.0f);
}

}  // namespace
