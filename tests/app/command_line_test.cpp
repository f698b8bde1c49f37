#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

struct ParseCase {
  std::vector<std::string> arguments;
  bool ok;
  std::string errorPart;
};

class CommandLineTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineTest, AcceptsOrExplains) {
  const ParseCase& c = GetParam();
  app::ParseResult result = app::ParseCommandLine(c.arguments);
  EXPECT_EQ(result.error.empty(), c.ok) << result.error;
  EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        ParseCase{{}, true, ""},
        ParseCase{{"--headless", "--fast", "--seconds", "30", "--report"}, true, ""},
        ParseCase{{"--seconds", "2.5", "--data-dir", "/tmp/x", "--scene", "GameScene"}, true, ""},
        ParseCase{{"--seconds"}, false, "--seconds needs a value"},
        ParseCase{{"--seconds", "soon"}, false, "'soon'"},
        ParseCase{{"--seconds", "-1"}, false, "'-1'"},
        ParseCase{{"--seconds", "nan"}, false, "'nan'"},
        ParseCase{{"--data-dir"}, false, "--data-dir needs a value"},
        ParseCase{{"--window-size"}, false, "unknown option '--window-size'"}));

TEST(CommandLineValues, AreKept) {
  app::ParseResult result =
      app::ParseCommandLine({"--seconds", "12", "--data-dir", "d", "--scene", "s", "--fast"});
  EXPECT_EQ(result.options.seconds, 12.0);
  EXPECT_EQ(result.options.dataDir, std::filesystem::path("d"));
  EXPECT_EQ(result.options.scene, "s");
  EXPECT_TRUE(result.options.fast);
  EXPECT_FALSE(result.options.headless);
}

}  // namespace
