/*
 * Checks how a list of arguments becomes an options struct or an error message. A table of
 * argument lists runs through one parameterised test, where an empty error string is the sign of
 * success and a failing line must name the option or the text it refused. The separate tests then
 * read the parsed values back, including the defaults left when an option is absent and the winner
 * when one is repeated. One more test holds the help text to the list of options, so a new option
 * needs a table row, a value check and a help entry.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// One row of the table. errorPart is a fragment and not the whole message, so wording around it
// may change without touching the row.
struct ParseCase {
  std::vector<std::string> arguments;
  bool ok;
  std::string errorPart;
};

class CommandLineTest : public ::testing::TestWithParam<ParseCase> {};

// Both expectations run for accepted and refused lines alike. An accepted row has an empty
// errorPart, and finding an empty string in any string gives position 0, so the second check
// passes there by itself.
TEST_P(CommandLineTest, AcceptsOrExplains) {
  const ParseCase& c = GetParam();
  app::ParseResult result = app::ParseCommandLine(c.arguments);
  EXPECT_EQ(result.error.empty(), c.ok) << result.error;
  EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
}

// Several rows sit on a limit: 63 is one below the smallest window side of 64, 9000 is above the
// largest of 8192, and 4294967295 is the largest 32-bit seed while 4294967296 is refused. The
// dependent options, --screenshot-at and --dump-ui-at, are refused without the option they refine.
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
        ParseCase{{"--window-size"}, false, "unknown option '--window-size'"},
        ParseCase{{"--window", "800x600", "--screenshot", "a.png"}, true, ""},
        ParseCase{{"--screenshot", "a.png", "--screenshot-at", "2.5"}, true, ""},
        ParseCase{{"--window"}, false, "--window needs a value"},
        ParseCase{{"--window", "800"}, false, "not '800'"},
        ParseCase{{"--window", "800x"}, false, "not '800x'"},
        ParseCase{{"--window", "x600"}, false, "not 'x600'"},
        ParseCase{{"--window", "800x600x2"}, false, "not '800x600x2'"},
        ParseCase{{"--window", "-800x600"}, false, "not '-800x600'"},
        ParseCase{{"--window", "63x600"}, false, "64 to 8192 pixels"},
        ParseCase{{"--window", "800x9000"}, false, "not '800x9000'"},
        ParseCase{{"--window", "8a0x600"}, false, "not '8a0x600'"},
        ParseCase{{"--screenshot"}, false, "--screenshot needs a value"},
        ParseCase{{"--screenshot", "a.png", "--screenshot-at", "soon"}, false, "'soon'"},
        ParseCase{{"--screenshot-at", "3"}, false, "--screenshot-at needs --screenshot PATH"},
        ParseCase{{"--seconds", "1", "--seconds", "2"}, true, ""}, ParseCase{{"-h"}, true, ""},
        ParseCase{{"stray"}, false, "unknown option 'stray'"},
        ParseCase{{"--script", "s.txt", "--dump-ui", "ui.json", "--dump-ui-at", "4"}, true, ""},
        ParseCase{{"--script"}, false, "--script needs a value"},
        ParseCase{{"--dump-ui"}, false, "--dump-ui needs a value"},
        ParseCase{{"--dump-ui", "u.json", "--dump-ui-at", "later"},
                  false,
                  "--dump-ui-at needs a number of seconds, not 'later'"},
        ParseCase{{"--dump-ui-at", "3"}, false, "--dump-ui-at needs --dump-ui FILE"},
        ParseCase{{"--seed", "0"}, true, ""}, ParseCase{{"--seed", "4294967295"}, true, ""},
        ParseCase{{"--seed"}, false, "--seed needs a value"},
        ParseCase{{"--seed", "4294967296"}, false, "not '4294967296'"},
        ParseCase{{"--seed", "-1"}, false, "not '-1'"},
        ParseCase{{"--seed", "1.5"}, false, "--seed needs a whole number"}));

TEST(CommandLineValues, AreKept) {
  app::ParseResult result =
      app::ParseCommandLine({"--seconds", "12", "--data-dir", "d", "--scene", "s", "--fast"});
  EXPECT_EQ(result.options.seconds, 12.0);
  EXPECT_EQ(result.options.dataDir, std::filesystem::path("d"));
  EXPECT_EQ(result.options.scene, "s");
  EXPECT_TRUE(result.options.fast);
  EXPECT_FALSE(result.options.headless);
  // No --window is among the arguments, so these two values are the defaults and must change
  // together with them.
  EXPECT_EQ(result.options.windowWidth, 540) << "portrait by default";
  EXPECT_EQ(result.options.windowHeight, 960);
  EXPECT_FALSE(result.options.screenshot);
}

TEST(CommandLineValues, AutomationOptionsAreKept) {
  app::ParseResult result = app::ParseCommandLine(
      {"--script", "play.txt", "--dump-ui", "ui.json", "--dump-ui-at", "2.5", "--seed", "77"});
  // Stops here when parsing failed, as the values below would then say nothing useful.
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.script, std::filesystem::path("play.txt"));
  EXPECT_EQ(result.options.dumpUi, std::filesystem::path("ui.json"));
  EXPECT_EQ(result.options.dumpUiAt, 2.5);
  EXPECT_EQ(result.options.seed, 77u);
  app::ParseResult bare = app::ParseCommandLine({});
  // With no arguments each of these four must test as false, which is how the absence of an
  // automation option is told from a given one.
  EXPECT_FALSE(bare.options.script || bare.options.dumpUi || bare.options.dumpUiAt ||
               bare.options.seed);
}

TEST(CommandLineValues, TheLastOfARepeatedOptionCounts) {
  app::ParseResult result = app::ParseCommandLine({"--seconds", "1", "--seconds", "2"});
  EXPECT_EQ(result.options.seconds, 2.0);
}

TEST(CommandLineHelp, NamesEveryOption) {
  const std::string help = app::HelpText();
  // The two spaces before and the one after make the match exact: "--dump-ui-at" in the help
  // cannot stand in for "--dump-ui", since a space must follow the name. The help text must
  // therefore indent each option by at least two spaces.
  for (const char* option : {"--headless", "--window", "--screenshot", "--screenshot-at",
                             "--seconds", "--fast", "--data-dir", "--scene", "--report", "--script",
                             "--dump-ui", "--dump-ui-at", "--seed", "--help", "--version"}) {
    EXPECT_NE(help.find(std::string("  ") + option + " "), std::string::npos) << option;
  }
}

TEST(CommandLineValues, WindowAndScreenshotAreKept) {
  app::ParseResult result = app::ParseCommandLine(
      {"--window", "1080x1920", "--screenshot", "/tmp/p.png", "--screenshot-at", "12.5"});
  ASSERT_EQ(result.error, "");
  EXPECT_EQ(result.options.windowWidth, 1080);
  EXPECT_EQ(result.options.windowHeight, 1920);
  EXPECT_EQ(result.options.screenshot, std::filesystem::path("/tmp/p.png"));
  EXPECT_EQ(result.options.screenshotAt, 12.5);
}

}  // namespace
