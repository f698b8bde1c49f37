#pragma once
// Where the mixer's sound goes: the SDL audio device, or nowhere (the null output, which
// still lets playback time pass so sounds end on time). OpenAudioOutput picks the device
// when it opens and falls back to the null output otherwise, so the game never fails for
// want of sound. The mixer must outlive its output.
#include <memory>
#include <string>

#include "engine/audio/mixer.h"

namespace engine::audio {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Once a frame with the frame's unscaled time. A device that pulls samples itself
  // ignores it.
  virtual void Update(float unscaledDeltaTime) = 0;
  // True when nothing is heard (the null output).
  virtual bool silent() const = 0;
  virtual std::string name() const = 0;
};

// `useDevice` false (headless runs) goes straight to the null output. Logs one line when
// the device cannot be opened.
std::unique_ptr<AudioOutput> OpenAudioOutput(Mixer& mixer, bool useDevice = true);

}  // namespace engine::audio
