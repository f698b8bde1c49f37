/*
 * Turns patch JSON into a SynthPatch, checking values as they are read and stopping at the first
 * problem. ParseSynthPatch reads the top-level members and hands each layer to ReadLayer, which
 * chains the smaller readers with &&. A reader that fails has already written the shared error
 * string, which goes back to the caller as it is. Absent optional members keep the struct
 * defaults, and unknown keys are ignored. The loop and total-time checks come last because they
 * need the finished patch.
 */
#include "engine/audio/synth_patch.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace engine::audio {
namespace {

using nlohmann::json;

// False (with `error`) unless `value` is a finite number inside [min, max].
bool ReadValue(const json& value, const char* key, float& out, float min, float max,
               std::string& error) {
  // Anything that is not a number becomes NaN, so one finite test rejects both. The range is
  // checked as a double, before narrowing, and both ends are allowed.
  const double number = value.is_number() ? value.get<double>() : std::nan("");
  if (!std::isfinite(number) || number < min || number > max) {
    error = std::string("\"") + key + "\" is not a number in range";
    return false;
  }
  out = static_cast<float>(number);
  return true;
}

// An optional number member: absent leaves `out` as it is.
bool ReadNumber(const json& object, const char* key, float& out, float min, float max,
                std::string& error) {
  const auto found = object.find(key);
  return found == object.end() || ReadValue(*found, key, out, min, max, error);
}

bool ReadWave(const json& layer, Waveform& wave, std::string& error) {
  const auto found = layer.find("wave");
  if (found == layer.end()) {
    return true;
  }
  static constexpr std::pair<const char*, Waveform> kNames[] = {{"sine", Waveform::Sine},
                                                                {"square", Waveform::Square},
                                                                {"saw", Waveform::Saw},
                                                                {"triangle", Waveform::Triangle},
                                                                {"noise", Waveform::Noise}};
  // A value that is not text falls through to the same error as an unknown name. Names match
  // exactly, so "Sine" is refused.
  if (found->is_string()) {
    for (const auto& [name, value] : kNames) {
      if (found->get_ref<const std::string&>() == name) {
        wave = value;
        return true;
      }
    }
  }
  error = "unknown \"wave\"";
  return false;
}

bool ReadEnvelope(const json& layer, Envelope& envelope, std::string& error) {
  const auto found = layer.find("envelope");
  if (found == layer.end()) {
    return true;
  }
  if (!found->is_object()) {
    error = "\"envelope\" is not an object";
    return false;
  }
  // Each member may be left out on its own. Zero times are accepted, since EnvelopeLevel skips a
  // stage that has no length.
  return ReadNumber(*found, "attack", envelope.attack, 0.0f, 10.0f, error) &&
         ReadNumber(*found, "decay", envelope.decay, 0.0f, 10.0f, error) &&
         ReadNumber(*found, "sustain", envelope.sustain, 0.0f, 1.0f, error) &&
         ReadNumber(*found, "release", envelope.release, 0.0f, 10.0f, error);
}

bool ReadLowpass(const json& layer, SynthLayer& out, std::string& error) {
  const auto found = layer.find("lowpass");
  if (found == layer.end()) {
    return true;
  }
  if (found->is_object()) {
    if (!ReadNumber(*found, "from", out.lowpassFrom, 1.0f, 24000.0f, error)) {
      return false;
    }
    // Set before "to" is read, so an object with only "from" holds a steady cutoff.
    out.lowpassTo = out.lowpassFrom;
    return ReadNumber(*found, "to", out.lowpassTo, 1.0f, 24000.0f, error);
  }
  if (!ReadValue(*found, "lowpass", out.lowpassFrom, 1.0f, 24000.0f, error)) {
    return false;
  }
  // A plain number means no sweep: 6000 sets both ends to 6000, a ratio of 1 in RenderNote.
  out.lowpassTo = out.lowpassFrom;
  return true;
}

bool ReadNote(const json& item, SynthNote& note, std::string& error) {
  if (!item.is_object()) {
    error = "a note is not an object";
    return false;
  }
  if (const auto name = item.find("note"); name != item.end()) {
    const auto frequency =
        name->is_string() ? NoteFrequency(name->get_ref<const std::string&>()) : std::nullopt;
    if (!frequency) {
      error = "unknown \"note\"";
      return false;
    }
    note.frequency = *frequency;
  }
  // Read after "note", so "freq" wins when an item has both. With neither, the note keeps the
  // default 440 Hz.
  return ReadNumber(item, "freq", note.frequency, 1.0f, 20000.0f, error) &&
         ReadNumber(item, "at", note.start, 0.0f, kMaxPatchSeconds, error) &&
         ReadNumber(item, "length", note.length, 0.0f, kMaxPatchSeconds, error) &&
         ReadNumber(item, "velocity", note.velocity, 0.0f, 4.0f, error);
}

// What synthesis must render: every note's gate and release, over all layers.
double SoundingSeconds(const SynthPatch& patch) {
  // Overlapping notes count separately because each is rendered separately: 3000 notes of 0.1 s
  // with a 0.05 s release come to 450 s, however closely they are packed.
  double total = 0.0;
  for (const SynthLayer& layer : patch.layers) {
    for (const SynthNote& note : layer.notes) {
      total += static_cast<double>(note.length) + layer.envelope.release;
    }
  }
  return total;
}

// "C4 . E4 -": one slot per `step` seconds from `start`; "." holds, "-" rests.
bool ReadPattern(const std::string& pattern, float start, float step, std::vector<SynthNote>& notes,
                 std::string& error) {
  // Traced with "C4 . E4 -", start 0 and step 0.25: C4 begins at 0 and the hold stretches it to
  // 0.5, E4 begins at 0.5 for 0.25, and the rest ends holding.
  bool holding = false;
  size_t slot = 0;
  for (size_t pos = 0; pos < pattern.size();) {
    if (pattern[pos] == ' ') {
      ++pos;
      continue;
    }
    // The last token has no space after it, so find returns npos and the minimum brings it back to
    // the end of the text.
    const size_t end = std::min(pattern.find(' ', pos), pattern.size());
    const std::string_view token(pattern.data() + pos, end - pos);
    pos = end;
    // Holds stretch the note before, so every slot counts, sounding or not.
    if (start + static_cast<float>(slot + 1) * step > kMaxPatchSeconds) {
      error = "\"pattern\" runs past " + std::to_string(static_cast<int>(kMaxPatchSeconds)) +
              " seconds";
      return false;
    }
    if (token == ".") {
      // A hold at the very start or after a rest only takes up its slot. This test also keeps
      // back() from being called on an empty list.
      if (holding) {
        notes.back().length += step;
      }
    } else if (token == "-") {
      holding = false;
    } else if (const auto frequency = NoteFrequency(token)) {
      if (notes.size() == kMaxNotes) {
        error = "too many notes";
        return false;
      }
      // The start is worked out from the slot number rather than by adding steps up, so rounding
      // errors do not build up along a long pattern.
      notes.push_back({*frequency, start + static_cast<float>(slot) * step, step, 1.0f});
      holding = true;
    } else {
      error = "unknown note in \"pattern\": " + std::string(token);
      return false;
    }
    ++slot;
  }
  return true;
}

bool ReadNotes(const json& layer, std::vector<SynthNote>& notes, std::string& error) {
  // A pattern takes precedence: when it is present, "notes" is not looked at. "step" and "start"
  // are read only here, so they have no effect on a "notes" list.
  if (const auto pattern = layer.find("pattern"); pattern != layer.end()) {
    float step = 0.125f;
    float start = 0.0f;
    if (!pattern->is_string()) {
      error = "\"pattern\" is not text";
      return false;
    }
    if (!ReadNumber(layer, "step", step, 0.001f, 10.0f, error) ||
        !ReadNumber(layer, "start", start, 0.0f, kMaxPatchSeconds, error)) {
      return false;
    }
    return ReadPattern(pattern->get_ref<const std::string&>(), start, step, notes, error);
  }
  const auto list = layer.find("notes");
  // An empty array passes and gives a layer that adds no sound.
  if (list == layer.end() || !list->is_array() || list->size() > kMaxNotes) {
    error = "a layer needs \"notes\" (at most 4096) or a \"pattern\"";
    return false;
  }
  for (const json& item : *list) {
    SynthNote note;
    if (!ReadNote(item, note, error)) {
      return false;
    }
    notes.push_back(note);
  }
  return true;
}

bool ReadLayer(const json& item, SynthLayer& layer, std::string& error) {
  if (!item.is_object()) {
    error = "a layer is not an object";
    return false;
  }
  // Stops at the first failure, so the error names the earliest bad member in this order, not in
  // file order. The duty limits keep a square wave from becoming a constant level.
  return ReadWave(item, layer.wave, error) &&
         ReadNumber(item, "duty", layer.duty, 0.01f, 0.99f, error) &&
         ReadNumber(item, "volume", layer.volume, 0.0f, 4.0f, error) &&
         ReadNumber(item, "sweep", layer.sweep, -96.0f, 96.0f, error) &&
         ReadEnvelope(item, layer.envelope, error) && ReadLowpass(item, layer, error) &&
         ReadNotes(item, layer.notes, error);
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    return std::nullopt;
  }
  int semitone = kSemitone[name[0] - 'A'];
  size_t pos = 1;
  if (name[pos] == '#' || name[pos] == 'b') {
    semitone += name[pos] == '#' ? 1 : -1;
    ++pos;
  }
  // Exactly one digit must remain, so octaves run from 0 to 9 and "C10" is refused. The length is
  // tested first, which stops "C#" from being read past its end.
  if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '9') {
    return std::nullopt;
  }
  // Octaves start at C, and A4 must land on 69: (4 + 1) * 12 + 9. Eb3 gives 4 * 12 + 3 = 51, about
  // 155.6 Hz. A flat may cross the octave: Cb4 is 59, the same as B3.
  const int midi = (name[pos] - '0' + 1) * 12 + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

