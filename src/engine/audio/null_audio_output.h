#pragma once
// The silent output: hears nothing but advances the mixer by the time each frame took, so
// one-shots finish and isPlaying turns false exactly as with a device.
#include "engine/audio/audio_output.h"

namespace engine::audio {

class NullAudioOutput : public AudioOutput {
 public:
  explicit NullAudioOutput(Mixer& mixer) : mixer_(mixer) {}

  void Update(float unscaledDeltaTime) override;
  bool silent() const override { return true; }
  std::string name() const override { return "null"; }

 private:
  Mixer& mixer_;
  double pendingFrames_ = 0.0;  // the fraction of a frame carried to the next update
};

}  // namespace engine::audio
