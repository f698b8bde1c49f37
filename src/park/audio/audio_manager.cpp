/*
 * Plays sound effects through one source and keeps its mute state in step with the player's
 * setting. Start applies the stored setting, so GameManager must exist by then, and ToggleSfx
 * flips the setting before applying it again.
 */
#include "park/audio/audio_manager.h"

#include "engine/core/log.h"
#include "park/core/game_manager.h"

namespace {
constexpr const char* kTag = "[AudioManager]";
}  // namespace

void AudioManager::Awake() {
  RegisterSingleInstance();
}

void AudioManager::Start() {
  ApplyMute();
}

void AudioManager::PlaySfx(std::shared_ptr<const engine::audio::AudioClip> clip) {
  if (!sfxSource) {
    engine::Log::Warning(kTag, "no effects source to play on");
    return;
  }
  sfxSource->PlayOneShot(std::move(clip));
}

void AudioManager::ToggleSfx() {
  if (!GameManager::Instance) {
    engine::Log::Error(kTag, "no GameManager holds the sound setting");
    return;
  }
  PlayerData& progress = GameManager::Instance->progress;
  progress.sfxOn = !progress.sfxOn;
  ApplyMute();
}

void AudioManager::ApplyMute() {
  if (!GameManager::Instance || !sfxSource) {
    engine::Log::Error(kTag, "needs a GameManager and an effects source");
    return;
  }
  // Inverted because the setting records sound on, while the source takes sound off.
  sfxSource->SetMute(!GameManager::Instance->progress.sfxOn);
}
