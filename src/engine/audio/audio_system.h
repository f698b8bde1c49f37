#pragma once
// The loop's sound: one mixer shared by every AudioSource, and where its output goes. Until
// the application attaches a device the output is the null one, which still moves playback
// on by each frame's unscaled time, so sounds end on time in headless runs and tests.
#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"
#include "engine/core/loop.h"

namespace engine::audio {

class AudioSystem {
 public:
  explicit AudioSystem(Loop& loop);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The current loop's audio, made on first use.
  static AudioSystem& Current() { return Loop::Current().Service<AudioSystem>(); }

  Mixer& mixer() { return mixer_; }
  const AudioOutput& output() const { return *output_; }
  // Replaces the output (the SDL device, say); null puts the silent output back.
  void SetOutput(std::unique_ptr<AudioOutput> output);

 private:
  Loop& loop_;
  Mixer mixer_;  // declared first: the output pulls from it
  std::unique_ptr<AudioOutput> output_;
  Loop::HookId hook_ = 0;
};

}  // namespace engine::audio
