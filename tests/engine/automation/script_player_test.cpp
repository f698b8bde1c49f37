// Scripts played into a loop: taps, drags and keys arrive as real pointer and key events on
// exactly the frames the timing rule gives, nodes are found by path or unique name, and a
// missing or ambiguous node ends the script with the reason.
#include "engine/automation/script_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/ui_snapshot.h"

namespace {

using engine::ui::PointerEventData;
using engine::ui::RectTransform;

// Writes "<object> <event> @<frame>" for every pointer and key event it sees, frames counted
// from the start of the test.
class Witness : public engine::Component,
                public engine::ui::IPointerDownHandler,
                public engine::ui::IPointerUpHandler,
                public engine::ui::IPointerClickHandler,
                public engine::ui::IBeginDragHandler,
                public engine::ui::IDragHandler,
                public engine::ui::IEndDragHandler {
 public:
  Witness(std::vector<std::string>* log, bool watchesKeys) : log_(log), watchesKeys_(watchesKeys) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnBeginDrag(PointerEventData& data) override { Note("begin-drag", data.position); }
  void OnDrag(PointerEventData& data) override { Note("drag", data.position); }
  void OnEndDrag(PointerEventData& data) override { Note("end-drag", data.position); }
  void Update() override {
    auto& input = engine::input::Input::Current();
    if (watchesKeys_ && input.GetKeyDown(engine::input::kBackKey)) {
      Note("back-down");
    }
    if (watchesKeys_ && input.GetKeyUp(engine::input::kBackKey)) {
      Note("back-up");
    }
  }

 private:
  void Note(const std::string& what) {
    log_->push_back(name() + " " + what + " @" + std::to_string(engine::Time::frameCount));
  }
  // Drags also say where the pointer is, in window pixels (y down).
  void Note(const std::string& what, glm::vec2 screen) {
    Note(what + " " + std::to_string(std::lround(screen.x)) + "," +
         std::to_string(std::lround(1920.0f - screen.y)));
  }
  std::vector<std::string>* log_;
  bool watchesKeys_;
};

class ScriptPlayerTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // In window pixels: the button's centre is (300, 400), the pad's (800, 1000).
    button = Target("okButton", {300, 400}, true);
    Add<engine::ui::Button>(button)->onClick.AddListener([this] { ++clicks; });
    pad = Target("dragPad", {800, 1000}, false);
  }

  RectTransform* Target(const std::string& name, glm::vec2 windowCenter, bool watchesKeys) {
    glm::vec2 screen(windowCenter.x, 1920.0f - windowCenter.y);
    RectTransform* rect = Element(name, canvasRect, {200, 200}, screen - glm::vec2(540, 960));
    Add<engine::ui::Image>(rect);
    rect->gameObject()->AddComponent<Witness>(&log, watchesKeys);
    return rect;
  }

  engine::automation::ScriptPlayer& player() {
    return loop.Service<engine::automation::ScriptPlayer>();
  }

  void Play(const std::string& text) {
    engine::automation::InputScript script = engine::automation::ParseInputScript(text);
    ASSERT_EQ(script.error, "");
    player().Play(std::move(script));
  }

  RectTransform* button = nullptr;
  RectTransform* pad = nullptr;
  int clicks = 0;
  std::vector<std::string> log;
};

TEST_F(ScriptPlayerTest, TapsDragsAndKeysLandOnTheirFramesInOrder) {
  // At 30 frames a second a step at 0.1 s is played at the end of frame 3; its input starts
  // in frame 4.
  Play(
      "at 0.1 tap 300 400\n"
      "at 0.2 key back\n"
      "at 0.3 drag 700 1000 900 1000 0.1\n"
      "at 0.5 tap okButton\n");
  StepFrames(9);
  EXPECT_FALSE(player().finished()) << "the drag is still to come";
  StepFrames(11);
  EXPECT_TRUE(player().finished());
  EXPECT_FALSE(player().failed()) << player().error();
  const std::vector<std::string> expected = {
      "okButton down @4",
      "okButton up @5",
      "okButton click @5",
      "okButton back-down @7",
      "okButton back-up @8",
      // Pressed at 700 in frame 10, then three moves of 66⅔ pixels over frames 11 to 13 and
      // the release in frame 14, still over the pad.
      "dragPad down @10",
      "dragPad begin-drag 767,1000 @11",
      "dragPad drag 767,1000 @11",
      "dragPad drag 833,1000 @12",
      "dragPad drag 900,1000 @13",
      "dragPad up @14",
      "dragPad click @14",
      "dragPad end-drag 900,1000 @14",
      "okButton down @16",
      "okButton up @17",
      "okButton click @17",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptPlayerTest, LaterInputWaitsForEarlierInput) {
  // Both due at the end of frame 1: the tap comes only after the drag has let go.
  Play(
      "at 0 drag 700 1000 900 1000 0.1\n"
      "at 0 tap okButton\n");
  StepFrames(10);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "okButton click @8");
  EXPECT_EQ(log[log.size() - 3], "okButton down @7");
}

