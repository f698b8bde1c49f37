/*
 * Checks how the game picks a place to send sound and what it does without one. OpenAudioOutput is
 * driven three ways: told not to use a device, given a driver that cannot exist, and given SDL's
 * dummy driver. The null output is also fed frame times by hand to show that sounds on its mixer
 * still end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/audio/null_audio_output.h"
#include "engine/core/log.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::audio::AudioClip;
using engine::audio::Mixer;
using engine::audio::OpenAudioOutput;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name)) {
      old_ = old;
      hadOld_ = true;
    }
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (hadOld_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      // A variable that was absent is removed again, since an empty value is not the same as none.
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

std::shared_ptr<const AudioClip> Silence(float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(static_cast<size_t>(seconds * 48000), 0.0f);
  return clip;
}

TEST(AudioOutputTest, TheNullOutputLetsSoundsEndOnTime) {
  Mixer mixer;
  engine::audio::NullAudioOutput output(mixer);
  const auto source = mixer.CreateSource();
  mixer.PlayOneShot(source, Silence(0.1f));
  // Three frames of a thirtieth of a second: 0.1 s, fractions of a sample carried over.
  output.Update(1.0f / 30.0f);
  // Two frames make 3200 of the 4800 samples. The third adds 1e-4 s, about 5 samples, so rounding
  // cannot leave the sound unfinished.
  output.Update(1.0f / 30.0f);
  EXPECT_TRUE(mixer.IsPlaying(source));
  output.Update(1.0f / 30.0f + 1e-4f);
  EXPECT_FALSE(mixer.IsPlaying(source));
  output.Update(-1.0f);  // nonsense time changes nothing
  EXPECT_TRUE(output.silent());
}

TEST(AudioOutputTest, HeadlessRunsGoStraightToSilence) {
  Mixer mixer;
  Log::Capture log;
  const auto output = OpenAudioOutput(mixer, false);
  EXPECT_TRUE(output->silent());
  EXPECT_TRUE(log.entries().empty());
}

TEST(AudioOutputTest, AMissingDeviceFallsBackToSilenceWithOneLogLine) {
  // Declared first, so it is destroyed last and the output closes before the variable changes
  // back.
  ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-audio-driver");
  Mixer mixer;
  Log::Capture log;
  const auto output = OpenAudioOutput(mixer);
  ASSERT_NE(output, nullptr);
  EXPECT_TRUE(output->silent());
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Audio]", "running silent"));
}

TEST(AudioOutputTest, TheDummyDriverOpensARealDevice) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  Mixer mixer;
  const auto output = OpenAudioOutput(mixer);
  EXPECT_FALSE(output->silent());
  EXPECT_EQ(output->name(), "dummy");
}

}  // namespace
