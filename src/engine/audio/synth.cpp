/*
 * Builds a clip by adding every note into one mono buffer, sample by sample: oscillator, optional
 * filter, then envelope and volumes. Synthesize sizes the buffer first, renders the layers in
 * order and finally scales the sum to the patch's peak, so layer volumes and velocities only
 * matter relative to each other. A layer's notes share one noise generator, so their order changes
 * what a noise layer sounds like.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

constexpr float kTwoPi = 6.28318530718f;

// Softens the jump of a square or saw wave within one sample of it (polyBLEP), which keeps
// high notes from aliasing into harsh tones.
float BandLimitStep(float phase, float increment) {
  // Just after the wrap the correction climbs from -1 to 0: phase 0.05 at increment 0.1 gives t =
  // 0.5 and -0.25. The second branch mirrors it before the wrap, from 0 to +1.
  if (phase < increment) {
    const float t = phase / increment;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - increment) {
    const float t = (phase - 1.0f) / increment;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

// Xorshift generator giving values from -1 to 1. A zero state would stay zero for good, so the
// seed must not be 0.
struct Noise {
  uint32_t state;
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

float Oscillate(const SynthLayer& layer, float phase, float increment, Noise& noise) {
  switch (layer.wave) {
    case Waveform::Sine:
      return std::sin(kTwoPi * phase);
    case Waveform::Square: {
      // Moves the falling edge to phase 0, where BandLimitStep expects a jump: with duty 0.25,
      // phase 0.25 becomes 0.
      const float shifted = std::fmod(phase + 1.0f - layer.duty, 1.0f);
      return (phase < layer.duty ? 1.0f : -1.0f) + BandLimitStep(phase, increment) -
             BandLimitStep(shifted, increment);
    }
    case Waveform::Saw:
      return 2.0f * phase - 1.0f - BandLimitStep(phase, increment);
    case Waveform::Triangle:
      return 1.0f - 4.0f * std::abs(phase - 0.5f);
    case Waveform::Noise:
      return noise.Next();
  }
  return 0.0f;
}

// A gate that ends early releases from the level reached: attack 0.1 and gate 0.05 fade from 0.5.
// Zero attack or decay skips its branch, so neither is divided by.
float EnvelopeLevel(const Envelope& e, float t, float gate) {
  const auto held = [&e](float time) {
    if (time < e.attack) {
      return time / e.attack;
    }
    if (time < e.attack + e.decay) {
      return 1.0f - (1.0f - e.sustain) * (time - e.attack) / e.decay;
    }
    return e.sustain;
  };
  if (t < gate) {
    return held(t);
  }
  if (e.release <= 0.0f) {
    return 0.0f;
  }
  return held(gate) * std::max(0.0f, 1.0f - (t - gate) / e.release);
}

// Adds one note of a layer into `out` (which wraps around when `wrap`).
void RenderNote(const SynthLayer& layer, const SynthNote& note, int sampleRate, bool wrap,
                Noise& noise, std::vector<float>& out) {
  const auto rate = static_cast<float>(sampleRate);
  const auto first = static_cast<size_t>(note.start * rate);
  const auto count = static_cast<size_t>((note.length + layer.envelope.release) * rate);
  // The cutoff moves by equal ratios, not equal steps: 400 to 1600 Hz passes 800 halfway through
  // the gate.
  const float filterRatio = layer.lowpassFrom > 0.0f ? layer.lowpassTo / layer.lowpassFrom : 1.0f;
  float phase = 0.0f;
  float low1 = 0.0f;
  float low2 = 0.0f;
  for (size_t i = 0; i < count; ++i) {
    size_t index = first + i;
    if (index >= out.size()) {
      if (!wrap) {
        return;
      }
      index %= out.size();
    }
    const float t = static_cast<float>(i) / rate;
    const float progress = note.length > 0.0f ? std::min(t / note.length, 1.0f) : 1.0f;
    // Sweep 12 ends an octave up when the gate closes, and the release stays there.
    const float frequency = note.frequency * std::exp2(layer.sweep / 12.0f * progress);
    const float increment = std::min(frequency / rate, 0.5f);
    float sample = Oscillate(layer, phase, increment, noise);
    phase += increment;
    phase -= std::floor(phase);
    if (layer.lowpassFrom > 0.0f) {
      // Two one-pole stages: a gentle 12 dB per octave roll-off.
      const float cutoff = layer.lowpassFrom * std::pow(filterRatio, progress);
      const float k = 1.0f - std::exp(-kTwoPi * std::min(cutoff, rate * 0.45f) / rate);
      low1 += k * (sample - low1);
      low2 += k * (low1 - low2);
      sample = low2;
    }
    out[index] +=
        sample * EnvelopeLevel(layer.envelope, t, note.length) * note.velocity * layer.volume;
  }
}

float NaturalLength(const SynthPatch& patch) {
  float end = 0.0f;
  for (const SynthLayer& layer : patch.layers) {
    for (const SynthNote& note : layer.notes) {
      end = std::max(end, note.start + note.length + layer.envelope.release);
    }
  }
  return end;
}

}  // namespace

AudioClip Synthesize(const SynthPatch& patch, int sampleRate) {
  AudioClip clip;
  clip.name = patch.name;
  clip.sampleRate = std::max(1, sampleRate);
  clip.channels = 1;
  const float length =
      std::min(patch.length > 0.0f ? patch.length : NaturalLength(patch), kMaxPatchSeconds);
  clip.samples.assign(static_cast<size_t>(length * static_cast<float>(clip.sampleRate)), 0.0f);
  // Also keeps RenderNote from wrapping an index by a size of zero.
  if (clip.samples.empty()) {
    return clip;
  }
  for (size_t l = 0; l < patch.layers.size(); ++l) {
    // The layer index gives each layer its own noise, and the final OR keeps the state from being
    // zero.
    Noise noise{(patch.seed * 2654435761u + static_cast<uint32_t>(l) * 40503u) | 1u};
    for (const SynthNote& note : patch.layers[l].notes) {
      RenderNote(patch.layers[l], note, clip.sampleRate, patch.loop, noise, clip.samples);
    }
  }
  float loudest = 0.0f;
  for (const float s : clip.samples) {
    loudest = std::max(loudest, std::abs(s));
  }
  // A silent clip has nothing to scale and would divide by zero.
  if (loudest > 0.0f) {
    const float scale = patch.peak / loudest;
    for (float& s : clip.samples) {
      s *= scale;
    }
  }
  return clip;
}

}  // namespace engine::audio
