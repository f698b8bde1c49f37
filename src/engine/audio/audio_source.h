#pragma once
// A component that plays clips through the loop's mixer: its own clip (Play, optionally
// looping, restartable) and any number of overlapping one-shots, with one volume and mute
// for all of them. It holds a mixer source from Awake to OnDestroy; a copy made by
// Instantiate gets a source of its own. Like the components it imitates, it only sounds
// while active and enabled: disabling stops it, enabling plays the clip when playOnAwake.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace engine::audio {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);

  std::shared_ptr<const AudioClip> clip;
  bool playOnAwake = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Play(float delaySeconds = 0.0f);
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
  void Stop();
  bool isPlaying() const;

  float volume() const { return volume_; }
  void SetVolume(float value);
  bool mute() const { return mute_; }
  void SetMute(bool value);
  bool loop() const { return loop_; }
  void SetLoop(bool value);

  SourceId sourceId() const { return source_; }

 private:
  bool CanPlay(const char* what) const;

  AudioSystem* system_ = nullptr;  // the loop's audio; it outlives every scene of the loop
  SourceId source_ = kNoSource;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
};

}  // namespace engine::audio
