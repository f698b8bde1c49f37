/*
 * Checks how pointer and key events become the per-frame state that game code queries. Events
 * reach the Input service in two ways: Feed hands over single events as they would arrive between
 * frames, and the Inject calls queue a script that plays one frame per step. Every test queues
 * first, steps the fixture's loop, and then reads the queries. An event that would hide an earlier
 * one within a frame is held back, along with what was fed after it, so each press, release and
 * position can be seen for a frame.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/loop_fixture.h"

namespace {

using engine::input::Input;
using engine::input::InputEvent;
using engine::input::InputEventType;
using engine::input::KeyCode;
using engine::input::TouchPhase;

class InputTest : public testing_support::LoopFixture {
 protected:
  // Looked up in the fixture's loop, so the tests query the same service that the loop steps.
  Input& input() { return loop.Service<Input>(); }
};

TEST_F(InputTest, AClickIsAPressInOneFrameAndAReleaseInTheNext) {
  input().InjectClick({100, 200});
  StepFrames(1);
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButton(0));
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).fingerId, 0);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input().mousePosition(), glm::vec2(100, 200));
  StepFrames(1);
  EXPECT_FALSE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(0));
  ASSERT_EQ(input().touchCount(), 1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().touchCount(), 0);
  // The press and the release each used up one injected frame; the third step ran with nothing
  // left to play.
  EXPECT_EQ(input().pendingInjectedFrames(), 0u);
}

TEST_F(InputTest, KeysAreDownOnceHeldWhileDownAndUpOnce) {
  input().InjectKey(KeyCode::Escape, true);
  // The script is four frames long: the press, two empty frames, the release. The steps below
  // follow it as 1, 2 and 1, and a fifth frame shows the key-up is gone again.
  input().InjectWait(2);
  input().InjectKey(KeyCode::Escape, false);
  StepFrames(1);
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input().backKeyDown());
  EXPECT_TRUE(input().anyKeyDown());
  StepFrames(2);
  EXPECT_FALSE(input().GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input().GetKey(KeyCode::Escape));
  StepFrames(1);
  EXPECT_TRUE(input().GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input().GetKey(KeyCode::Escape));
  EXPECT_FALSE(input().anyKey());
  StepFrames(1);
  EXPECT_FALSE(input().GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, ARepeatedKeyDownIsNotANewPress) {
  input().Feed(InputEvent::Key(KeyCode::Space, true));
  StepFrames(1);
  // This second key-down comes while Space is still held, as an auto-repeating keyboard sends it.
  // The key stays held, but there is no new down edge.
  input().Feed(InputEvent::Key(KeyCode::Space, true));
  StepFrames(1);
  EXPECT_FALSE(input().GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(input().GetKey(KeyCode::Space));
}

TEST_F(InputTest, APressAndReleaseFedInOneFrameAreBothSeen) {
  // A quick tap can arrive between two frames; the release waits for the next frame.
  input().Feed(InputEvent::Pointer(InputEventType::PointerDown, {10, 10}));
  input().Feed(InputEvent::Pointer(InputEventType::PointerUp, {12, 10}));
  // The key has nothing to do with the pointer, yet it waits too, because nothing may overtake the
  // release that is held back. Frame 1 has the press, frame 2 the release and A going down, frame
  // 3 A going up.
  input().Feed(InputEvent::Key(KeyCode::A, true));
  input().Feed(InputEvent::Key(KeyCode::A, false));
  StepFrames(1);
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetKeyDown(KeyCode::A));  // queued behind the release, in order
  StepFrames(1);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_TRUE(input().GetKeyDown(KeyCode::A));
  StepFrames(1);
  EXPECT_TRUE(input().GetKeyUp(KeyCode::A));
}

TEST_F(InputTest, AMoveFedAfterAPressOrReleaseWaitsSoEachIsSeenWhereItHappened) {
  input().Feed(InputEvent::Pointer(InputEventType::PointerDown, {10, 10}));
  input().Feed(InputEvent::Pointer(InputEventType::PointerMove, {40, 10}));
  StepFrames(1);
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_EQ(input().mousePosition(), glm::vec2(10, 10));
  EXPECT_EQ(input().GetTouch(0).position, glm::vec2(10, 10));
  // The move to x = 40 is still waiting here, so the next frame gets through it and this release,
  // and holds back only the move to (300, 300).
  input().Feed(InputEvent::Pointer(InputEventType::PointerUp, {50, 10}));
  input().Feed(InputEvent::Pointer(InputEventType::PointerMove, {300, 300}));
  StepFrames(1);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().mousePosition(), glm::vec2(50, 10));
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
  StepFrames(1);
  EXPECT_EQ(input().mousePosition(), glm::vec2(300, 300));
}

TEST_F(InputTest, DragsMoveTheTouchAndReportDeltas) {
  // Frame 1 presses at (0, 0), frame 2 rests there, frame 3 moves to (10, 0), frame 5 has reached
  // (30, 5) and frame 6 releases.
  input().InjectDrag({{0, 0}, {10, 0}, {30, 5}}, 2);
  StepFrames(1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  StepFrames(1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
  StepFrames(1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input().GetTouch(0).deltaPosition, glm::vec2(10, 0));
  StepFrames(2);
  EXPECT_EQ(input().GetTouch(0).position, glm::vec2(30, 5));
  EXPECT_EQ(input().GetTouch(0).startPosition, glm::vec2(0, 0));
  StepFrames(1);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, FingersAreTouchesAndNotTheMouse) {
  // The last argument is the pointer id. A click has id 0 and drives the mouse state; ids 1 and 2
  // give touches only.
  input().InjectFrame({InputEvent::Pointer(InputEventType::PointerDown, {5, 5}, 1),
                       InputEvent::Pointer(InputEventType::PointerDown, {50, 50}, 2)});
  StepFrames(1);
  EXPECT_EQ(input().touchCount(), 2);
  EXPECT_FALSE(input().GetMouseButtonDown(0));
  EXPECT_FALSE(input().mousePresent());
  ASSERT_NE(input().FindTouch(2), nullptr);
  EXPECT_EQ(input().FindTouch(2)->position, glm::vec2(50, 50));
}

TEST_F(InputTest, RightClicksAreMouseButtonsButNoTouch) {
  InputEvent down = InputEvent::Pointer(InputEventType::PointerDown, {1, 1});
  down.button = 1;
  input().Feed(down);
  StepFrames(1);
  EXPECT_TRUE(input().GetMouseButtonDown(1));
  EXPECT_FALSE(input().GetMouseButtonDown(0));
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, InjectedActionsPlayOneAfterAnother) {
  input().InjectClick({1, 1});
  input().InjectKeyPress(KeyCode::Return);
  // Two frames for the click and two for the key press, so the key goes down in the third.
  EXPECT_EQ(input().pendingInjectedFrames(), 4u);
  StepFrames(2);
  EXPECT_FALSE(input().GetKeyDown(KeyCode::Return));
  StepFrames(1);
  EXPECT_TRUE(input().GetKeyDown(KeyCode::Return));
}

TEST_F(InputTest, OutOfRangeQueriesAndKeysAreHarmless) {
  // A key code outside the known range has to be dropped on the way in, or anyKey would report a
  // key that nobody can release.
  input().Feed(InputEvent::Key(static_cast<KeyCode>(9999), true));
  StepFrames(1);
  EXPECT_FALSE(input().anyKey());
  EXPECT_FALSE(input().GetKey(static_cast<KeyCode>(-3)));
  // An index past the last touch gives one that has already ended, so a caller who does not check
  // touchCount sees no touch in progress.
  EXPECT_EQ(input().GetTouch(5).phase, TouchPhase::Ended);
}

}  // namespace
