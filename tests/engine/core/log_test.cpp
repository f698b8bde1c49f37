/*
 * Checks the process-wide Log through its three outputs: in-memory captures, the file
 * logs/splashfall.log below a data folder, and standard error. The tests write entries and read an
 * output back, counting them or looking for level, tag and formatted message. Log's settings are
 * static and would leak from one test into the next, so the fixture puts them back after each.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/atomic_file.h"
#include "support/temp_dir.h"

namespace {

using engine::Log;
using engine::LogLevel;

// A file that cannot be opened gives an empty list, so a count of 0 means "nothing written"
// whether or not the log file was created.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

class LogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // An empty path turns file output off. This happens before the member dir is destroyed, so the
    // log no longer writes into the folder by then.
    Log::SetDataDirectory({});
    Log::SetMinimumLevel(LogLevel::Info);
    Log::SetStandardErrorEnabled(true);
  }
  testing_support::TempDir dir;
};

TEST_F(LogTest, CaptureSeesLevelTagAndFormattedMessage) {
  Log::Capture capture;
  Log::Warning("[SoundManager]", "no clip for {} at volume {:.1f}", "tap", 0.26);
  Log::Error("[SaveManager]", "plain text");
  ASSERT_EQ(capture.entries().size(), 2u);
  EXPECT_EQ(capture.entries()[0].level, LogLevel::Warning);
  EXPECT_EQ(capture.entries()[0].tag, "[SoundManager]");
  EXPECT_EQ(capture.entries()[0].message, "no clip for tap at volume 0.3");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "[SaveManager]", "plain"));
  EXPECT_FALSE(capture.Contains(LogLevel::Warning, "[SaveManager]"));
}

TEST_F(LogTest, CaptureStopsWhenItEnds) {
  Log::Capture outer;
  {
    Log::Capture inner;
    Log::Info("[A]", "both");
    EXPECT_EQ(inner.entries().size(), 1u);
  }
  // Written after the inner capture has gone out of scope, so the outer one holds two entries:
  // "both", which reached the two captures alike, and this one.
  Log::Info("[A]", "outer only");
  EXPECT_EQ(outer.entries().size(), 2u);
}

// One row per pair of threshold and entry level. An entry equal to the minimum is delivered, as
// with Info and Info; one below it, such as Debug under Info, reaches neither capture nor file.
struct LevelCase {
  LogLevel minimum;
  LogLevel written;
  bool delivered;
};

class LogLevelTest : public LogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LogLevelTest, MinimumLevelFiltersEveryOutput) {
  Log::SetDataDirectory(dir.path());
  Log::SetMinimumLevel(GetParam().minimum);
  Log::Capture capture;
  Log::Write(GetParam().written, "[T]", "message");
  EXPECT_EQ(capture.entries().size(), GetParam().delivered ? 1u : 0u);
  EXPECT_EQ(Lines(dir / "logs/splashfall.log").size(), GetParam().delivered ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Levels, LogLevelTest,
                         ::testing::Values(LevelCase{LogLevel::Info, LogLevel::Debug, false},
                                           LevelCase{LogLevel::Info, LogLevel::Info, true},
                                           LevelCase{LogLevel::Debug, LogLevel::Debug, true},
                                           LevelCase{LogLevel::Error, LogLevel::Warning, false},
                                           LevelCase{LogLevel::Error, LogLevel::Error, true}));

TEST_F(LogTest, FileGetsLinesOnceDataFolderIsSet) {
  Log::Info("[Before]", "not in the file");
  Log::SetDataDirectory(dir.path());
  EXPECT_EQ(Log::filePath(), dir / "logs/splashfall.log");
  Log::Warning("[PopupController]", "no popup with id {}", "settings");
  Log::SetDataDirectory({});
  Log::Info("[After]", "not in the file either");

  std::vector<std::string> lines = Lines(dir / "logs/splashfall.log");
  ASSERT_EQ(lines.size(), 1u);
  // Matched as a substring from the space before the level, so whatever the line starts with is
  // left unchecked.
  EXPECT_NE(lines[0].find(" Warning [PopupController] no popup with id settings"),
            std::string::npos)
      << lines[0];
}

TEST_F(LogTest, ReopeningAppendsToEarlierRuns) {
  Log::SetDataDirectory(dir.path());
  Log::Info("[Run]", "first");
  Log::SetDataDirectory(dir.path());
  Log::Info("[Run]", "second");
  EXPECT_EQ(Lines(dir / "logs/splashfall.log").size(), 2u);
}

TEST_F(LogTest, LargeLogFromEarlierRunsIsKeptAsPreviousGeneration) {
  // One byte over the limit, which makes the log start a new file. The old contents must turn up
  // unchanged under the ".1" name, and the current file then holds just the fresh line.
  std::string big(Log::kMaxFileBytes + 1, 'x');
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "logs/splashfall.log", big));
  Log::SetDataDirectory(dir.path());
  Log::Info("[Run]", "fresh");
  EXPECT_EQ(engine::ReadTextFile(dir / "logs/splashfall.log.1"), big);
  EXPECT_EQ(Lines(dir / "logs/splashfall.log").size(), 1u);
}

TEST_F(LogTest, StandardErrorGetsTheSameLine) {
  ::testing::internal::CaptureStderr();
  Log::Error("[Routine]", "routine failed");
  std::string written = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(written.find(" Error [Routine] routine failed\n"), std::string::npos) << written;
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 200;
  // Keeps the 800 lines of this test (4 threads with 200 each) out of the test output.
  Log::SetStandardErrorEnabled(false);
  Log::SetDataDirectory(dir.path());
  Log::Capture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kPerThread; ++i) {
        Log::Info("[Worker]", "thread {} line {} end", t, i);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(capture.entries().size(), size_t{kThreads * kPerThread});
  std::vector<std::string> lines = Lines(dir / "logs/splashfall.log");
  ASSERT_EQ(lines.size(), size_t{kThreads * kPerThread});
  for (const std::string& line : lines) {
    // Lines mixed together by two threads would lose their header or their ending. This check also
    // has to come first: a line that passes it is longer than four characters, so the size() - 4
    // below cannot wrap around.
    ASSERT_NE(line.find(" Info [Worker] thread "), std::string::npos) << line;
    ASSERT_EQ(line.substr(line.size() - 4), " end") << line;
  }
}

}  // namespace
