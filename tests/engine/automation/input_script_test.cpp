// Reading input scripts: every kind of step, comments and quoting, and each way a line can
// be wrong, refused with its line number and the reason.
#include "engine/automation/input_script.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"

namespace {

using engine::automation::InputScript;
using engine::automation::ParseInputScript;
using engine::automation::StepKind;
using engine::input::KeyCode;

// Eleven source lines become nine steps: the comment line and the blank line add none. The two
// drags at 2.0 and the last two steps at 4.0 show that a step may share its time with the one
// before.
TEST(InputScriptTest, ReadsEveryKindOfStep) {
  InputScript script = ParseInputScript(
      "# a whole script\n"
      "\n"
      "at 1.0 tap 270 480\n"
      "at 1.5 tap upgradeSpeedBtn   # the speed button\n"
      "  at 2.0 drag 100 800 300 800 0.3\n"
      "at 2.0 drag letter0 letter2 letter1 0.5\n"
      "at 2.5 drag /Canvas/Wheel/letter0 120 40 0\n"
      "at 3.0 key back\n"
      "at 3 tap \"Tap Button\"\n"
      "at 4.0 screenshot out.png\n"
      "at 4.0 dump-ui out.json\n");
  ASSERT_EQ(script.error, "");
  // Stops the test on a wrong count, since the checks below index into steps and a refused script
  // has none.
  ASSERT_EQ(script.steps.size(), 9u);
  const auto& s = script.steps;

  EXPECT_EQ(s[0].line, 3);
  EXPECT_EQ(s[0].kind, StepKind::Tap);
  EXPECT_DOUBLE_EQ(s[0].at, 1.0);
  ASSERT_EQ(s[0].targets.size(), 1u);
  EXPECT_EQ(s[0].targets[0].point, glm::vec2(270, 480));
  // A point target leaves the node name empty, which tells it from a node target.
  EXPECT_EQ(s[0].targets[0].node, "");

  EXPECT_EQ(s[1].targets[0].node, "upgradeSpeedBtn");

  EXPECT_EQ(s[2].line, 5);
  EXPECT_EQ(s[2].kind, StepKind::Drag);
  // The last of the five numbers is the duration; the four before it pair up as (100, 800) and
  // (300, 800).
  ASSERT_EQ(s[2].targets.size(), 2u);
  EXPECT_EQ(s[2].targets[0].point, glm::vec2(100, 800));
  EXPECT_EQ(s[2].targets[1].point, glm::vec2(300, 800));
  EXPECT_DOUBLE_EQ(s[2].duration, 0.3);

  ASSERT_EQ(s[3].targets.size(), 3u);
  EXPECT_EQ(s[3].targets[2].node, "letter1");
  EXPECT_DOUBLE_EQ(s[3].duration, 0.5);

  ASSERT_EQ(s[4].targets.size(), 2u) << "nodes and points mix";
  EXPECT_EQ(s[4].targets[0].node, "/Canvas/Wheel/letter0");
  EXPECT_EQ(s[4].targets[1].point, glm::vec2(120, 40));
  EXPECT_DOUBLE_EQ(s[4].duration, 0.0);

  EXPECT_EQ(s[5].kind, StepKind::Key);
  EXPECT_EQ(s[5].key, engine::input::kBackKey);

  // Quotes keep the space inside one word and are not part of the name.
  EXPECT_EQ(s[6].targets[0].node, "Tap Button");

  EXPECT_EQ(s[7].kind, StepKind::Screenshot);
  EXPECT_EQ(s[7].file, "out.png");
  EXPECT_EQ(s[8].kind, StepKind::DumpUi);
  EXPECT_EQ(s[8].file, "out.json");
  EXPECT_DOUBLE_EQ(script.lastStepTime(), 4.0);
}

TEST(InputScriptTest, AnEmptyScriptHasNoSteps) {
  InputScript script = ParseInputScript("# nothing to do\n\n   \n");
  EXPECT_EQ(script.error, "");
  EXPECT_TRUE(script.steps.empty());
  EXPECT_DOUBLE_EQ(script.lastStepTime(), 0.0);
}

struct BadLine {
  std::string text;
  std::string error;
};

class InputScriptRefusalTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptRefusalTest, NamesTheLineAndTheReason) {
  InputScript script = ParseInputScript("# fine so far\nat 0.5 key back\n" + GetParam().text);
  EXPECT_EQ(script.error, GetParam().error);
  EXPECT_TRUE(script.steps.empty()) << "a refused script plays nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptRefusalTest,
    ::testing::Values(
        BadLine{"tap 1 2", "line 3: expected 'at TIME ACTION ...'"},
        BadLine{"at 1", "line 3: expected 'at TIME ACTION ...'"},
        BadLine{"\"at\" 1 tap 2 3", "line 3: expected 'at TIME ACTION ...'"},
        BadLine{"at soon tap 1 2", "line 3: 'soon' is not a time in seconds"},
        BadLine{"at -1 tap 1 2", "line 3: '-1' is not a time in seconds"},
        BadLine{"at inf tap 1 2", "line 3: 'inf' is not a time in seconds"},
        BadLine{"at 0.2 tap 1 2", "line 3: time 0.2 comes before the previous step's 0.5"},
        BadLine{"at 1 jump 1 2",
                "line 3: unknown action 'jump' (tap, drag, key, screenshot, "
                "dump-ui)"},
        BadLine{"at 1 tap", "line 3: tap needs one point (x y) or one node"},
        BadLine{"at 1 tap 1", "line 3: a point needs two numbers, x and y"},
        BadLine{"at 1 tap 1 2 3 4", "line 3: tap needs one point (x y) or one node"},
        BadLine{"at 1 tap a b", "line 3: tap needs one point (x y) or one node"},
        BadLine{"at 1 tap \"Tap Button", "line 3: a quote is not closed"},
        BadLine{"at 1 drag 1 2 3 4", "line 3: a point needs two numbers, x and y"},
        BadLine{"at 1 drag 1 2 0.5", "line 3: drag needs two or more points or nodes"},
        BadLine{"at 1 drag a b", "line 3: drag ends with its duration in seconds"},
        BadLine{"at 1 drag a b -0.5", "line 3: drag ends with its duration in seconds"},
        BadLine{"at 1 drag", "line 3: drag ends with its duration in seconds"},
        BadLine{"at 1 key", "line 3: key needs one key name"},
        BadLine{"at 1 key back twice", "line 3: key needs one key name"},
        BadLine{"at 1 key hyperspace", "line 3: unknown key 'hyperspace'"},
        BadLine{"at 1 screenshot", "line 3: screenshot needs one file name"},
        BadLine{"at 1 dump-ui a.json b.json", "line 3: dump-ui needs one file name"},
        BadLine{"at 1 dump-ui \"\"", "line 3: dump-ui needs one file name"},
        BadLine{"\n\nat 1 tap 1 2\nat 2 tap", "line 6: tap needs one point (x y) or one node"}));