TEST_F(ScriptPlayerTest, DragsThroughNodesCentresAndPoints) {
  Play("at 0 drag okButton dragPad 300 700 0.2\n");
  StepFrames(10);
  EXPECT_TRUE(player().finished());
  // Six moves, evenly by distance along the path: to the pad's centre and on to (300, 700),
  // where nothing is; the pressed button takes the drag.
  const std::vector<std::string> expected = {
      "okButton down @2",         "okButton begin-drag 446,575 @3",
      "okButton drag 446,575 @3", "okButton drag 591,749 @4",
      "okButton drag 737,924 @5", "okButton drag 690,934 @6",
      "okButton drag 495,817 @7", "okButton drag 300,700 @8",
      "okButton up @9",           "okButton end-drag 300,700 @9",
  };
  EXPECT_EQ(log, expected);
  EXPECT_EQ(clicks, 0) << "released off the button";
}

struct MissingNodeCase {
  std::string step;
  std::string error;
};

class ScriptNodeTest : public ScriptPlayerTest,
                       public ::testing::WithParamInterface<MissingNodeCase> {};

TEST_P(ScriptNodeTest, AMissingOrAmbiguousNodeEndsTheScript) {
  Element("twin", canvasRect, {10, 10}, {-300, 0});
  Element("twin", canvasRect, {10, 10}, {300, 0});
  Play(GetParam().step + "\nat 1 tap okButton\n");
  StepFrames(2);
  EXPECT_TRUE(player().failed());
  EXPECT_TRUE(player().finished()) << "a failed script is over";
  EXPECT_EQ(player().error(), GetParam().error);
  StepFrames(40);
  EXPECT_TRUE(log.empty()) << "nothing after the failed step is played";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptNodeTest,
    ::testing::Values(
        MissingNodeCase{"at 0 tap nowhere", "line 1 (at 0): no visible node named 'nowhere'"},
        MissingNodeCase{"at 0 tap /canvas/nowhere",
                        "line 1 (at 0): no visible node at '/canvas/nowhere'"},
        MissingNodeCase{"at 0 drag okButton twin 0.1",
                        "line 1 (at 0): 2 visible nodes are named 'twin': /canvas/twin, "
                        "/canvas/twin"},
        MissingNodeCase{"at 0 tap /canvas/twin",
                        "line 1 (at 0): 2 visible nodes have the path '/canvas/twin': "
                        "/canvas/twin, /canvas/twin"}));

TEST_F(ScriptPlayerTest, AHiddenNodeCannotBeTapped) {
  button->gameObject()->SetActive(false);
  Play("at 0 tap okButton\n");
  StepFrames(1);
  EXPECT_EQ(player().error(), "line 1 (at 0): no visible node named 'okButton'");
}

TEST_F(ScriptPlayerTest, TapsAnAbsolutePath) {
  Play("at 0 tap /canvas/okButton\n");
  StepFrames(4);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(player().finished());
}

TEST_F(ScriptPlayerTest, DumpsTheUiWhenItsStepIsDue) {
  const auto file = dataDir / "ui.json";
  Play("at 0.1 tap okButton\nat 0.2 dump-ui " + file.string() + "\n");
  StepFrames(5);
  EXPECT_FALSE(std::filesystem::exists(file)) << "not before its time";
  StepFrames(1);
  std::optional<std::string> text = engine::ReadTextFile(file);
  ASSERT_TRUE(text);
  nlohmann::json dump = nlohmann::json::parse(*text);
  EXPECT_NEAR(dump["time"].get<double>(), 0.2, 1e-6);
  EXPECT_EQ(dump["nodes"].size(), 3u);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptPlayerTest, ADumpThatCannotBeWrittenEndsTheScript) {
  // A file where the dump's folder would have to be.
  ASSERT_TRUE(engine::WriteFileAtomically(dataDir / "blocker", std::string_view("x")));
  Play("at 0 dump-ui " + (dataDir / "blocker" / "x.json").string() + "\n");
  StepFrames(1);
  EXPECT_NE(player().error().find("cannot write the UI dump"), std::string::npos)
      << player().error();
}

}  // namespace
