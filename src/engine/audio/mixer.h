#pragma once
// Mixes playing clips into interleaved stereo float samples. Game code talks to it through
// sources (one per AudioSource component): a source plays one clip of its own at a time
// (Play, restartable, optionally looping) plus any number of overlapping one-shots, and its
// volume and mute apply to all of them at once.
//
// Thread-safe: the game calls the source functions on the main thread while the audio
// device pulls samples with MixToBuffer on its own thread; one lock hands state across.
// Without a device, Advance() moves playback on by the time that passed, so isPlaying
// ends when it would have been heard to end. MixToBuffer is also the way tests hear audio.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

using SourceId = uint32_t;
inline constexpr SourceId kNoSource = 0;

class Mixer {
 public:
  static constexpr int kChannels = 2;
  static constexpr size_t kMaxVoices = 48;

  explicit Mixer(int sampleRate = 48000);
  int sampleRate() const { return sampleRate_; }

  SourceId CreateSource();
  // Stops the source's sounds; its id is then no longer valid.
  void DestroySource(SourceId source);

  // Starts the source's own clip from the beginning (after `delaySeconds`), replacing the
  // one it played before; one-shots carry on.
  void Play(SourceId source, std::shared_ptr<const AudioClip> clip, float delaySeconds = 0.0f);
  // Plays the clip once, overlapping whatever the source plays.
  void PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip,
                   float volumeScale = 1.0f);
  // Silences everything the source plays, one-shots included.
  void Stop(SourceId source);

  void SetVolume(SourceId source, float volume);  // 0..1
  void SetMute(SourceId source, bool mute);       // playback goes on, unheard
  void SetLoop(SourceId source, bool loop);       // for the source's own clip
  // True while the source's own clip or any of its one-shots plays (or waits to start).
  bool IsPlaying(SourceId source) const;

  void SetMasterVolume(float volume);

  // Writes the next interleaved stereo frames (samples.size() / 2 of them), clamped to ±1.
  void MixToBuffer(std::span<float> samples);
  // Lets `frames` frames of time pass with nobody listening.
  void Advance(size_t frames);

  size_t activeVoices() const;

 private:
  struct Source {
    uint16_t generation = 0;
    bool alive = false;
    bool mute = false;
    bool loop = false;
    float volume = 1.0f;
  };
  struct Voice {
    std::shared_ptr<const AudioClip> clip;  // kept after the voice ends, let go on reuse
    SourceId source = kNoSource;
    bool active = false;
    bool own = false;       // the source's own clip, as opposed to a one-shot
    double position = 0.0;  // in clip frames
    double step = 1.0;      // clip frames per output frame
    uint64_t delay = 0;     // output frames before it starts
    float gain = 1.0f;
    uint64_t serial = 0;  // start order, for voice stealing
  };

  Source* Find(SourceId source);
  const Source* Find(SourceId source) const;
  Voice& FreeVoice();
  void Start(SourceId source, std::shared_ptr<const AudioClip> clip, bool own, float gain,
             float delaySeconds);
  // Moves a voice on by `frames` output frames without producing sound.
  static void AdvanceVoice(Voice& voice, bool loop, uint64_t frames);
  void MixVoice(Voice& voice, const Source& source, std::span<float> samples);

  const int sampleRate_;
  mutable std::mutex mutex_;
  std::vector<Source> sources_;
  std::array<Voice, kMaxVoices> voices_;
  float masterVolume_ = 1.0f;
  uint64_t nextSerial_ = 1;
};

}  // namespace engine::audio
