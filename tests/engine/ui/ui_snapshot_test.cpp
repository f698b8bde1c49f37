// The UI tree as a dump shows it: one node per visible element in drawing order, its
// window rectangle, texts and interactable flags, in exactly the documented JSON form; and
// finding nodes by path or unique name.
#include "engine/ui/ui_snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/atomic_file.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::UiSnapshot;

// Every test starts from the same tree, which mixes elements that must be listed with ones hidden
// in three ways: by a group with zero alpha, by a mask and by being inactive. The exact dump and
// the tap points depend on these positions, so moving an element here means recomputing the
// expected values.
class UiSnapshotTest : public ui_testing::UiFixture {
 protected:
  // The screen is 1080 × 1920 and the canvas at scale 1: positions are from its centre,
  // y up; the dump counts from the top left, y down.
  void SetUp() override {
    // Must come first: it creates the canvasRect that the elements below hang from.
    UiFixture::SetUp();
    RectTransform* bar = Element("TopBar", canvasRect, {1080, 200}, {0, 860});
    Add<engine::ui::Image>(bar);
    // Placed from the centre of the bar, not of the canvas: x is 540 - 300 - 150 = 90, and the
    // bar's centre is 100 below the window's top, so y is 100 - 50 = 50.
    RectTransform* coins = Element("Coins", bar, {300, 100}, {-300, 0});
    Add<engine::ui::Text>(coins)->SetText("1,250");
    RectTransform* play = Element("Play", canvasRect, {400, 150});
    Add<engine::ui::Image>(play);
    Add<engine::ui::Button>(play);
    RectTransform* locked = Element("Locked", canvasRect, {200, 100}, {0, -200});
    Add<engine::ui::Image>(locked);
    Add<engine::ui::Button>(locked)->SetInteractable(false);
    // The zero alpha hides the whole subtree: neither Faded nor its child Ghost appears in the
    // dump, though both are active.
    RectTransform* faded = Element("Faded", canvasRect, {500, 500}, {0, 300});
    Add<engine::ui::CanvasGroup>(faded)->SetAlpha(0.0f);
    Add<engine::ui::Image>(Element("Ghost", faded, {100, 100}));
    RectTransform* viewport = Element("Viewport", canvasRect, {400, 200}, {0, -600});
    Add<engine::ui::RectMask2D>(viewport);
    Add<engine::ui::Image>(Element("RowIn", viewport, {400, 100}, {0, 40}));
    // The viewport reaches 100 up from its centre, while this row starts at 450, so it lies wholly
    // outside the mask.
    Add<engine::ui::Image>(Element("RowOut", viewport, {400, 100}, {0, 500}));
    Element("Hidden", canvasRect, {10, 10})->gameObject()->SetActive(false);
    // The dump carries the loop's time, and the expected 0.033333 is the time after this single
    // step; another step here would break the exact comparison.
    StepFrames(1);
  }

  UiSnapshot Take() { return UiSnapshot::Take(loop.Service<engine::ui::UiSystem>()); }
  // The path is relative to the canvas, as in "Viewport/RowIn", unlike a snapshot path, which
  // starts with "/canvas".
  RectTransform* Child(const std::string& path) {
    return RectTransform::Of(canvasRect->Find(path));
  }
  // Takes the first raycast result as the topmost one and gives null when nothing is hit. The
  // point is in screen pixels, y up.
  engine::GameObject* TopHit(glm::vec2 screenPoint) {
    std::vector<engine::ui::RaycastResult> hits;
    loop.Service<engine::ui::EventSystem>().RaycastAll(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
  }
};

TEST_F(UiSnapshotTest, ListsTheVisibleTreeInDrawingOrderInTheDocumentedForm) {
  nlohmann::ordered_json dump = Take().ToJson();
  // Rects are left, top, width and height in window pixels. Locked sits 200 below the centre and
  // is 100 high, so its top is 960 + 200 - 50 = 1110. Faded, Ghost, RowOut and Hidden must be
  // missing.
  const nlohmann::ordered_json expected = nlohmann::ordered_json::parse(R"({
    "time": 0.033333,
    "window": [1080, 1920],
    "nodes": [
      {"path": "/canvas", "name": "canvas", "components": ["Canvas"],
       "rect": [0.0, 0.0, 1080.0, 1920.0], "canvas": "canvas"},
      {"path": "/canvas/TopBar", "name": "TopBar", "components": ["Image"],
       "rect": [0.0, 0.0, 1080.0, 200.0], "canvas": "canvas"},
      {"path": "/canvas/TopBar/Coins", "name": "Coins", "components": ["Text"],
       "rect": [90.0, 50.0, 300.0, 100.0], "text": "1,250", "canvas": "canvas"},
      {"path": "/canvas/Play", "name": "Play", "components": ["Image", "Button"],
       "rect": [340.0, 885.0, 400.0, 150.0], "interactable": true, "canvas": "canvas"},
      {"path": "/canvas/Locked", "name": "Locked", "components": ["Image", "Button"],
       "rect": [440.0, 1110.0, 200.0, 100.0], "interactable": false, "canvas": "canvas"},
      {"path": "/canvas/Viewport", "name": "Viewport", "components": ["RectMask2D"],
       "rect": [340.0, 1460.0, 400.0, 200.0], "canvas": "canvas"},
      {"path": "/canvas/Viewport/RowIn", "name": "RowIn", "components": ["Image"],
       "rect": [340.0, 1470.0, 400.0, 100.0], "canvas": "canvas"}
    ]})");
  // Comparing text instead of trees also pins the number format, since 0 and 0.0 are equal as JSON
  // values but print differently. The ordered type keeps the keys in the order they were written.
  EXPECT_EQ(dump.dump(2), expected.dump(2));
}

