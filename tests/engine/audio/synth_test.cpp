/*
 * Turns small JSON patches into clips and measures the samples. Exact values are compared only for
 * repeatability; otherwise the tests use measures that survive normalisation, such as zero
 * crossings for pitch, peaks within time windows for loudness, and differences between
 * neighbouring samples for brightness. Patch parses the text first, so a broken patch shows up as
 * a parse error and not as a strange sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/synth.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::ParseSynthPatch;
using engine::audio::Synthesize;
using engine::audio::SynthPatch;

SynthPatch Patch(const std::string& json) {
  auto result = ParseSynthPatch(json, "test");
  EXPECT_TRUE(result.patch) << result.error;
  // A failed parse is reported above, then an empty patch stands in so that the missing value is
  // not read.
  return result.patch.value_or(SynthPatch{});
}

// Counts sign changes between neighbours in [from, to), with zero counted as positive. A plain
// tone crosses twice per cycle, so crossings divided by twice the seconds give its frequency. The
// end must not exceed the sample count.
int ZeroCrossings(const AudioClip& clip, size_t from, size_t to) {
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i) {
    crossings += (clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f);
  }
  return crossings;
}

// Sums the squared steps between neighbouring samples. Fast changes make large steps, so high
// frequencies weigh far more than low ones of equal loudness.
double HighFrequencyEnergy(const AudioClip& clip) {
  double energy = 0.0;
  for (size_t i = 1; i < clip.samples.size(); ++i) {
    const double step = clip.samples[i] - clip.samples[i - 1];
    energy += step * step;
  }
  return energy;
}

float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.samples) {
    peak = std::max(peak, std::abs(s));
  }
  return peak;
}

// A printf format: %d takes the seed, so any other percent sign added here would have to be
// doubled.
const char* kNoise = R"({"seed": %d, "layers": [{"wave": "noise", "notes": [{"length": 0.1}]}]})";

std::string WithSeed(int seed) {
  char text[200];
  std::snprintf(text, sizeof text, kNoise, seed);
  return text;
}

TEST(SynthTest, TheSamePatchAlwaysGivesTheSameSamples) {
  const SynthPatch patch = Patch(WithSeed(4));
  const AudioClip a = Synthesize(patch);
  const AudioClip b = Synthesize(patch);
  EXPECT_EQ(a.samples, b.samples);
  // A different seed has to change the noise; otherwise the equality above would also hold for a
  // generator that ignores it.
  EXPECT_NE(Synthesize(Patch(WithSeed(5))).samples, a.samples);
}

TEST(SynthTest, EveryWaveformPlaysItsPitchAtTheNormalisedPeak) {
  for (const std::string wave : {"sine", "square", "saw", "triangle"}) {
    const AudioClip clip =
        Synthesize(Patch(R"({"peak": 0.6, "layers": [{"wave": ")" + wave +
                         R"(", "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0},
            "notes": [{"freq": 500, "length": 1}]}]})"));
    EXPECT_EQ(clip.frames(), 48000u) << wave;
    EXPECT_NEAR(Peak(clip), 0.6f, 1e-5f) << wave;
    // 500 cycles a second cross zero about 1000 times.
    EXPECT_NEAR(ZeroCrossings(clip, 0, clip.samples.size()), 1000, 12) << wave;
  }
}

TEST(SynthTest, EnvelopeShapesTheNote) {
  const AudioClip clip = Synthesize(Patch(R"({"layers": [{"wave": "sine",
      "envelope": {"attack": 0.1, "decay": 0.1, "sustain": 0.5, "release": 0.2},
      "notes": [{"freq": 1000, "length": 0.4}]}]})"));
  // The release comes after the note's length: 0.4 + 0.2 = 0.6 s, or 28800 frames.
  EXPECT_EQ(clip.frames(), static_cast<size_t>(0.6f * 48000));
  // The largest sample in a window given in seconds. The shortest window used is 10 ms, ten cycles
  // of the 1000 Hz tone, so it contains crests and not just a quiet part of a wave.
  const auto loudness = [&clip](float from, float to) {
    float peak = 0.0f;
    for (size_t i = size_t(from * 48000); i < size_t(to * 48000); ++i) {
      peak = std::max(peak, std::abs(clip.samples[i]));
    }
    return peak;
  };
  EXPECT_LT(loudness(0.0f, 0.01f), loudness(0.09f, 0.1f) * 0.2f);             // attack ramps up
  // The attack peaks at 0.1 s and the decay is over by 0.2 s. A ratio is used because
  // normalisation changes the absolute levels.
  EXPECT_NEAR(loudness(0.25f, 0.35f) / loudness(0.09f, 0.11f), 0.5f, 0.02f);  // sustain
  EXPECT_LT(loudness(0.58f, 0.6f), loudness(0.25f, 0.35f) * 0.15f);           // released
}

TEST(SynthTest, APitchSweepRaisesThePitchOverTheNote) {
  const AudioClip clip = Synthesize(Patch(R"({"layers": [{"wave": "sine", "sweep": 12,
      "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0},
      "notes": [{"freq": 400, "length": 1}]}]})"));
  // A steady 400 Hz would cross 80 times in this tenth of a second. A sweep of 12 semitones
  // doubles the pitch over the note, so the first tenth averages about 414 Hz and the last about
  // 773 Hz, giving roughly 83 and 155 crossings.
  const int start = ZeroCrossings(clip, 0, 4800);
  const int end = ZeroCrossings(clip, 43200, 48000);
  EXPECT_NEAR(start, 82, 6);  // a little above 400 Hz over the first tenth
  EXPECT_NEAR(end, 155, 8);   // close to 800 Hz by the end
}

TEST(SynthTest, ALowPassTakesTheEdgeOffNoise) {
  const std::string open = R"({"layers": [{"wave": "noise", "notes": [{"length": 0.5}]}]})";
  const std::string filtered =
      R"({"layers": [{"wave": "noise", "lowpass": 300, "notes": [{"length": 0.5}]}]})";
  // Neither patch sets a seed, so the filter is the only difference between the two texts.
  EXPECT_LT(HighFrequencyEnergy(Synthesize(Patch(filtered))) * 20.0,
            HighFrequencyEnergy(Synthesize(Patch(open))));
}

TEST(SynthTest, LayersAndNotesAddUpAndSilenceStaysSilent) {
  // A note with no velocity still takes up its time, so the clip has samples, whereas a layer
  // without notes gives an empty clip.
  const AudioClip silent = Synthesize(Patch(R"({"layers": [{"notes": [{"velocity": 0}]}]})"));
  EXPECT_FALSE(silent.samples.empty());
  EXPECT_EQ(Peak(silent), 0.0f);
  EXPECT_TRUE(Synthesize(Patch(R"({"layers": [{"notes": []}]})")).samples.empty());
  const AudioClip fixed =
      Synthesize(Patch(R"({"length": 0.05, "layers": [{"notes": [{"length": 1}]}]})"));
  EXPECT_EQ(fixed.frames(), 2400u);  // cut at the patch's length
}

// The note stops at 1 s and its release runs on to 1.3 s, so the last 0.3 s is added to the start
// of the clip. Without wrapping, the start would be silent until 0.5 s and the tail would be cut
// off at the seam.
TEST(SynthTest, ALoopWrapsItsTailsSoItsSeamIsSmooth) {
  // A note that rings past the end: its tail carries on at the start of the clip.
  const std::string json = R"({"loop": true, "length": 1, "layers": [{"wave": "sine",
      "envelope": {"attack": 0.001, "decay": 0, "sustain": 1, "release": 0.3},
      "notes": [{"freq": 220, "at": 0.5, "length": 0.5}]}]})";
  const AudioClip clip = Synthesize(Patch(json));
  ASSERT_EQ(clip.frames(), 48000u);
  EXPECT_GT(std::abs(clip.samples[100]), 0.0f);  // the tail sounds at the start
  float largestStep = 0.0f;
  for (size_t i = 1; i < clip.samples.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
  }
  // The jump from the last sample back to the first may be no larger than the biggest step inside
  // the clip, so the seam does not stand out as a click.
  EXPECT_LE(std::abs(clip.samples.front() - clip.samples.back()), largestStep);
}

}  // namespace
