// Runs the real program the way a player or CI would.
#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include "support/temp_dir.h"

namespace {

struct Outcome {
  int exitCode;
  std::string output;
};

Outcome RunGame(const std::string& arguments, const std::string& environment = "") {
  std::string command = environment +
                        " SDL_AUDIODRIVER=dummy " SPLASHFALL_BINARY_DIR "/src/app/splashfall " +
                        arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ProgramTest, HeadlessFastRunReportsItsFrames) {
  testing_support::TempDir data;
  Outcome run =
      RunGame("--headless --fast --seconds 30 --report --data-dir " + data.path().string());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  auto begin = run.output.find('{');
  ASSERT_NE(begin, std::string::npos) << run.output;
  nlohmann::json report = nlohmann::json::parse(run.output.substr(begin));
  EXPECT_EQ(report["frames"], 900);
  EXPECT_NEAR(report["game_seconds"].get<double>(), 30.0, 1e-3);
  for (const char* key : {"mean", "p99", "max"}) {
    EXPECT_TRUE(report["frame_cpu_ms"][key].is_number()) << key;
  }
  EXPECT_TRUE(std::filesystem::exists(data.path() / "logs" / "splashfall.log"));
}

TEST(ProgramTest, ExitCodesTellUsageFromFatalErrors) {
  testing_support::TempDir data;
  std::string dir = " --data-dir " + data.path().string();
  Outcome bad = RunGame("--frobnicate" + dir);
  EXPECT_EQ(bad.exitCode, 2);
  EXPECT_NE(bad.output.find("unknown option '--frobnicate'"), std::string::npos);
  EXPECT_NE(bad.output.find("Usage:"), std::string::npos);

  Outcome unknownScene = RunGame("--headless --seconds 0 --scene Nowhere" + dir);
  EXPECT_EQ(unknownScene.exitCode, 2);
  EXPECT_NE(unknownScene.output.find("no scene named 'Nowhere'"), std::string::npos);

  Outcome brokenContent =
      RunGame("--headless --seconds 0" + dir, "SPLASHFALL_CONTENT_DIR=" + data.path().string());
  EXPECT_EQ(brokenContent.exitCode, 1);
  EXPECT_NE(brokenContent.output.find("content error"), std::string::npos) << brokenContent.output;

  EXPECT_EQ(RunGame("--help").exitCode, 0);
  EXPECT_NE(RunGame("--version").output.find("splashfall "), std::string::npos);
}

}  // namespace