TEST_F(UiSnapshotTest, WhatIsListedIsWhatThePointerCanHit) {
  UiSnapshot snapshot = Take();
  std::string error;
  EXPECT_EQ(snapshot.Find("RowOut", error), nullptr);
  RectTransform* out = Child("Viewport/RowOut");
  auto corners = out->GetWorldCorners();
  // Opposite corners average to the row's centre, at y 360 + 500 = 860. That is in the gap between
  // Locked, which ends at 810, and Play, which starts at 885, so a hit could only come from the
  // masked row.
  EXPECT_EQ(TopHit((glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f), nullptr)
      << "scrolled out of its mask: neither listed nor hit";
  const engine::ui::UiNode* row = snapshot.Find("RowIn", error);
  ASSERT_NE(row, nullptr) << error;
  // The tap point goes to the raycast unconverted, so it must be in y-up screen pixels although
  // the node's rect is y down.
  EXPECT_EQ(TopHit(row->tapPoint), row->object.get()) << "its tap point hits it";
}

TEST_F(UiSnapshotTest, ATapPointIsInsideTheMask) {
  // RowIn reaches from 10 below the viewport's top edge to 90 below it; half of a row
  // moved up by 100 is out of sight, and its tap point is the centre of what is left.
  RectTransform* row = Child("Viewport/RowIn");
  // Replaces the 40 from SetUp, which puts the row's centre on the viewport's top edge, at window
  // y 1460. The row spans 1410 to 1510, and 1460 to 1510 stays visible.
  row->SetAnchoredPosition({0, 100});
  StepFrames(1);
  std::string error;
  const engine::ui::UiSnapshot snapshot = Take();
  const engine::ui::UiNode* node = snapshot.Find("RowIn", error);
  ASSERT_NE(node, nullptr) << error;
  EXPECT_FLOAT_EQ(node->rect.y, 1410.0f) << "the rect is the element's own";
  EXPECT_FLOAT_EQ(node->tapPoint.y, 435.0f) << "halfway between 410 and 460, y up";
  EXPECT_FLOAT_EQ(node->tapPoint.x, 540.0f);
}

// An empty path marks a query that must fail, and only then is the error text compared.
struct FindCase {
  std::string query;
  std::string path;   // found; empty: not found
  std::string error;  // when not found
};

// Takes the tree from UiSnapshotTest and adds only the parameter interface, because TestWithParam
// would bring in a second ::testing::Test base.
class UiSnapshotFindTest : public UiSnapshotTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(UiSnapshotFindTest, FindsByPathOrUniqueName) {
  // Makes the bare name ambiguous while both full paths stay unique. It is the canvas's last
  // child, so the error names it second, and it is listed although it has no graphic.
  Element("Coins", canvasRect, {10, 10});  // a second "Coins", beside the top bar's
  StepFrames(1);
  UiSnapshot snapshot = Take();
  std::string error;
  const engine::ui::UiNode* node = snapshot.Find(GetParam().query, error);
  if (GetParam().path.empty()) {
    EXPECT_EQ(node, nullptr);
    EXPECT_EQ(error, GetParam().error);
  } else {
    ASSERT_NE(node, nullptr) << error;
    EXPECT_EQ(node->path, GetParam().path);
  }
}

// A query with a leading slash is matched as a full path, anything else as a name. That is why
// "TopBar/Coins" fails as a name although such a branch exists.
INSTANTIATE_TEST_SUITE_P(
    Queries, UiSnapshotFindTest,
    ::testing::Values(FindCase{"Play", "/canvas/Play", ""},
                      FindCase{"/canvas/TopBar/Coins", "/canvas/TopBar/Coins", ""},
                      FindCase{"/canvas/Coins", "/canvas/Coins", ""},
                      FindCase{
                          "Coins", "",
                          "2 visible nodes are named 'Coins': /canvas/TopBar/Coins, /canvas/Coins"},
                      FindCase{"Ghost", "", "no visible node named 'Ghost'"},
                      FindCase{"Hidden", "", "no visible node named 'Hidden'"},
                      FindCase{"/canvas/Nothing", "", "no visible node at '/canvas/Nothing'"},
                      FindCase{"TopBar/Coins", "", "no visible node named 'TopBar/Coins'"},
                      FindCase{"", "", "no visible node named ''"}));

TEST_F(UiSnapshotTest, WritesTheDumpAndSaysWhenItCannot) {
  UiSnapshot snapshot = Take();
  std::string error;
  ASSERT_TRUE(snapshot.Write(dataDir / "ui.json", error)) << error;
  std::optional<std::string> text = engine::ReadTextFile(dataDir / "ui.json");
  ASSERT_TRUE(text);
  // Compared as parsed trees, so the file's whitespace is left open.
  EXPECT_EQ(nlohmann::ordered_json::parse(*text), snapshot.ToJson());
  // A regular file now stands where the next path needs a folder, so that write has to fail.
  ASSERT_TRUE(engine::WriteFileAtomically(dataDir / "file", std::string_view("x")));
  EXPECT_FALSE(snapshot.Write(dataDir / "file" / "ui.json", error));
  EXPECT_NE(error.find("cannot write the UI dump"), std::string::npos) << error;
}

}  // namespace
