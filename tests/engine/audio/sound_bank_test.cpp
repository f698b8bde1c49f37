/*
 * Loads folders of patch files into a SoundBank and checks the clips it hands out by name. Clips
 * can be synthesised on request or started early with SynthesizeAhead, and both ways must give the
 * same samples. Pointer comparisons show when a clip is reused, and sample comparisons show when
 * two banks made equal sound independently.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <unistd.h>

#include "engine/audio/sound_bank.h"
#include "engine/core/log.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::audio::SoundBank;

TEST(SoundBankTest, MakesEveryShippedSound) {
  SoundBank bank;
  const auto folder = std::filesystem::path(SPLASHFALL_SOURCE_DIR) / "content/sounds";
  const size_t made = bank.LoadDirectory(folder);
  // Equal counts mean that no two files ended up under the same name.
  EXPECT_EQ(made, bank.size());
  for (const std::string name :
       {"click", "coin", "whoosh", "levelup", "upgrade", "pop", "music_loop"}) {
    const auto clip = bank.Get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length(), 0.01f) << name;
    EXPECT_LT(clip->length(), 8.0f) << name;
    EXPECT_EQ(clip->sampleRate, 48000) << name;
  }
  EXPECT_FLOAT_EQ(bank.Get("music_loop")->length(), 4.0f);
  EXPECT_EQ(bank.Get("coin"), bank.Get("coin"));  // made once, then the same clip
  EXPECT_EQ(bank.Get("no such sound"), nullptr);
}

TEST(SoundBankTest, ClipsMadeAheadAreTheClipsMadeWhenAskedAndOutliveTheirBank) {
  const auto folder = std::filesystem::path(SPLASHFALL_SOURCE_DIR) / "content/sounds";
  SoundBank asked;
  asked.LoadDirectory(folder);
  auto started = std::make_unique<SoundBank>();
  started->LoadDirectory(folder);
  started->SynthesizeAhead();
  // Copied after the head start, so it takes over the clips already begun.
  const SoundBank copy = *started;
  const auto coinFromTheBank = started->Get("coin");
  started.reset();  // the copy's clips are still being made, or made, from their own patches
  for (const std::string name :
       {"click", "coin", "whoosh", "levelup", "upgrade", "pop", "music_loop"}) {
    const auto ahead = copy.Get(name);
    ASSERT_NE(ahead, nullptr) << name;
    // The two banks hold separate clip objects, so the samples are compared here; within one bank
    // the pointer itself must stay the same.
    EXPECT_EQ(ahead->samples, asked.Get(name)->samples) << name;
    EXPECT_EQ(copy.Get(name), ahead) << name;
  }
  EXPECT_EQ(copy.Get("coin"), coinFromTheBank);  // the copy shares what was started
  copy.SynthesizeAhead();                        // already made: the same clips stay
  EXPECT_EQ(copy.Get("coin"), coinFromTheBank);
}

TEST(SoundBankTest, ADamagedPatchIsSkippedAndLogged) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("splashfall_sounds_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // Each temporary stream closes at the end of its statement, so the file is complete before the
  // bank reads it.
  std::ofstream(folder / "good.json") << R"({"layers": [{"notes": [{"note": "A4"}]}]})";
  std::ofstream(folder / "bad.json") << R"({"layers": [{"wave": "kazoo", "notes": []}]})";
  std::ofstream(folder / "notes.txt") << "not a patch";
  SoundBank bank;
  Log::Capture log;
  // Only good.json counts: the bad patch is refused and the text file is not taken for a patch.
  EXPECT_EQ(bank.LoadDirectory(folder), 1u);
  EXPECT_NE(bank.Get("good"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Audio]", "bad.json"));
  std::filesystem::remove_all(folder);

  // The result counts what this call loaded, not what the bank already holds.
  EXPECT_EQ(bank.LoadDirectory(folder), 0u);  // gone: logged, nothing thrown
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Audio]", "cannot list"));
}

}  // namespace
