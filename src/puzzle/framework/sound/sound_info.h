#pragma once
// One configured sound of the puzzle: its id, clip, category and volume, and whether it
// starts looping when the sound manager starts (and when its category is switched on).
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace quillon {

enum class SoundType : int32_t { SoundEffect = 0, Music = 1 };

struct SoundInfo {
  std::string id;
  std::shared_ptr<const engine::audio::AudioClip> audioClip;
  SoundType type = SoundType::SoundEffect;
  bool playAndLoopOnStart = false;
  float clipVolume = 1.0f;
};

}  // namespace quillon