SynthPatchResult ParseSynthPatch(std::string_view text, std::string_view fallbackName) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // test catches.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    return {std::nullopt, "not a JSON object"};
  }
  SynthPatch patch;
  patch.name = std::string(fallbackName);
  std::string error;
  if (const auto name = root.find("name"); name != root.end()) {
    if (!name->is_string()) {
      return {std::nullopt, "\"name\" is not text"};
    }
    patch.name = name->get<std::string>();
  }
  float seed = 1.0f;
  if (!ReadNumber(root, "peak", patch.peak, 0.0f, 1.0f, error) ||
      !ReadNumber(root, "length", patch.length, 0.0f, kMaxPatchSeconds, error) ||
      !ReadNumber(root, "seed", seed, 0.0f, 65535.0f, error)) {
    return {std::nullopt, error};
  }
  // Drops any fraction, so 7.9 and 7 give the same noise. The range check above keeps the
  // conversion within the integer type.
  patch.seed = static_cast<uint32_t>(seed);
  if (const auto loop = root.find("loop"); loop != root.end()) {
    if (!loop->is_boolean()) {
      return {std::nullopt, "\"loop\" is not true or false"};
    }
    patch.loop = loop->get<bool>();
  }
  const auto layers = root.find("layers");
  if (layers == root.end() || !layers->is_array() || layers->empty() ||
      layers->size() > kMaxLayers) {
    return {std::nullopt, "a patch needs 1 to 16 \"layers\""};
  }
  for (const json& item : *layers) {
    SynthLayer layer;
    if (!ReadLayer(item, layer, error)) {
      return {std::nullopt, error};
    }
    patch.layers.push_back(std::move(layer));
  }
  // Without a length the clip would run until its last release ended, leaving no tail to wrap
  // round to the start. An explicit 0 counts as absent.
  if (patch.loop && patch.length <= 0.0f) {
    return {std::nullopt, "a looping patch needs a \"length\""};
  }
  // Summed over all layers, so layers that each fit can still be refused together.
  if (SoundingSeconds(patch) > kMaxSoundingSeconds) {
    return {std::nullopt, "the notes sound for more than " +
                              std::to_string(static_cast<int>(kMaxSoundingSeconds)) +
                              " seconds in all"};
  }
  return {std::move(patch), ""};
}

}  // namespace engine::audio
