#pragma once
// One configured sound of the puzzle: its id, clip (or where to get it when first played),
// category and volume, and whether it starts looping when the sound manager starts (and
// when its category is switched on).
#include <functional>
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
  // Where a clip left empty comes from, the first time it is played: made sounds cost their
  // synthesis only once they are heard.
  std::function<std::shared_ptr<const engine::audio::AudioClip>()> clipSource;
};

}  // namespace quillon