TEST(InputScriptTest, KeysHaveReadableNames) {
  EXPECT_EQ(engine::automation::KeyNamed("back"), engine::input::kBackKey);
  EXPECT_EQ(engine::automation::KeyNamed("enter"), KeyCode::Return);
  EXPECT_EQ(engine::automation::KeyNamed("left"), KeyCode::LeftArrow);
  EXPECT_EQ(engine::automation::KeyNamed("q"), KeyCode::Q);
  EXPECT_EQ(engine::automation::KeyNamed("7"), KeyCode::Alpha7);
  // Names are matched by case: q is a key and Q is not. An unknown name gives None.
  EXPECT_EQ(engine::automation::KeyNamed("Q"), KeyCode::None);
  EXPECT_EQ(engine::automation::KeyNamed(""), KeyCode::None);
}

TEST(InputScriptTest, LoadsAFileAndSaysWhenItCannot) {
  testing_support::TempDir folder;
  const auto file = folder / "s.txt";
  {
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    // If the carriage return stayed on the last word of a line, neither back nor space would match
    // its key name.
    std::fputs("at 1 key back\r\nat 2 key space\r\n", out);
    std::fclose(out);
  }
  InputScript script = engine::automation::LoadInputScript(file);
  EXPECT_EQ(script.error, "");
  EXPECT_EQ(script.steps.size(), 2u) << "Windows line ends read as well";
  InputScript missing = engine::automation::LoadInputScript(folder / "none.txt");
  // There is no script line to blame here, so the message carries the path in place of a line
  // number.
  EXPECT_EQ(missing.error, "cannot read the script " + (folder / "none.txt").string());
}

}  // namespace
