/*
 * Steps a test clock frame by frame and checks what tweens have done to an object and which
 * callbacks they ran. A test creates a tween through a chained handle, advances with StepFrames or
 * StepSeconds, then reads X(), the handle or the shared journal, where the Note callbacks leave
 * their labels in firing order. Tables drive the suites for eases, durations, relative ends,
 * loops, clocks and kills, while single tests cover delays, pausing, handle lifetime and custom
 * values. Expected values follow from the number of frames stepped, so changing a step count or
 * frame length means working the numbers out again.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweening.h"
#include "tween_fixture.h"

namespace {

using engine::tween::DOLocalMoveX;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::TweenHandle;
using tween_testing::Journal;

class TweenTest : public tween_testing::TweenFixture {};

// --- Durations, eases and end values -------------------------------------------------------

struct SampleCase {
  // Becomes the suffix of the generated test name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  Ease ease;
  // When true the test never calls SetEase, and the `ease` field of the row is ignored.
  bool useDefaultEase;
  int frames;  // at 30 frames a second, of a 1 s tween from 0 to 1
  float expected;
  bool stillActive;
};

class TweenSampleTest : public TweenTest, public ::testing::WithParamInterface<SampleCase> {};

// The tween lasts 1 s, so after n frames its normalized time is n / 30, held at 1 from frame 30
// on.
TEST_P(TweenSampleTest, ValueAtFrame) {
  const SampleCase& c = GetParam();
  TweenHandle tween = DOLocalMoveX(object, 1.0f, 1.0f);
  if (!c.useDefaultEase) {
    tween.SetEase(c.ease);
  }
  StepFrames(c.frames);
  EXPECT_NEAR(X(), c.expected, 1e-5f);
  EXPECT_EQ(tween.IsActive(), c.stillActive);
}

// Halfway, at 15 frames, out-quad gives 1 - 0.5 * 0.5 = 0.75, in-cubic 0.5^3 = 0.125 and out-cubic
// 1 - 0.125 = 0.875. In-out-quad at 10 frames gives 2 * (1/3)^2 = 2/9. Frames 29 and 30 pin down
// the moment of ending: still active at 29/30, inactive at 1.
INSTANTIATE_TEST_SUITE_P(
    Eases, TweenSampleTest,
    ::testing::Values(SampleCase{"DefaultIsOutQuad", Ease::Linear, true, 15, 0.75f, true},
                      SampleCase{"LinearStart", Ease::Linear, false, 1, 1.0f / 30.0f, true},
                      SampleCase{"LinearThird", Ease::Linear, false, 10, 1.0f / 3.0f, true},
                      SampleCase{"LinearHalf", Ease::Linear, false, 15, 0.5f, true},
                      SampleCase{"LinearLastFrame", Ease::Linear, false, 29, 29.0f / 30, true},
                      SampleCase{"LinearEnd", Ease::Linear, false, 30, 1.0f, false},
                      SampleCase{"InQuadHalf", Ease::InQuad, false, 15, 0.25f, true},
                      SampleCase{"InOutQuadQuarter", Ease::InOutQuad, false, 10, 2.0f / 9, true},
                      SampleCase{"InCubicHalf", Ease::InCubic, false, 15, 0.125f, true},
                      SampleCase{"OutCubicHalf", Ease::OutCubic, false, 15, 0.875f, true},
                      SampleCase{"InOutCubicHalf", Ease::InOutCubic, false, 15, 0.5f, true},
                      SampleCase{"OutBackEndsExactly", Ease::OutBack, false, 30, 1.0f, false},
                      SampleCase{"StaysAtEnd", Ease::Linear, false, 90, 1.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct DurationCase {
  float duration;
  float dt;
  // The smallest number of frames of `dt` that covers `duration`: 0.3 s in steps of 0.25 s needs
  // 2, since 0.25 falls short and 0.5 does not.
  int framesToComplete;
};

class TweenDurationTest : public TweenTest, public ::testing::WithParamInterface<DurationCase> {};

// Checks both sides of the boundary: one frame early the tween must still run, and the next frame
// must end it, so rounding in the summed time may not shift the end either way.
TEST_P(TweenDurationTest, CompletesInTheFrameItsTimeIsUp) {
  const DurationCase& c = GetParam();
  // Starts at a value no frame count matches, so a completion that never runs fails the comparison
  // below.
  long long completedAt = -1;
  TweenHandle tween = DOLocalMoveX(object, 4.0f, c.duration).OnComplete([&] {
    completedAt = engine::Time::frameCount;
  });
  StepFrames(c.framesToComplete - 1, c.dt);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_LT(X(), 4.0f);
  StepFrames(1, c.dt);
  // Comparing the frame number directly with the step count relies on frameCount being 0 when the
  // test begins.
  EXPECT_EQ(completedAt, c.framesToComplete);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FLOAT_EQ(X(), 4.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, TweenDurationTest,
    ::testing::Values(DurationCase{1.0f, 1.0f / 30, 30}, DurationCase{0.5f, 1.0f / 30, 15},
                      DurationCase{2.5f, 1.0f / 30, 75},
                      // 0.02 f is a hair under 0.02: still 50 frames
                      DurationCase{1.0f, 0.02f, 50}, DurationCase{0.1f, 0.02f, 5},
                      DurationCase{1.0f, 1.0f / 60, 60}, DurationCase{0.3f, 0.25f, 2}));

TEST_F(TweenTest, ZeroDurationCompletesOnFirstUpdateEvenWithTimeStopped) {
  // With scaled time frozen, a zero-length tween needs no elapsed time to finish, only one update.
  engine::Time::timeScale = 0.0f;
  int completions = 0;
  TweenHandle tween = DOLocalMoveX(object, 5.0f, 0.0f).OnComplete([&] { ++completions; });
  EXPECT_FLOAT_EQ(X(), 0.0f);  // nothing happens before the tween phase
  StepFrames(1);
  EXPECT_FLOAT_EQ(X(), 5.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  // Further frames show that the finished tween is not updated again and its completion is not
  // repeated.
  StepFrames(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbackOrderOfOneTween) {
  // The callbacks are registered in a different order from the one they fire in, so the journal
  // proves that the tween sets the order, not the registration. At 0.1 s the tween ends in the
  // third frame, and the remaining seven would reveal a repeated call.
  DOLocalMoveX(object, 1.0f, 0.1f)
      .OnStart(Note("start"))
      .OnComplete(Note("complete"))
      .OnStepComplete(Note("step"))
      .OnKill(Note("kill"));
  StepFrames(10);
  EXPECT_EQ(journal, (Journal{"start", "step", "complete", "kill"}));
}

TEST_F(TweenTest, OnUpdateRunsEveryFrameItMoves) {
  int updates = 0;
  // 0.5 s is 15 frames. The count includes the last, completing frame, and the 15 frames after it
  // add nothing.
  DOLocalMoveX(object, 1.0f, 0.5f).OnUpdate([&] { ++updates; });
  StepFrames(30);
  EXPECT_EQ(updates, 15);
}

// --- Delay and start values ----------------------------------------------------------------

TEST_F(TweenTest, DelayWaitsThenCapturesTheStartValue) {
  int starts = 0;
  TweenHandle tween =
      DOLocalMoveX(object, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] {
        ++starts;
      });
  // Five frames and then nine make 14 / 30 = 0.467 s, just inside the 0.5 s delay, so neither
  // OnStart nor any movement may have happened yet.
  StepFrames(5);
  object->SetLocalPosition({5.0f, 0.0f, 0.0f});  // moved by someone else during the delay
  StepFrames(9);
  EXPECT_EQ(starts, 0);
  EXPECT_FLOAT_EQ(X(), 5.0f);
  StepFrames(1);  // 0.5 s: the delay is over
  EXPECT_EQ(starts, 1);
  // Half of the 1 s tween from the captured 5 to 1 gives 5 - 4 * 0.5 = 3. A start value captured
  // at creation would give 0.5 instead.
  StepFrames(15);  // 1.0 s
  EXPECT_NEAR(X(), 5.0f + (1.0f - 5.0f) * 0.5f, 1e-4f);
  StepFrames(15);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RestOfTheFrameAfterTheDelayGoesToTheTween) {
  DOLocalMoveX(object, 1.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.1f);
  // One frame of 0.35 s uses up the 0.1 s delay and leaves 0.25 s, a quarter of the 1 s tween.
  // Dropping the remainder would leave X at 0.
  StepFrames(1, 0.35f);
  EXPECT_NEAR(X(), 0.25f, 1e-5f);
}

struct RelativeCase {
  float startX;
  // Position set after the tween is created but before any frame is stepped.
  float movedBeforeFirstStep;  // NaN: not moved
  float end;
  float expectedEnd;
};

class TweenRelativeTest : public TweenTest, public ::testing::WithParamInterface<RelativeCase> {};

TEST_P(TweenRelativeTest, EndIsAnOffsetFromTheCapturedStart) {
  const RelativeCase& c = GetParam();
  object->SetLocalPosition({c.startX, 0.0f, 0.0f});
  DOLocalMoveX(object, c.end, 1.0f).SetRelative();
  // NaN compares unequal even to itself, so the "not moved" marker has to be tested with isnan.
  if (!std::isnan(c.movedBeforeFirstStep)) {
    object->SetLocalPosition({c.movedBeforeFirstStep, 0.0f, 0.0f});
  }
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(X(), c.expectedEnd);
}

// The second row separates the two possible capture times: created at 2 and moved to 10, an offset
// of 3 must end at 10 + 3 = 13, not 2 + 3 = 5.
INSTANTIATE_TEST_SUITE_P(Relative, TweenRelativeTest,
                         ::testing::Values(RelativeCase{2.0f, NAN, 3.0f, 5.0f},
                                           RelativeCase{2.0f, 10.0f, 3.0f, 13.0f},
                                           RelativeCase{-1.0f, NAN, -2.0f, -3.0f}));

// --- Loops ---------------------------------------------------------------------------------

struct LoopCase {
  const char* name;
  // -1 repeats without end, and 0 plays once.
  int loops;
  LoopType type;
  int frames;
  float expected;
  // Counts every finished cycle, including the last one of a tween that ends.
  int stepCompletes;
  bool stillActive;
};

class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueAndCycles) {
  const LoopCase& c = GetParam();
  int steps = 0;
  TweenHandle tween = DOLocalMoveX(object, 1.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnStepComplete([&] { ++steps; });
  StepFrames(c.frames);
  EXPECT_NEAR(X(), c.expected, 1e-5f);
  EXPECT_EQ(steps, c.stepCompletes);
  EXPECT_EQ(tween.IsActive(), c.stillActive);
}

// At 40 frames the time is 1.333 s: one cycle is done and the second is a third through, so
// Restart gives 1/3 and Yoyo, running back, 1 - 1/3 = 2/3. At 310 frames ten cycles are done and
// the eleventh runs forwards again, giving 1/3. A finished Restart tween rests at 1 rather than
// wrapping to 0, while two Yoyo cycles rest at 0.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopTest,
    ::testing::Values(LoopCase{"RestartSecondCycle", 3, LoopType::Restart, 40, 1.0f / 3, 1, true},
                      LoopCase{"RestartDone", 3, LoopType::Restart, 90, 1.0f, 3, false},
                      LoopCase{"YoyoComingBack", 2, LoopType::Yoyo, 40, 2.0f / 3, 1, true},
                      LoopCase{"YoyoEndsAtStart", 2, LoopType::Yoyo, 60, 0.0f, 2, false},
                      LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 310, 1.0f / 3, 10, true},
                      LoopCase{"ZeroMeansOnce", 0, LoopType::Restart, 30, 1.0f, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, LoopsCrossedInOneLongFrameAreAllCounted) {
  int steps = 0;
  DOLocalMoveX(object, 1.0f, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; });
  // 0.35 s crosses the ends of three 0.1 s cycles, and each must be reported though they fall in
  // one frame.
  StepFrames(1, 0.35f);
  EXPECT_EQ(steps, 3);
  // The time left over would cover far more than two cycles, but the limit of 5 caps the count.
  StepFrames(1, 1.0f);
  EXPECT_EQ(steps, 5);
}

TEST_F(TweenTest, CompletingAnEndlessTweenEndsItsCurrentCycle) {
  int completions = 0;
  TweenHandle tween =
      DOLocalMoveX(object, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] {
        ++completions;
      });
  // The eleventh cycle is half done here, so completing it has to move X on to 1, and must also
  // end a tween that has no last cycle of its own.
  StepSeconds(10.5);
  EXPECT_TRUE(tween.IsActive());
  tween.Complete();
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

// --- Time scale ----------------------------------------------------------------------------

struct ClockCase {
  float timeScale;
  // True makes the tween run on unscaled frame time, whatever `timeScale` says.
  bool ignoreTimeScale;
  int frames;
  float expected;
};

class TweenClockTest : public TweenTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(TweenClockTest, ScaledOrRealTime) {
  const ClockCase& c = GetParam();
  engine::Time::timeScale = c.timeScale;
  DOLocalMoveX(object, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(c.ignoreTimeScale);
  StepFrames(c.frames);
  EXPECT_NEAR(X(), c.expected, 1e-5f);
}

// Progress is frames / 30, times the scale unless it is ignored: 6 frames at scale 2 give 0.2 * 2
// = 0.4, while 15 frames at scale 2 on real time stay at 0.5.
INSTANTIATE_TEST_SUITE_P(
    TimeScales, TweenClockTest,
    ::testing::Values(ClockCase{0.0f, false, 30, 0.0f}, ClockCase{0.0f, true, 15, 0.5f},
                      ClockCase{0.0f, true, 30, 1.0f}, ClockCase{2.0f, false, 15, 1.0f},
                      ClockCase{2.0f, false, 6, 0.4f}, ClockCase{2.0f, true, 15, 0.5f},
                      ClockCase{3.5f, true, 30, 1.0f}, ClockCase{0.5f, false, 30, 0.5f}));

// --- Control -------------------------------------------------------------------------------

TEST_F(TweenTest, PausePlayAndTogglePause) {
  TweenHandle tween = DOLocalMoveX(object, 1.0f, 1.0f).SetEase(Ease::Linear);
  StepFrames(15);
  tween.Pause();
  EXPECT_FALSE(tween.IsPlaying());
  // A full second passes while paused, enough to finish the tween if any of it were counted.
  StepFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-5f);
  EXPECT_TRUE(tween.IsActive());
  tween.TogglePause();
  EXPECT_TRUE(tween.IsPlaying());
  // Only playing frames count: 15 + 6 = 21 of 30 gives 0.7, and the last 9 after Play reach the
  // end exactly.
  StepFrames(6);
  EXPECT_NEAR(X(), 0.7f, 1e-5f);
  tween.TogglePause();
  StepFrames(6);
  EXPECT_NEAR(X(), 0.7f, 1e-5f);
  tween.Play();
  StepFrames(9);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PausedTweenDoesNotWaitOutItsDelay) {
  TweenHandle tween = DOLocalMoveX(object, 1.0f, 0.1f).SetDelay(0.5f);
  tween.Pause();
  // Four times the delay passes while paused, yet the whole 0.5 s must still be waited out after
  // Play: 0.4 s later X is 0, and at 0.6 s both the delay and the 0.1 s tween are over.
  StepSeconds(2.0);
  tween.Play();
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(X(), 1.0f);
}

struct KillCase {
  const char* name;
  // Passed to Kill: true jumps to the end value and runs OnComplete before OnKill, false leaves X
  // where it is.
  bool complete;
  int framesBefore;  // 0: still in its 0.2 s delay
  float expectedX;
  Journal expected;
};

class TweenKillTest : public TweenTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillTest, KillWithOrWithoutCompletion) {
  const KillCase& c = GetParam();
  TweenHandle tween = DOLocalMoveX(object, 1.0f, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetDelay(c.framesBefore == 0 ? 0.2f : 0.0f)
                          .OnStart(Note("start"))
                          .OnComplete(Note("complete"))
                          .OnKill(Note("kill"));
  // With 0 frames no update has run, so the kill finds the tween before its start.
  StepFrames(c.framesBefore);
  tween.Kill(c.complete);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_NEAR(X(), c.expectedX, 1e-5f);
  // 40 frames are 1.33 s, longer than delay and duration together, so a tween that survived the
  // kill would move X or add to the journal.
  StepFrames(40);
  EXPECT_NEAR(X(), c.expectedX, 1e-5f);
  EXPECT_EQ(journal, c.expected);
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

// Killing in the delay without completing skips OnStart, since the tween never began. Completing
// there still runs OnStart first, so a completion is never seen without a start.
INSTANTIATE_TEST_SUITE_P(
    Kill, TweenKillTest,
    ::testing::Values(KillCase{"Stop", false, 15, 0.5f, {"start", "kill"}},
                      KillCase{"Complete", true, 15, 1.0f, {"start", "complete", "kill"}},
                      KillCase{"StopInDelay", false, 0, 0.0f, {"kill"}},
                      KillCase{"CompleteInDelay", true, 0, 1.0f, {"start", "complete", "kill"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillFromItsOwnCompletionRunsOnKillOnce) {
  // Declared before the assignment so that the callback, which captures it by reference, finds the
  // real handle once frames are stepped.
  TweenHandle tween;
  tween = DOLocalMoveX(object, 1.0f, 0.1f)
              .OnComplete([&] {
                journal.push_back("complete");
                // The tween is already ending when this runs, so OnKill must not fire a second
                // time.
                tween.Kill();
              })
              .OnKill(Note("kill"));
  StepFrames(5);
  EXPECT_EQ(journal, (Journal{"complete", "kill"}));
}

TEST_F(TweenTest, CompleteFromItsOwnUpdateHappensAfterTheStep) {
  TweenHandle tween;
  int updates = 0;
  tween = DOLocalMoveX(object, 1.0f, 1.0f)
              .OnUpdate([&] {
                // The request comes from inside the tween's own update in the third frame. By the
                // end of that frame X must be 1, and three more frames must not complete it again.
                if (++updates == 3) {
                  tween.Complete();
                }
              })
              .OnComplete(Note("complete"))
              .OnKill(Note("kill"));
  StepFrames(3);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_FALSE(tween.IsActive());
  StepFrames(3);
  EXPECT_EQ(journal, (Journal{"complete", "kill"}));
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
  TweenHandle tween = DOLocalMoveX(object, 1.0f, 1.0f)
                          .OnComplete(Note("complete"))
                          .OnKill(Note("kill"))
                          .OnUpdate(Note("update"));
  StepFrames(3);
  engine::Destroy(object->gameObject());
  // Drops the three updates noted so far, so the journal holds only what happens after Destroy.
  journal.clear();
  StepFrames(1);  // the object goes at the end of this frame
  // Enough frames to pass the tween's 1 s end. Neither completion nor kill is reported for a
  // destroyed target, and the one "update" comes from the frame in which it still existed.
  StepFrames(40);
  EXPECT_EQ(journal, (Journal{"update"}));
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(manager().ActiveCount(), 0u);
  tween.Kill(true);  // on a handle whose tween is gone: nothing
  EXPECT_EQ(journal, (Journal{"update"}));
}

TEST_F(TweenTest, FinishedAndEmptyHandlesAreInert) {
  TweenHandle empty;
  TweenHandle done = DOLocalMoveX(object, 1.0f, 0.1f);
  StepSeconds(0.5);
  for (TweenHandle* handle : {&empty, &done}) {
    // Setters on such a handle still have to return something that can be chained, but register
    // nothing: "late" never reaches the journal.
    handle->SetEase(Ease::InQuad).SetDelay(1.0f).OnComplete(Note("late"));
    handle->Pause();
    handle->TogglePause();
    handle->Play();
    handle->Kill(true);
    handle->Complete();
    EXPECT_FALSE(handle->IsActive());
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(handle->Elapsed(), 0.0f);
  }
  StepFrames(5);
  EXPECT_TRUE(journal.empty());
  EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(TweenTest, HandleQueries) {
  TweenHandle tween = DOLocalMoveX(object, 1.0f, 2.0f);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
  StepFrames(15);
  EXPECT_NEAR(tween.Elapsed(), 0.5f, 1e-5f);
  // Copies refer to the same tween, so a kill through one is seen through the other.
  TweenHandle copy = tween;
  copy.Kill();
  EXPECT_FALSE(tween.IsActive());
}

// --- Custom values -------------------------------------------------------------------------

struct Tint : engine::Component {
  glm::vec4 color{0.2f, 0.4f, 0.6f, 1.0f};
};

TEST_F(TweenTest, AnyValueThroughGetterAndSetter) {
  Tint* tint = object->gameObject()->AddComponent<Tint>();
  // The getter supplies the start value, here alpha 1, and the setter receives each new value on
  // the way to 0.
  engine::tween::To(
      tint, [tint] { return tint->color.a; }, [tint](float a) { tint->color.a = a; }, 0.0f, 1.0f)
      .SetEase(Ease::Linear);
  engine::tween::To(
      tint, [tint] { return glm::vec3(tint->color); },
      [tint](glm::vec3 rgb) { tint->color = glm::vec4(rgb, tint->color.a); }, glm::vec3(1.0f), 1.0f)
      .SetEase(Ease::Linear);
  StepFrames(15);
  // Halfway, alpha is 0.5, red 0.2 + 0.8 * 0.5 = 0.6 and blue 0.6 + 0.4 * 0.5 = 0.8.
  EXPECT_NEAR(tint->color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(tint->color.r, 0.6f, 1e-5f);
  EXPECT_NEAR(tint->color.b, 0.8f, 1e-5f);
  // Returns how many tweens it ended; both were registered with `tint` as their target.
  EXPECT_EQ(engine::tween::KillTweensOf(tint), 2);
}

TEST_F(TweenTest, CustomEaseFunctionAndKeyframes) {
  engine::Transform* other = MakeObject("other");
  DOLocalMoveX(object, 1.0f, 1.0f).SetEase(engine::tween::EaseCurve([](float t) {
    return t * t * t;
  }));
  DOLocalMoveX(other, 1.0f, 1.0f)
      .SetEase(engine::tween::EaseCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
  StepFrames(15);
  EXPECT_NEAR(X(), 0.125f, 1e-5f);
  EXPECT_NEAR(other->localPosition().x, 1.0f, 1e-4f);
  StepFrames(15);
  EXPECT_NEAR(other->localPosition().x, 0.0f, 1e-5f);
}

}  // namespace
