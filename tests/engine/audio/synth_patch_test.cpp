/*
 * Covers the step from patch text to SynthPatch, before any sound is made. ParseSynthPatch returns
 * either a patch or an error text, so the tests check the fields of good input and look for a
 * telling phrase in the error for bad input. Limits on length and on the total amount of sound are
 * tested here too, because they must stop a patch before synthesis starts. The last test reads the
 * patches the game ships with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/synth_patch.h"

namespace {

using engine::audio::NoteFrequency;
using engine::audio::ParseSynthPatch;
using engine::audio::Waveform;

// A semitone is a factor of 2^(1/12) counted from A4 = 440 Hz. C4 lies nine semitones lower: 440 *
// 2^(-9/12) = 261.626. Octave numbers change at C, so B3 is just below C4, and C#4 and Db4 are the
// same pitch.
TEST(SynthPatchTest, NoteNamesGiveEqualTemperedFrequencies) {
  const std::vector<std::pair<std::string, float>> cases = {
      {"A4", 440.0f},    {"A5", 880.0f},   {"C4", 261.626f}, {"C#4", 277.183f},
      {"Db4", 277.183f}, {"B3", 246.942f}, {"E2", 82.407f},  {"G9", 12543.85f}};
  for (const auto& [name, frequency] : cases) {
    ASSERT_TRUE(NoteFrequency(name).has_value()) << name;
    // The tolerance is relative, 0.01 % of the frequency, because a fixed one would be too loose
    // for E2 or too tight for G9. Neighbouring semitones are about 6 % apart.
    EXPECT_NEAR(*NoteFrequency(name), frequency, frequency * 1e-4f) << name;
  }
  // A name needs a capital letter from A to G, at most one accidental and a single octave digit.
  for (const std::string bad : {"", "H4", "A", "A#", "a4", "A45", "A-1", "C#b4"}) {
    EXPECT_FALSE(NoteFrequency(bad).has_value()) << bad;
  }
}

TEST(SynthPatchTest, RejectsDamagedPatchesWithAReason) {
  // Each text is paired with a piece of the expected error, such as the key at fault. Searching
  // for a piece leaves the rest of the wording free to change.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not json", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({})", "layers"},
      {R"({"layers": []})", "layers"},
      {R"({"layers": [{"notes": [{"note": "A4"}], "wave": "kazoo"}]})", "wave"},
      {R"({"layers": [{"notes": [{"note": "Q4"}]}]})", "note"},
      {R"({"layers": [{"notes": [{"freq": "high"}]}]})", "freq"},
      {R"({"layers": [{"notes": [{"freq": 1e9}]}]})", "freq"},
      {R"({"layers": [{"notes": [{"length": -1}]}]})", "length"},
      {R"({"layers": [{"notes": [{"at": 1e6}]}]})", "at"},
      {R"({"layers": [{"pattern": "A4 X9"}]})", "pattern"},
      {R"({"layers": [{"pattern": 5}]})", "pattern"},
      {R"({"layers": [{"pattern": "A4", "step": 0}]})", "step"},
      {R"({"layers": [{}]})", "notes"},
      {R"({"layers": [5]})", "layer"},
      {R"({"layers": [{"notes": [{"note": "A4"}], "envelope": {"sustain": 2}}]})", "sustain"},
      {R"({"layers": [{"notes": [{"note": "A4"}], "lowpass": {"from": -5}}]})", "from"},
      {R"({"loop": true, "layers": [{"notes": [{"note": "A4"}]}]})", "length"},
      {R"({"loop": "yes", "layers": [{"notes": [{"note": "A4"}]}]})", "loop"},
      {R"({"name": 7, "layers": [{"notes": [{"note": "A4"}]}]})", "name"},
  };
  for (const auto& [text, reason] : cases) {
    const auto result = ParseSynthPatch(text, "x");
    EXPECT_FALSE(result.patch.has_value()) << text;
    EXPECT_NE(result.error.find(reason), std::string::npos) << text << " → " << result.error;
  }
}

// Patches that are well formed but would keep synthesis busy for hours at start-up.
TEST(SynthPatchTest, RefusesPatchesThatAskForTooMuchSound) {
  // One note held for 100000 further steps of 0.25 s lasts about 25000 s.
  std::string holds = "A4";
  for (int i = 0; i < 100000; ++i) {
    holds += " .";
  }
  std::string longNotes;
  for (int i = 0; i < 4000; ++i) {
    // Each note ends at 59 s, within the 60-second limit, but 4000 of them add up to 236000 s of
    // sound to compute. This is what the limit on the total catches.
    longNotes += std::string(i ? "," : "") + R"({"note": "A4", "at": 0, "length": 59})";
  }
  std::string longLayers;
  for (int i = 0; i < 16; ++i) {
    // Ten steps of 5 s make 50 s per layer, which is allowed. Sixteen layers make 800 s, so the
    // total has to be summed over layers and not checked for each one alone.
    longLayers += std::string(i ? "," : "") + R"({"pattern": "A4 . . . . . . . . .", "step": 5})";
  }
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"layers": [{"step": 0.25, "pattern": ")" + holds + R"("}]})", "runs past 60 seconds"},
      {R"({"layers": [{"step": 10, "start": 55, "pattern": "A4"}]})", "runs past 60 seconds"},
      {R"({"layers": [{"notes": [)" + longNotes + "]}]}", "more than 300 seconds"},
      {R"({"layers": [)" + longLayers + "]}", "more than 300 seconds"},
  };
  for (const auto& [text, reason] : cases) {
    const auto result = ParseSynthPatch(text, "x");
    EXPECT_FALSE(result.patch.has_value()) << text;
    EXPECT_NE(result.error.find(reason), std::string::npos) << text << " → " << result.error;
  }
}

TEST(SynthPatchTest, ReadsEveryField) {
  // The first layer gives its filter as a from/to pair and the second as a single number. The
  // patch names itself, so the fallback name passed as second argument must not be used.
  const auto result = ParseSynthPatch(R"({
    "name": "chime", "peak": 0.5, "length": 2, "loop": true, "seed": 9,
    "layers": [{ "wave": "square", "duty": 0.25, "volume": 0.8, "sweep": -12,
                 "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.3, "release": 0.4},
                 "lowpass": {"from": 500, "to": 4000},
                 "notes": [{"note": "A4", "at": 0.5, "length": 0.25, "velocity": 0.6}] },
               { "wave": "noise", "lowpass": 1200, "notes": [{"freq": 100}] }]})",
                                      "file");
  ASSERT_TRUE(result.patch) << result.error;
  const auto& patch = *result.patch;
  EXPECT_EQ(patch.name, "chime");
  EXPECT_FLOAT_EQ(patch.peak, 0.5f);
  EXPECT_FLOAT_EQ(patch.length, 2.0f);
  EXPECT_TRUE(patch.loop);
  EXPECT_EQ(patch.seed, 9u);
  // Stops the test here if a layer is lost, since the lines below index into the list.
  ASSERT_EQ(patch.layers.size(), 2u);
  const auto& layer = patch.layers[0];
  EXPECT_EQ(layer.wave, Waveform::Square);
  EXPECT_FLOAT_EQ(layer.duty, 0.25f);
  EXPECT_FLOAT_EQ(layer.sweep, -12.0f);
  EXPECT_FLOAT_EQ(layer.envelope.release, 0.4f);
  EXPECT_FLOAT_EQ(layer.lowpassFrom, 500.0f);
  EXPECT_FLOAT_EQ(layer.lowpassTo, 4000.0f);
  ASSERT_EQ(layer.notes.size(), 1u);
  EXPECT_FLOAT_EQ(layer.notes[0].frequency, 440.0f);
  EXPECT_FLOAT_EQ(layer.notes[0].start, 0.5f);
  EXPECT_FLOAT_EQ(layer.notes[0].velocity, 0.6f);
  EXPECT_FLOAT_EQ(patch.layers[1].lowpassTo, 1200.0f);
  // Without a name in the text, the second argument becomes the name. A layer with an empty note
  // list is still valid.
  EXPECT_EQ(ParseSynthPatch(R"({"layers": [{"notes": []}]})", "file").patch->name, "file");
}

TEST(SynthPatchTest, PatternsHoldRestAndStepInTime) {
  const auto result = ParseSynthPatch(
      R"({"layers": [{"step": 0.5, "start": 1, "pattern": "C4 . . - E4  G4 ."}]})", "p");
  ASSERT_TRUE(result.patch) << result.error;
  const auto& notes = result.patch->layers[0].notes;
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_FLOAT_EQ(notes[0].start, 1.0f);
  EXPECT_FLOAT_EQ(notes[0].length, 1.5f);
  EXPECT_FLOAT_EQ(notes[1].start, 3.0f);
  EXPECT_FLOAT_EQ(notes[1].length, 0.5f);
  EXPECT_FLOAT_EQ(notes[2].start, 3.5f);
  EXPECT_FLOAT_EQ(notes[2].length, 1.0f);
  EXPECT_NEAR(notes[1].frequency, 329.63f, 0.01f);
}

TEST(SynthPatchTest, EveryShippedPatchReads) {
  const std::filesystem::path folder =
      std::filesystem::path(SPLASHFALL_SOURCE_DIR) / "content/sounds";
  size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const auto result = ParseSynthPatch(text.str(), entry.path().stem().string());
    // Not an assertion that stops the test, so one run reports every patch that fails. The check
    // below keeps the empty result from being read.
    EXPECT_TRUE(result.patch) << entry.path() << ": " << result.error;
    if (result.patch) {
      EXPECT_EQ(result.patch->name, entry.path().stem().string()) << "named after its file";
    }
    ++count;
  }
  // Guards against an empty folder, with which the loop would pass without testing anything.
  EXPECT_GE(count, 7u);
}

}  // namespace
