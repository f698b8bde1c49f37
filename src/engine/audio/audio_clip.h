#pragma once
// A sound in memory: PCM float samples, interleaved when stereo. Clips are shared
// (std::shared_ptr<const AudioClip>) between whoever loads them and the mixer's voices, so
// a clip outlives every voice still playing it.
#include <string>
#include <vector>

namespace engine::audio {

struct AudioClip {
  std::string name;
  int sampleRate = 48000;
  int channels = 1;  // 1 or 2
  std::vector<float> samples;

  size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  float length() const {
    return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0.0f;
  }
};

}  // namespace engine::audio
