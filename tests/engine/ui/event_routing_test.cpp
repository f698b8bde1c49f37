/*
 * Drives the UI event system with injected pointer input and checks which object responds. A test
 * builds rectangles under the fixture's canvas, queues moves, presses and releases through
 * input(), then steps frames, because the results only show once the loop has run. They come back
 * as click counters bumped by button listeners, as a log of event names, or as button state and
 * image tint. Positions are screen pixels with the canvas centre at (540, 960), so overlaps can be
 * worked out from a centre and a size. Fewer steps could leave input unhandled when the checks
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::CanvasGroup;
using engine::ui::Image;
using engine::ui::PointerEventData;
using engine::ui::RectTransform;

// Records every pointer event it receives, tagged with its object's name.
class Recorder : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IPointerEnterHandler,
                 public engine::ui::IPointerExitHandler {
 public:
  // The log is borrowed, so it must outlive the component; the tests pass the fixture's own
  // member.
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }

 private:
  // An entry is the object's name, a space and the event, such as "target down", so the order of
  // entries is the order of delivery.
  void Note(const std::string& what) { log_->push_back(name() + " " + what); }
  std::vector<std::string>* log_;
};

// Adds a button builder and a log to the UI fixture. GoogleTest builds a new fixture object for
// each test, so the log starts empty.
class EventRoutingTest : public ui_testing::UiFixture {
 protected:
  // A button with an image, centred at `center` (screen pixels) on `parent`.
  Button* MakeButton(const std::string& name, RectTransform* parent, glm::vec2 center,
                     glm::vec2 size, int* clicks) {
    // Turns a screen position into an offset from the canvas centre: (500, 500) becomes (-40,
    // -460). This is right only while the parent is itself centred on the canvas, as the parents
    // passed here are.
    RectTransform* rect = Element(name, parent, size, center - glm::vec2(540, 960));
    // The image is what the pointer can hit, and it also shows the button's state as a tint.
    Add<Image>(rect);
    Button* button = Add<Button>(rect);
    // Only the pointer is captured, so the counter must live for as long as the button can be
    // clicked.
    button->onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }

  std::vector<std::string> log;
};

// The lower button spans x 400 to 600 and the upper one 450 to 650. A click at x 560 is inside
// both and must reach the later sibling alone, while x 420 is inside the lower one only.
TEST_F(EventRoutingTest, AClickReachesTheTopmostButtonOnly) {
  int below = 0;
  int above = 0;
  MakeButton("below", canvasRect, {500, 500}, {200, 200}, &below);
  MakeButton("above", canvasRect, {550, 500}, {200, 200}, &above);  // later sibling: on top
  input().InjectClick({560, 500});
  StepFrames(3);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  input().InjectClick({420, 500});  // only the lower one is there
  StepFrames(3);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
}

TEST_F(EventRoutingTest, PressReleaseAndHoverArriveInOrder) {
  RectTransform* rect = Element("target", canvasRect, {100, 100});
  Add<Image>(rect);
  rect->gameObject()->AddComponent<Recorder>(&log);
  // Starting outside the target makes the next move the one that enters it.
  input().InjectPointerMove({0, 0});
  input().InjectPointerMove({540, 960});
  input().InjectPointerDown({540, 960});
  // The release is a few pixels from the press but still on the target, which spans x 490 to 590
  // and y 910 to 1010, so it counts as a click, reported after the up event.
  input().InjectPointerUp({545, 962});
  input().InjectPointerMove({0, 0});
  StepFrames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"target enter", "target down", "target up",
                                           "target click", "target exit"}));
}

TEST_F(EventRoutingTest, ReleasingElsewhereIsNoClick) {
  int clicks = 0;
  MakeButton("button", canvasRect, {540, 960}, {100, 100}, &clicks);
  // The press lands on the button but the release at (900, 300) is far outside it, and a click
  // needs both on the same object.
  input().InjectPointerDown({540, 960});
  input().InjectPointerMove({900, 300});
  input().InjectPointerUp({900, 300});
  StepFrames(4);
  EXPECT_EQ(clicks, 0);
}

// The parent has a handler but no image, and the label has an image but no handler. The pointer
// hits the label, and the events climb to the parent, which logs them under its own name.
TEST_F(EventRoutingTest, EventsBubbleUpToTheNearestHandler) {
  RectTransform* parent = Element("parent", canvasRect, {300, 300});
  parent->gameObject()->AddComponent<Recorder>(&log);
  RectTransform* label = Element("label", parent, {50, 50});
  Add<Image>(label);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(log,
            (std::vector<std::string>{"parent enter", "parent down", "parent up", "parent click"}));
}

TEST_F(EventRoutingTest, NonBlockingGroupsLetThePointerThroughAndGraphicsCanOptOut) {
  int clicks = 0;
  MakeButton("button", canvasRect, {540, 960}, {100, 100}, &clicks);
  // A later sibling as large as the canvas, so it lies over the button everywhere.
  RectTransform* overlay = Element("overlay", canvasRect, {1080, 1920});
  Image* cover = Add<Image>(overlay);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 0);  // the full-screen cover takes it

  CanvasGroup* group = Add<CanvasGroup>(overlay);
  // First way through: the group stops blocking, although its image is still a raycast target.
  group->SetBlocksRaycasts(false);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 1);

  // The group blocks again before the image opts out, so the second way through is tested by
  // itself.
  group->SetBlocksRaycasts(true);
  cover->raycastTarget = false;
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, AGroupThatIgnoresItsParentsBlocksAgain) {
  int clicks = 0;
  RectTransform* panel = Element("panel", canvasRect, {1080, 1920});
  Add<CanvasGroup>(panel)->SetBlocksRaycasts(false);
  RectTransform* inner = Element("inner", panel, {1080, 1920});
  CanvasGroup* innerGroup = Add<CanvasGroup>(inner);
  // The panel's setting would otherwise reach down to the button and let the click pass it by.
  // Ignoring parent groups cuts that off, so the button can be hit again.
  innerGroup->SetIgnoreParentGroups(true);
  MakeButton("button", inner, {540, 960}, {100, 100}, &clicks);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, NonInteractableGroupsDisableButtonsAndTintThem) {
  int clicks = 0;
  RectTransform* panel = Element("panel", canvasRect, {400, 400});
  CanvasGroup* group = Add<CanvasGroup>(panel);
  Button* button = MakeButton("button", panel, {540, 960}, {100, 100}, &clicks);
  // The group sits on the button's parent, and the button's state changes at once, before a frame
  // is stepped.
  group->SetInteractable(false);
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->currentSelectionState(), Button::SelectionState::Disabled);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 0);
  Image* image = button->GetComponent<Image>();
  EXPECT_EQ(image->tint(), button->colors.disabledColor);

  group->SetInteractable(true);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 1);
  // The group is interactable again here, so the button's own flag alone must stop the click and
  // leave the count at 1.
  button->SetInteractable(false);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, ButtonTintFollowsHoverAndPress) {
  int clicks = 0;
  Button* button = MakeButton("button", canvasRect, {540, 960}, {100, 100}, &clicks);
  // Without a fade the tint reaches its target in the same frame as the state, so exact comparison
  // works after one step.
  button->colors.fadeDuration = 0.0f;
  const Image* image = button->GetComponent<Image>();
  input().InjectPointerMove({540, 960});
  StepFrames(1);
  EXPECT_EQ(button->currentSelectionState(), Button::SelectionState::Highlighted);
  EXPECT_EQ(image->tint(), button->colors.highlightedColor);
  input().InjectPointerDown({540, 960});
  StepFrames(1);
  EXPECT_EQ(button->currentSelectionState(), Button::SelectionState::Pressed);
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
  input().InjectPointerUp({540, 960});
  // The pointer leaves after the release, so the button ends in Normal and not in Highlighted.
  input().InjectPointerMove({10, 10});
  StepFrames(2);
  EXPECT_EQ(button->currentSelectionState(), Button::SelectionState::Normal);
  EXPECT_EQ(image->tint(), button->colors.normalColor);
}

TEST_F(EventRoutingTest, TintFadesOverTheFadeDuration) {
  int clicks = 0;
  Button* button = MakeButton("button", canvasRect, {540, 960}, {100, 100}, &clicks);
  button->colors.fadeDuration = 0.1f;
  const Image* image = button->GetComponent<Image>();
  input().InjectPointerDown({540, 960});
  StepFrames(1);  // the press lands; the fade has not advanced yet
  float start = image->tint().r;
  // Half of the 0.1 second fade passes here. The two steps after it bring the total to 0.15
  // seconds, past the end, so the tint must then equal the pressed colour.
  StepFrames(1, 0.05f);
  float halfway = image->tint().r;
  StepFrames(2, 0.05f);
  EXPECT_GT(start, halfway);
  EXPECT_GT(halfway, button->colors.pressedColor.r);
  EXPECT_FLOAT_EQ(image->tint().r, button->colors.pressedColor.r);
}

TEST_F(EventRoutingTest, HigherCanvasesSitAboveAndSwallowThePointer) {
  int clicks = 0;
  MakeButton("button", canvasRect, {540, 960}, {100, 100}, &clicks);
  // Created without a parent, so this layer is a canvas of its own and is ranked against the
  // fixture's canvas by sorting order.
  RectTransform* topRect = RectTransform::Create("ads layer");
  auto* top = topRect->gameObject()->AddComponent<engine::ui::Canvas>();
  top->SetSortingOrder(100);
  RectTransform* blocker = RectTransform::Create("blocker", topRect);
  blocker->Stretch();
  // Being half transparent does not stop the image from taking the pointer.
  Add<Image>(blocker)->SetColor({0, 0, 0, 0.5f});
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 0);

  // Created first, the top layer is still on top when its order is higher.
  top->SetSortingOrder(-1);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 1);
  top->SetSortingOrder(1);
  // The order is above the button's canvas again, but an inactive layer takes no input, so the
  // click goes through.
  topRect->gameObject()->SetActive(false);
  input().InjectClick({540, 960});
  StepFrames(3);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, RowsScrolledOutOfAClippedViewportCannotBePressed) {
  int clicks = 0;
  RectTransform* viewport = Element("viewport", canvasRect, {200, 200});
  Add<engine::ui::RectMask2D>(viewport);
  // The viewport spans y 860 to 1060; the row (810 to 870) sticks out below it.
  MakeButton("row", viewport, {540, 840}, {200, 60}, &clicks);
  // This point is inside the row but below the viewport's lower edge at 860, so the mask keeps the
  // click from it.
  input().InjectClick({540, 820});
  StepFrames(3);
  EXPECT_EQ(clicks, 0);
  input().InjectClick({540, 865});  // its visible top strip
  StepFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, ADragOverAListButtonScrollsInsteadOfClicking) {
  RectTransform* viewport = Element("viewport", canvasRect, {400, 400});
  Add<engine::ui::RectMask2D>(viewport);
  auto* scroll = Add<engine::ui::ScrollRect>(viewport);
  Add<Image>(viewport)->SetColor({0, 0, 0, 0});
  RectTransform* content = RectTransform::Create("content", viewport);
  // The content hangs from the viewport's top edge, at y 1160, and is 2000 tall against a 400 tall
  // viewport, which leaves plenty to scroll.
  content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000});
  scroll->content = content;
  scroll->horizontal = false;
  // Without inertia the content stays where the release left it, so its final position can be
  // checked.
  scroll->inertia = false;
  int clicks = 0;
  RectTransform* row = RectTransform::Create("row", content);
  row->SetLayout({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {400, 100});  // centre y 1060
  Add<Image>(row);
  Button* button = Add<Button>(row);
  button->onClick.AddListener([&clicks] { ++clicks; });
  button->colors.fadeDuration = 0.0f;

  // A press that stays within the drag threshold is a click.
  input().InjectDrag({{540, 1060}, {540, 1065}});
  StepFrames(4);
  EXPECT_EQ(clicks, 1);

  input().InjectPointerDown({540, 1060});
  // Twenty pixels pass the drag threshold, where the five of the earlier gesture did not. The
  // pointer is still inside the row, which spans y 1010 to 1110.
  input().InjectPointerMove({540, 1080});
  StepFrames(2);
  // The drag took over: the row is no longer held down (the mouse still hovers it).
  EXPECT_EQ(button->currentSelectionState(), Button::SelectionState::Highlighted);
  input().InjectPointerMove({540, 1160});
  input().InjectPointerUp({540, 1160});
  StepFrames(3);
  // The row travelled with the pointer, its centre going from 1060 to 1140, yet a press that
  // turned into a drag adds no click.
  EXPECT_EQ(clicks, 1);
  // The list follows the finger from where the drag began (1080) to the release.
  EXPECT_NEAR(content->anchoredPosition().y, 80.0f, 0.5f);
}

// A scene object a player can tap, as the park's castle.
class Tappable : public engine::Component, public engine::ui::IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData& data) override {
    ++taps;
    where = data.pointerCurrentRaycast.worldPosition;
  }
  int taps = 0;
  glm::vec3 where{0.0f};
};

TEST_F(EventRoutingTest, TapsOnSceneObjectsArriveByRayAndUiOnTopWins) {
  GameObject* castle = GameObject::Create("castle");
  castle->transform()->SetPosition({0, 0, 10});
  // Centred at z 10 and 2 deep, the box has its near face at z 9, which is where a ray along z
  // first meets it.
  castle->AddComponent<engine::input::BoxCollider>()->size = {2, 2, 2};
  Tappable* tappable = castle->AddComponent<Tappable>();
  // A straight-on orthographic view: one world unit per 100 pixels around the centre.
  engine::ui::EventSystem::Current().SetSceneRay([](glm::vec2 screen) {
    // A click at (560, 980) becomes world (0.2, 0.2), inside the box's reach of 1 either way. One
    // at (800, 960) becomes x 2.6 and misses.
    glm::vec2 world = (screen - glm::vec2(540, 960)) / 100.0f;
    return std::optional<engine::Ray>(engine::Ray{{world.x, world.y, 0.0f}, {0.0f, 0.0f, 1.0f}});
  });
  input().InjectClick({560, 980});
  StepFrames(3);
  EXPECT_EQ(tappable->taps, 1);
  EXPECT_NEAR(tappable->where.z, 9.0f, 1e-4f);
  input().InjectClick({800, 960});  // beside the castle
  StepFrames(3);
  EXPECT_EQ(tappable->taps, 1);

  // The button now covers the point that hit the castle before, so the same click must raise its
  // counter and leave the taps at 1.
  int clicks = 0;
  MakeButton("hud button", canvasRect, {540, 960}, {100, 100}, &clicks);
  input().InjectClick({560, 980});
  StepFrames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(tappable->taps, 1);
  EXPECT_TRUE(engine::ui::EventSystem::Current().IsPointerOverGameObject());
}

TEST_F(EventRoutingTest, FingersArePointersOfTheirOwn) {
  int left = 0;
  int right = 0;
  MakeButton("left", canvasRect, {300, 960}, {100, 100}, &left);
  MakeButton("right", canvasRect, {800, 960}, {100, 100}, &right);
  using engine::input::InputEvent;
  using engine::input::InputEventType;
  // Both presses arrive in one frame under pointer ids 1 and 2. Each release must be matched to
  // the press with its own id, or one finger would cancel or steal the other's click.
  input().InjectFrame({InputEvent::Pointer(InputEventType::PointerDown, {300, 960}, 1),
                       InputEvent::Pointer(InputEventType::PointerDown, {800, 960}, 2)});
  input().InjectFrame({InputEvent::Pointer(InputEventType::PointerUp, {300, 960}, 1)});
  input().InjectFrame({InputEvent::Pointer(InputEventType::PointerUp, {800, 960}, 2)});
  StepFrames(4);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
}

TEST_F(EventRoutingTest, AHandlerThatHidesItsPanelEndsTheGestureSafely) {
  int clicks = 0;
  RectTransform* panel = Element("panel", canvasRect, {400, 400});
  Button* button = MakeButton("close", panel, {540, 960}, {100, 100}, &clicks);
  // The listener destroys the button's own parent while the click is being handled, so the event
  // system must cope with its target going away.
  button->onClick.AddListener([panel] { engine::Destroy(panel->gameObject()); });
  input().InjectClick({540, 960});
  // The second click is queued before any frame runs and finds no button left, so the count stays
  // at 1.
  input().InjectClick({540, 960});
  StepFrames(5);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
