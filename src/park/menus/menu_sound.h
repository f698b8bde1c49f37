#pragma once
// The menus' one way to play a sound: on the park's effects player when there is one and
// when the scene gave the sound; silently nothing otherwise.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "park/audio/audio_manager.h"

inline void PlayMenuSound(const std::shared_ptr<const engine::audio::AudioClip>& clip) {
  if (AudioManager::Instance && clip) {
    AudioManager::Instance->PlaySfx(clip);
  }
}
