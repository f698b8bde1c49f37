/*
 * Forwards a component's playback calls to the mixer under the source id taken in Awake. Volume,
 * mute and loop are also kept here, so values set before Awake reach the mixer once the source
 * exists. Without an id, calls skip the mixer.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine::audio {

// The mixer id and system are left at their defaults, so the copy cannot control or destroy the
// original's source.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      playOnAwake(other.playOnAwake),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_) {}

void AudioSource::Awake() {
  system_ = &AudioSystem::Current();
  Mixer& mixer = system_->mixer();
  source_ = mixer.CreateSource();
  if (source_ == kNoSource) {
    Log::Warning("[AudioSource]", "no mixer source left for " + name());
    return;
  }
  mixer.SetVolume(source_, volume_);
  mixer.SetMute(source_, mute_);
  mixer.SetLoop(source_, loop_);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) {
    Play();
  }
}

void AudioSource::OnDisable() {
  // This ends one-shots and sounds still waiting out their delay too, as the mixer stops every
  // voice of the source.
  Stop();
}

void AudioSource::OnDestroy() {
  if (source_ != kNoSource) {
    system_->mixer().DestroySource(source_);
    // Clearing the id turns later calls into no-ops.
    source_ = kNoSource;
  }
}

bool AudioSource::CanPlay(const char* what) const {
  if (!isActiveAndEnabled()) {
    Log::Warning("[AudioSource]", "{} on inactive source {} skipped", what, name());
    return false;
  }
  return source_ != kNoSource;
}

void AudioSource::Play(float delaySeconds) {
  if (CanPlay("Play")) {
    // The mixer gets its own share of the clip, so assigning another clip does not disturb the
    // sound already playing.
    system_->mixer().Play(source_, clip, delaySeconds);
  }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (CanPlay("PlayOneShot")) {
    system_->mixer().PlayOneShot(source_, std::move(oneShot), volumeScale);
  }
}

void AudioSource::Stop() {
  if (source_ != kNoSource) {
    system_->mixer().Stop(source_);
  }
}

bool AudioSource::isPlaying() const {
  return source_ != kNoSource && system_->mixer().IsPlaying(source_);
}

void AudioSource::SetVolume(float value) {
  volume_ = std::clamp(value, 0.0f, 1.0f);
  if (source_ != kNoSource) {
    system_->mixer().SetVolume(source_, volume_);
  }
}

void AudioSource::SetMute(bool value) {
  mute_ = value;
  if (source_ != kNoSource) {
    system_->mixer().SetMute(source_, mute_);
  }
}

void AudioSource::SetLoop(bool value) {
  loop_ = value;
  if (source_ != kNoSource) {
    system_->mixer().SetLoop(source_, loop_);
  }
}

}  // namespace engine::audio
