/*
 * Mixes the playing voices of many sources into one interleaved buffer. A source holds settings
 * and a voice holds one sound in progress, tied to its source by id. Public methods that touch
 * sources or voices take the mutex; the private helpers rely on their caller holding it. Playback
 * moves on through MixToBuffer, which produces samples, or Advance, which only moves positions.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// An id holds the slot index plus one in its low 16 bits and the slot's generation above them:
// index 2 in generation 5 gives 5 * 65536 + 3 = 327683.
constexpr uint32_t kIndexBits = 16;
constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

// The mixing code depends on these checks: it reads one or two channels and needs at least one
// frame to index and to wrap around.
bool Playable(const std::shared_ptr<const AudioClip>& clip) {
  return clip && clip->sampleRate > 0 && (clip->channels == 1 || clip->channels == 2) &&
         clip->frames() > 0;
}

}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(std::max(1, sampleRate)) {}

Mixer::Source* Mixer::Find(SourceId source) {
  // A low half of 0 wraps to a huge index, which the size check rejects.
  const uint32_t index = (source & kIndexMask) - 1;
  if (source == kNoSource || index >= sources_.size()) {
    return nullptr;
  }
  Source& s = sources_[index];
  // The generation check keeps an old id from reaching a new source that reuses its slot.
  return s.alive && s.generation == (source >> kIndexBits) ? &s : nullptr;
}

const Mixer::Source* Mixer::Find(SourceId source) const {
  return const_cast<Mixer*>(this)->Find(source);
}

SourceId Mixer::CreateSource() {
  std::lock_guard lock(mutex_);
  size_t index = 0;
  while (index < sources_.size() && sources_[index].alive) {
    ++index;
  }
  if (index == sources_.size()) {
    // Index plus one must fit in 16 bits, so 65535 live sources are the limit.
    if (sources_.size() == kIndexMask) {
      return kNoSource;
    }
    sources_.emplace_back();
  }
  Source& s = sources_[index];
  // Read before the slot is reset below, which would lose the count.
  const uint16_t generation = static_cast<uint16_t>(s.generation + 1);
  s = Source{};
  s.generation = generation;
  s.alive = true;
  return (static_cast<uint32_t>(generation) << kIndexBits) | static_cast<uint32_t>(index + 1);
}

void Mixer::DestroySource(SourceId source) {
  std::lock_guard lock(mutex_);
  Source* s = Find(source);
  if (s == nullptr) {
    return;
  }
  s->alive = false;
  for (Voice& voice : voices_) {
    voice.active = voice.active && voice.source != source;
  }
}

// Serials grow with each start, so the lowest is the oldest. A source's own clip, often a long
// loop, is cut only when no one-shot is left to take.
Mixer::Voice& Mixer::FreeVoice() {
  Voice* oldest = nullptr;
  Voice* oldestOneShot = nullptr;
  for (Voice& voice : voices_) {
    if (!voice.active) {
      return voice;
    }
    if (oldest == nullptr || voice.serial < oldest->serial) {
      oldest = &voice;
    }
    if (!voice.own && (oldestOneShot == nullptr || voice.serial < oldestOneShot->serial)) {
      oldestOneShot = &voice;
    }
  }
  // All busy: cut the oldest one-shot, or failing that the oldest sound of all.
  return oldestOneShot != nullptr ? *oldestOneShot : *oldest;
}

void Mixer::Start(SourceId source, std::shared_ptr<const AudioClip> clip, bool own, float gain,
                  float delaySeconds) {
  if (Find(source) == nullptr || !Playable(clip)) {
    return;
  }
  Voice& voice = FreeVoice();
  // Clip frames per output frame: a 24000 Hz clip in a 48000 Hz mix steps by 0.5. It must be
  // worked out before the clip is moved away.
  voice.step = static_cast<double>(clip->sampleRate) / sampleRate_;
  voice.clip = std::move(clip);
  voice.source = source;
  voice.active = true;
  voice.own = own;
  voice.position = 0.0;
  // The delay is counted in output frames, so 0.25 seconds at 48000 Hz is 12000; a negative delay
  // counts as none.
  voice.delay =
      static_cast<uint64_t>(std::max(0.0f, delaySeconds) * static_cast<float>(sampleRate_));
  voice.gain = std::max(0.0f, gain);
  voice.serial = nextSerial_++;
}

void Mixer::Play(SourceId source, std::shared_ptr<const AudioClip> clip, float delaySeconds) {
  std::lock_guard lock(mutex_);
  // Only the source's own clip is cut and its one-shots ring on. This happens before the new clip
  // is checked, so playing an empty one still stops the old.
  for (Voice& voice : voices_) {
    voice.active = voice.active && !(voice.own && voice.source == source);
  }
  Start(source, std::move(clip), true, 1.0f, delaySeconds);
}

void Mixer::PlayOneShot(SourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  std::lock_guard lock(mutex_);
  Start(source, std::move(clip), false, volumeScale, 0.0f);
}

void Mixer::Stop(SourceId source) {
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    voice.active = voice.active && voice.source != source;
  }
}

void Mixer::SetVolume(SourceId source, float volume) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(source)) {
    s->volume = std::clamp(volume, 0.0f, 1.0f);
  }
}

void Mixer::SetMute(SourceId source, bool mute) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(source)) {
    s->mute = mute;
  }
}

void Mixer::SetLoop(SourceId source, bool loop) {
  std::lock_guard lock(mutex_);
  if (Source* s = Find(source)) {
    s->loop = loop;
  }
}

bool Mixer::IsPlaying(SourceId source) const {
  std::lock_guard lock(mutex_);
  if (Find(source) == nullptr) {
    return false;
  }
  // A voice that is muted or still waiting out its delay counts as playing.
  return std::any_of(voices_.begin(), voices_.end(),
                     [source](const Voice& v) { return v.active && v.source == source; });
}

void Mixer::SetMasterVolume(float volume) {
  std::lock_guard lock(mutex_);
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

size_t Mixer::activeVoices() const {
  std::lock_guard lock(mutex_);
  return static_cast<size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

void Mixer::AdvanceVoice(Voice& voice, bool loop, uint64_t frames) {
  // The delay uses up frames first and the rest move the clip: with a delay of 100, 512 frames and
  // a step of 0.5, the position grows by 206.
  const uint64_t waited = std::min(voice.delay, frames);
  voice.delay -= waited;
  voice.position += static_cast<double>(frames - waited) * voice.step;
  const auto length = static_cast<double>(voice.clip->frames());
  if (voice.position >= length) {
    if (loop) {
      // Keeping the overshoot holds the loop in time: position 1003.5 in a clip of 1000 frames
      // becomes 3.5.
      voice.position = std::fmod(voice.position, length);
    } else {
      voice.active = false;
    }
  }
}

void Mixer::MixVoice(Voice& voice, const Source& source, std::span<float> samples) {
  const uint64_t frames = samples.size() / kChannels;
  const bool loop = voice.own && source.loop;
  const float gain = source.mute ? 0.0f : masterVolume_ * source.volume * voice.gain;
  // A silent voice still moves on, so unmuting picks it up where it would have been.
  if (gain <= 0.0f) {
    AdvanceVoice(voice, loop, frames);
    return;
  }
  const AudioClip& clip = *voice.clip;
  const size_t length = clip.frames();
  const float* data = clip.samples.data();
  uint64_t frame = std::min(voice.delay, frames);
  voice.delay -= frame;
  for (; frame < frames; ++frame) {
    if (voice.position >= static_cast<double>(length)) {
      if (!loop) {
        voice.active = false;
        return;
      }
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
    const auto first = static_cast<size_t>(voice.position);
    const auto fraction = static_cast<float>(voice.position - static_cast<double>(first));
    // Position 10.25 blends frames 10 and 11 with weight 0.25. The last frame has no successor, so
    // it blends towards the first when looping and otherwise holds its own value.
    const size_t second = first + 1 < length ? first + 1 : (loop ? 0 : first);
    float* out = &samples[frame * kChannels];
    if (clip.channels == 1) {
      const float s = data[first] + (data[second] - data[first]) * fraction;
      out[0] += s * gain;
      out[1] += s * gain;
    } else {
      for (int c = 0; c < 2; ++c) {
        const float a = data[first * 2 + c];
        out[c] += (a + (data[second * 2 + c] - a) * fraction) * gain;
      }
    }
    voice.position += voice.step;
  }
  // Ending here rather than in the next buffer makes IsPlaying turn false as soon as the last
  // frame is mixed, as AdvanceVoice does.
  if (!loop && voice.position >= static_cast<double>(length)) {
    voice.active = false;
  }
}

void Mixer::MixToBuffer(std::span<float> samples) {
  std::fill(samples.begin(), samples.end(), 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (const Source* source = voice.active ? Find(voice.source) : nullptr) {
      MixVoice(voice, *source, samples);
    }
  }
  // Clamping waits until the voices are summed, so a loud one can still be offset by another; two
  // samples of 0.8 end at 1.
  for (float& s : samples) {
    s = std::clamp(s, -1.0f, 1.0f);
  }
}

void Mixer::Advance(size_t frames) {
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) {
    if (const Source* source = voice.active ? Find(voice.source) : nullptr) {
      AdvanceVoice(voice, voice.own && source->loop, frames);
    }
  }
}

}  // namespace engine::audio
