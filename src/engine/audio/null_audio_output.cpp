/*
 * Turns elapsed seconds into whole mixer frames, holding back the fraction so truncation does not
 * add up.
 */
#include "engine/audio/null_audio_output.h"

#include <cmath>

namespace engine::audio {

void NullAudioOutput::Update(float unscaledDeltaTime) {
  // Negated so that NaN is turned away too.
  if (!(unscaledDeltaTime > 0.0f)) {
    return;
  }
  pendingFrames_ += static_cast<double>(unscaledDeltaTime) * mixer_.sampleRate();
  const double whole = std::floor(pendingFrames_);
  pendingFrames_ -= whole;
  mixer_.Advance(static_cast<size_t>(whole));
}

}  // namespace engine::audio
