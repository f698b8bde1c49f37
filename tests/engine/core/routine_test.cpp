/*
 * Steps the engine loop by hand to check when coroutine routines run, resume and stop. A routine
 * is started on a host component and leaves notes in a shared log as it passes its suspension
 * points; the test then advances frames and compares the log with the expected order. Waits thus
 * become exact frame counts at 1/30 s a frame, and silence in the log after enough frames shows
 * that a routine was stopped.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::Routine;

struct Host : engine::Component {};

class RoutineTest : public testing_support::LoopFixture {
 protected:
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  std::vector<std::string> log;

  // The note is taken by value so that the coroutine frame owns a copy; a reference to the
  // caller's temporary would dangle once the routine suspends.
  Routine WaitThenNote(float seconds, std::string note) {
    co_await engine::Wait(seconds);
    log.push_back(note);
  }
  Routine Steps() {
    log.push_back("begin");
    co_await engine::NextFrame();
    log.push_back("frame");
    co_await WaitThenNote(0.1f, "child");
    log.push_back("after child");
  }
  // Frames stepped until `log` has `count` entries, or -1 after ten seconds.
  int FramesUntil(size_t count) {
    for (int frame = 1; frame <= 300; ++frame) {
      loop.Step(kFrame);
      if (log.size() >= count) {
        return frame;
      }
    }
    return -1;
  }
};

TEST_F(RoutineTest, RunsAtOnceUntilFirstWait) {
  host->StartRoutine(Steps());
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  loop.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame"}));
  // Waiting for four entries takes in both the child's note and the parent's next one, so the
  // parent must also have resumed by that third frame.
  EXPECT_EQ(FramesUntil(4), 3) << "a 0.1 s wait at 30 fps resumes on its third frame";
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "child", "after child"}));
  EXPECT_EQ(loop.routines().Count(), 0u);
}

struct WaitCase {
  float seconds;
  float timeScale;
  bool realtime;
  int frames;
};

class WaitTimingTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTimingTest, ResumesOnTheExpectedFrame) {
  const WaitCase& c = GetParam();
  engine::Time::timeScale = c.timeScale;
  // The closure has to outlive the routine, because a coroutine lambda reaches its captured `this`
  // through the closure object; the parameter c is copied into the coroutine frame.
  auto routine = [this](WaitCase c) -> Routine {
    if (c.realtime) {
      co_await engine::WaitRealtime(c.seconds);
    } else {
      co_await engine::Wait(c.seconds);
    }
    log.push_back("done");
  };
  host->StartRoutine(routine(c));
  EXPECT_EQ(FramesUntil(1), c.frames);
}

// At 30 frames a second 2 s is 60 frames; scale 2 halves that to 30 and scale 0.5 doubles it to
// 120. Realtime waits stay at 60 even at scale 0, and a wait of zero still costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, WaitTimingTest,
    ::testing::Values(WaitCase{2.0f, 1.0f, false, 60}, WaitCase{2.0f, 2.0f, false, 30},
                      WaitCase{2.0f, 0.5f, false, 120}, WaitCase{2.0f, 2.0f, true, 60},
                      WaitCase{2.0f, 0.0f, true, 60}, WaitCase{0.0f, 1.0f, false, 1}));

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
  bool open = false;
  auto routine = [&]() -> Routine {
    co_await engine::WaitUntil([&] { return open; });
    log.push_back("opened");
    co_await engine::EndOfFrame();
    log.push_back("end of frame");
  };
  host->StartRoutine(routine());
  StepFrames(5);
  EXPECT_TRUE(log.empty());
  open = true;
  // One step must carry the routine through both waits: the condition is seen as true and the end
  // of that same frame resumes it again.
  loop.Step(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "end of frame"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
  host->StartRoutine(WaitThenNote(0.5f, "late"));
  StepFrames(5);
  // Five frames are about 0.17 s, so the 0.5 s wait is still pending here. Switching the object
  // back on must not revive it.
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  StepSeconds(2.0);
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
  host->StartRoutine(WaitThenNote(0.5f, "late"));
  host->SetEnabled(false);
  StepSeconds(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST_F(RoutineTest, DestroyingTheObjectStopsItsRoutines) {
  host->StartRoutine(WaitThenNote(0.5f, "late"));
  engine::Destroy(host->gameObject());
  StepSeconds(1.0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(loop.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopRoutineAndStopAllRoutines) {
  auto first = host->StartRoutine(WaitThenNote(0.2f, "first"));
  host->StartRoutine(WaitThenNote(0.2f, "second"));
  host->StopRoutine(first);
  StepSeconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
  host->StartRoutine(WaitThenNote(0.2f, "third"));
  host->StopAllRoutines();
  StepSeconds(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"second"}));
}

TEST_F(RoutineTest, RoutineMayStopItselfAndStartOthers) {
  auto selfStopping = [this]() -> Routine {
    co_await engine::NextFrame();
    host->StartRoutine(WaitThenNote(0.0f, "spawned"));
    // The spawned routine is still pending, as even a zero wait takes a frame. The caller runs on
    // to its next co_await and is not resumed after it.
    host->StopAllRoutines();
    co_await engine::NextFrame();
    log.push_back("never");
  };
  host->StartRoutine(selfStopping());
  StepFrames(3);
  EXPECT_TRUE(log.empty()) << "StopAllRoutines also stops the routine it just started";
  EXPECT_EQ(loop.routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveObjectRefusesNewRoutines) {
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(host->StartRoutine(WaitThenNote(0.0f, "x")));
  StepFrames(2);
  EXPECT_TRUE(log.empty());
}

}  // namespace
