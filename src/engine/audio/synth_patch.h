#pragma once
// A sound described as data (content/sounds/*.json), from which Synthesize() makes the
// clip at start-up. A patch is layers; each layer is one oscillator with an ADSR envelope,
// an optional pitch sweep and low-pass filter, playing a list of notes:
//
//   { "name": "coin", "peak": 0.6,
//     "layers": [ { "wave": "square", "duty": 0.25, "volume": 0.8,
//                   "envelope": { "attack": 0.002, "decay": 0.08, "sustain": 0.3, "release": 0.12
//                   }, "sweep": 0, "lowpass": 6000, "notes": [ { "note": "B5", "at": 0, "length":
//                   0.06 },
//                              { "freq": 1318.5, "at": 0.06, "length": 0.2, "velocity": 0.9 } ] },
//                 { "wave": "triangle", "step": 0.25, "start": 0,
//                   "pattern": "C4 . G3 - A3 . E3 -" } ] }
//
// "wave": sine, square, saw, triangle or noise. "lowpass": a cutoff in Hz, or
// { "from": Hz, "to": Hz } swept over each note. "sweep": semitones the pitch moves over
// each note. "pattern": notes one "step" (seconds) apart, "." holds the note before, "-"
// rests. "loop": the clip repeats seamlessly (tails past "length" wrap to its start).
// "length" fixes the clip's length in seconds; otherwise it ends when its last note fades.
// "peak": the loudest sample after normalising. "seed": the noise generator's seed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

struct SynthNote {
  float frequency = 440.0f;
  float start = 0.0f;   // seconds from the start of the clip
  float length = 0.1f;  // gate time; the release follows it
  float velocity = 1.0f;
};

struct SynthLayer {
  Waveform wave = Waveform::Sine;
  float duty = 0.5f;
  float volume = 1.0f;
  Envelope envelope;
  float sweep = 0.0f;
  float lowpassFrom = 0.0f;  // 0: no filter
  float lowpassTo = 0.0f;
  std::vector<SynthNote> notes;
};

struct SynthPatch {
  std::string name;
  float peak = 0.7f;
  float length = 0.0f;
  bool loop = false;
  uint32_t seed = 1;
  std::vector<SynthLayer> layers;
};

struct SynthPatchResult {
  std::optional<SynthPatch> patch;
  std::string error;  // why there is no patch
};

// Bounds every count and duration (kMax*), so a damaged file cannot ask for a huge clip.
inline constexpr size_t kMaxLayers = 16;
inline constexpr size_t kMaxNotes = 4096;
inline constexpr float kMaxPatchSeconds = 60.0f;
// Synthesis time grows with the notes' total sounding time (gate plus release, summed over
// every note): this keeps one patch to well under a second of start-up.
inline constexpr double kMaxSoundingSeconds = 300.0;

// A pure function of the text; `fallbackName` names a patch with no "name".
SynthPatchResult ParseSynthPatch(std::string_view json, std::string_view fallbackName);

// "A4" → 440, "C#5", "Eb3"; nothing for anything else.
std::optional<float> NoteFrequency(std::string_view name);

}  // namespace engine::audio
