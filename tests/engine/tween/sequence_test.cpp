/*
 * Steps sequences through a simulated clock and checks the values they leave on objects, the order
 * of their callbacks and the frames these fall on. A test builds its sequence first, since items
 * are refused once it has started, then steps the clock. Callbacks made with Note add to the
 * fixture's journal, which is compared with the expected order. A default frame is a thirtieth of
 * a second, so 30 frames make one second. Several scenarios repeat with other frame lengths,
 * because the outcome must not depend on where frames cut the timeline.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweening.h"
#include "tween_fixture.h"

namespace {

using engine::Transform;
using engine::tween::DOLocalMoveX;
using engine::tween::DOLocalMoveY;
using engine::tween::DOLocalMoveZ;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::NewSequence;
using engine::tween::Sequence;
using engine::tween::TweenHandle;
using tween_testing::Journal;

class SequenceTest : public tween_testing::TweenFixture {
 protected:
  // Linear easing makes each expected position a plain fraction of the elapsed time. Without a
  // transform it moves the fixture's object.
  TweenHandle LinearX(float to, float duration, Transform* t = nullptr) {
    return DOLocalMoveX(t ? t : object, to, duration).SetEase(Ease::Linear);
  }
  TweenHandle LinearY(float to, float duration) {
    return DOLocalMoveY(object, to, duration).SetEase(Ease::Linear);
  }
  // Enough frames of `dt` to cover `seconds`.
  void Cover(double seconds, float dt) {
    // Rounds up and adds one frame as a margin for rounding: 3 s in steps of 0.7 s gives 5 + 1 = 6
    // frames, or 4.2 s.
    StepFrames(static_cast<int>(std::ceil(seconds / dt)) + 1, dt);
  }
};

// --- Timeline ------------------------------------------------------------------------------

struct TimelineCase {
  int frames;
  glm::vec3 expected;
  bool stillActive;
};

class SequenceTimelineTest : public SequenceTest,
                             public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(SequenceTimelineTest, AppendIntervalJoinInsert) {
  // x: 0→1 over [0, 1]; wait to 1.5; x: →3 over [1.5, 2.5] joined by y: 0→2; z: 0→1 over
  // [0.5, 1.5].
  Sequence sequence = NewSequence()
                          .Append(LinearX(1.0f, 1.0f))
                          .AppendInterval(0.5f)
                          .Append(LinearX(3.0f, 1.0f))
                          .Join(LinearY(2.0f, 1.0f))
                          .Insert(0.5f, DOLocalMoveZ(object, 1.0f, 1.0f).SetEase(Ease::Linear));
  // 1 + 0.5 + 1. The joined move shares the last second and the inserted one ends at 1.5 s, so
  // neither makes the sequence longer.
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
  StepFrames(GetParam().frames);
  glm::vec3 p = object->localPosition();
  EXPECT_NEAR(p.x, GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(p.y, GetParam().expected.y, 1e-4f);
  EXPECT_NEAR(p.z, GetParam().expected.z, 1e-4f);
  EXPECT_EQ(sequence.IsActive(), GetParam().stillActive);
}

// Frame 38 is 1.267 s: x waits at 1 while z has run 0.767 s of its move, which is 23/30. Frame 74
// is one short of the end, so x lacks a thirtieth of its distance of 2. At frame 75 the sequence
// is over and no longer active.
INSTANTIATE_TEST_SUITE_P(
    Samples, SequenceTimelineTest,
    ::testing::Values(TimelineCase{15, {0.5f, 0.0f, 0.0f}, true},
                      TimelineCase{30, {1.0f, 0.0f, 0.5f}, true},
                      TimelineCase{38, {1.0f, 0.0f, 23.0f / 30}, true},
                      TimelineCase{60, {2.0f, 1.0f, 1.0f}, true},
                      TimelineCase{74, {3.0f - 2.0f / 30, 2.0f - 2.0f / 30, 1.0f}, true},
                      TimelineCase{75, {3.0f, 2.0f, 1.0f}, false}));

// --- Callback order, whatever the frame length ---------------------------------------------

class SequenceOrderTest : public SequenceTest, public ::testing::WithParamInterface<float> {};

// The callback at 0.25 s is added after c1 but must run before A ends, so order follows the time
// on the line, not the order of the calls. A ends at 1 s, B runs from 1.5 s to 2.5 s, and the
// sequence's own callbacks close the list.
TEST_P(SequenceOrderTest, CallbacksAndEndsInTimelineOrder) {
  NewSequence()
      .AppendCallback(Note("c0"))
      .Append(LinearX(1.0f, 1.0f).OnStart(Note("A start")).OnComplete(Note("A done")))
      .AppendCallback(Note("c1"))
      .AppendInterval(0.5f)
      .InsertCallback(0.25f, Note("c0.25"))
      // Relative: it starts from wherever A left x, so A's end value must be in place.
      .Append(LinearX(1.0f, 1.0f).SetRelative().OnStart(Note("B start")).OnComplete(Note("B done")))
      .AppendCallback(Note("c2"))
      .OnComplete(Note("sequence done"))
      .OnKill(Note("sequence killed"));
  Cover(3.0, GetParam());
  EXPECT_EQ(journal, (Journal{"c0", "A start", "c0.25", "A done", "c1", "B start", "B done", "c2",
                              "sequence done", "sequence killed"}));
  // A leaves x at 1 and B adds 1. Had B taken its start before A's end value was written, x would
  // stop short of 2.
  EXPECT_FLOAT_EQ(X(), 2.0f);
}

// Steps of 0.7 s land on none of the marks, 1.5 s lands exactly on the start of B, and 10 s
// crosses the whole timeline in a single frame.
INSTANTIATE_TEST_SUITE_P(FrameLengths, SequenceOrderTest,
                         ::testing::Values(1.0f / 30, 0.02f, 0.25f, 0.7f, 1.5f, 10.0f));

class SequencePerFrameTest : public SequenceTest, public ::testing::WithParamInterface<float> {};

TEST_P(SequencePerFrameTest, IntervalsOfTheFrameTimeRunOneCallbackPerFrame) {
  // The counting-label pattern: wait one frame time, then a step, over and over.
  const float dt = GetParam();
  std::vector<long long> frames;
  Sequence sequence = NewSequence();
  for (int i = 0; i < 10; ++i) {
    // The intervals add up, so callback k is due at k · dt, exactly when frame k arrives. A sum
    // that came out a hair too late would push a callback into the next frame.
    sequence.AppendInterval(dt).AppendCallback([&] { frames.push_back(engine::Time::frameCount); });
  }
  StepFrames(12, dt);
  // A missing number would mean a frame without its callback, and a repeated one two callbacks in
  // one frame. The two extra frames above must add nothing.
  EXPECT_EQ(frames, (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, SequencePerFrameTest,
                         ::testing::Values(1.0f / 30, 0.02f, 1.0f / 60, 0.1f));

TEST_F(SequenceTest, RideOfMovesAndTurnsKeepsItsTiming) {
  // A slide ride at slide speed 3: entrance points 6 apart take 2 s, the hop to the slide
  // top 0.3 s, the slide segments distance / speed with a turn joined to each move.
  const float speed = 3.0f;
  const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  std::vector<std::pair<std::string, long long>> events;
  // The returned callback copies what, a parameter that is gone once mark returns, but refers to
  // events, which lives until the test ends.
  auto mark = [&](std::string what) {
    return [&events, what] { events.emplace_back(what, engine::Time::frameCount); };
  };
  object->SetPosition({0, 0, 0});
  NewSequence()
      .Append(engine::tween::DOMove(object, {6, 0, 0}, 6.0f / speed))
      .Append(engine::tween::DOMove(object, {6, 4, 0}, speed * 0.1f).OnComplete(mark("state 2")))
      .Append(engine::tween::DOMove(object, {9, 4, 0}, 3.0f / speed).SetEase(Ease::Linear))
      .Join(engine::tween::DORotateQuaternion(object, turned, 3.0f / speed))
      .Append(engine::tween::DOMove(object, {9, 4, 1.5f}, 1.5f / speed).SetEase(Ease::Linear))
      .AppendCallback([&] {
        events.emplace_back("paid", engine::Time::frameCount);
        // Checked inside the callback: the move before it must already have written its end value
        // when the callback runs.
        EXPECT_NEAR(glm::distance(object->position(), glm::vec3(9, 4, 1.5f)), 0.0f, 1e-5f);
      })
      .Append(engine::tween::DOMove(object, {9, 0, 2}, speed * 0.05f))
      .OnComplete(mark("ride end"));
  StepSeconds(5.0);
  // 2.3 s → frame 69; 2.3 + 1.5 = 3.8 s → frame 114; + 0.15 s = 3.95 s → frame 119.
  EXPECT_EQ(events, (std::vector<std::pair<std::string, long long>>{
                        {"state 2", 69}, {"paid", 114}, {"ride end", 119}}));
  EXPECT_NEAR(glm::distance(object->position(), glm::vec3(9, 0, 2)), 0.0f, 1e-5f);
  // A quaternion and its negative are the same rotation, so only the size of the dot product
  // counts.
  EXPECT_NEAR(std::abs(glm::dot(object->rotation(), turned)), 1.0f, 1e-5f);
}

// --- Nesting and loops ---------------------------------------------------------------------

TEST_F(SequenceTest, NestedSequencePlaysInsideItsParent) {
  Sequence inner = NewSequence()
                       .Append(LinearX(1.0f, 1.0f))
                       .AppendCallback(Note("inner end"))
                       .OnComplete(Note("inner complete"));
  Sequence outer = NewSequence()
                       .Append(LinearY(1.0f, 1.0f))
                       .Append(inner)
                       .AppendCallback(Note("outer end"))
                       .OnComplete(Note("outer complete"));
  EXPECT_FLOAT_EQ(outer.Duration(), 2.0f);
  // 1.5 s: the outer move is complete and the inner sequence is halfway through its own second.
  StepFrames(45);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(object->localPosition().y, 1.0f);
  inner.Kill();  // a nested sequence follows its parent: ignored
  inner.Pause();
  EXPECT_TRUE(inner.IsPlaying());
  outer.Pause();
  // The inner sequence has no playing state of its own; it stops and resumes with the outer one.
  // The 30 frames that follow must therefore leave x where it is.
  EXPECT_FALSE(inner.IsPlaying());
  StepFrames(30);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  outer.Play();
  // The remaining half second. Four callbacks fall due at the same 2 s mark, and the inner
  // sequence must finish before the outer one goes on.
  StepFrames(15);
  EXPECT_EQ(journal, (Journal{"inner end", "inner complete", "outer end", "outer complete"}));
  EXPECT_FALSE(inner.IsActive());
}

struct SequenceLoopCase {
  const char* name;
  LoopType type;
  int framesMid;
  float xMid;
  Journal journal;
  float xEnd;
};

class SequenceLoopTest : public SequenceTest,
                         public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoopTest, CallbacksEveryCycle) {
  const SequenceLoopCase& c = GetParam();
  NewSequence()
      .InsertCallback(0.0f, Note("start"))
      .Append(LinearX(1.0f, 1.0f))
      .AppendCallback(Note("end"))
      .SetLoops(2, c.type);
  StepFrames(c.framesMid);
  EXPECT_NEAR(X(), c.xMid, 1e-4f);
  // Both cycles take 2 s together, so this runs past the end from either midpoint.
  StepSeconds(2.0);
  EXPECT_EQ(journal, c.journal);
  EXPECT_FLOAT_EQ(X(), c.xEnd);
}

// At frame 45 the Restart case is half a second into its second cycle, so x is 0.5. At frame 40
// the Yoyo case has gone back for a third of a second, so x is 2/3, and it finishes at 0 where it
// began.
INSTANTIATE_TEST_SUITE_P(
    Loops, SequenceLoopTest,
    ::testing::Values(
        SequenceLoopCase{
            "Restart", LoopType::Restart, 45, 0.5f, {"start", "end", "start", "end"}, 1.0f},
        // Backwards, the end mark is left (not crossed) and the start reached.
        SequenceLoopCase{"Yoyo", LoopType::Yoyo, 40, 2.0f / 3, {"start", "end", "start"}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, RestartShowsTheFirstTweensStartValue) {
  // B starts where A ended; rewinding must leave A's start in place, not B's.
  NewSequence().Append(LinearX(1.0f, 1.0f)).Append(LinearX(2.0f, 1.0f)).SetLoops(3);
  // 0.25 has an exact binary form, so eight steps make 2 s with no rounding and land right on the
  // border between cycles.
  StepFrames(8, 0.25f);  // exactly 2 s: the second cycle has just begun
  EXPECT_FLOAT_EQ(X(), 0.0f);
  StepFrames(2, 0.25f);
  EXPECT_FLOAT_EQ(X(), 0.5f);
}

// --- Kill, pause, time scale ---------------------------------------------------------------

struct SequenceKillCase {
  const char* name;
  bool complete;
  Journal journal;
  glm::vec2 position;
};

class SequenceKillTest : public SequenceTest,
                         public ::testing::WithParamInterface<SequenceKillCase> {};

// Kills after half a second, then runs two more seconds to show that nothing follows. A plain kill
// leaves x at 0.5 and reports only the kill. With complete set, the remaining items run in
// timeline order, end values and callbacks included, before the kill is reported.
TEST_P(SequenceKillTest, KillMidway) {
  const SequenceKillCase& c = GetParam();
  Sequence sequence = NewSequence()
                          .Append(LinearX(1.0f, 1.0f).OnComplete(Note("A done")))
                          .AppendCallback(Note("c1"))
                          .Append(LinearY(1.0f, 1.0f).OnComplete(Note("B done")))
                          .AppendCallback(Note("c2"))
                          .OnComplete(Note("sequence done"))
                          .OnKill(Note("sequence killed"));
  StepFrames(15);
  sequence.Kill(c.complete);
  StepFrames(60);
  EXPECT_EQ(journal, c.journal);
  EXPECT_NEAR(X(), c.position.x, 1e-4f);
  EXPECT_NEAR(object->localPosition().y, c.position.y, 1e-4f);
  EXPECT_FALSE(sequence.IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Kill, SequenceKillTest,
    ::testing::Values(SequenceKillCase{"Stop", false, {"sequence killed"}, {0.5f, 0.0f}},
                      SequenceKillCase{
                          "Complete",
                          true,
                          {"A done", "c1", "B done", "c2", "sequence done", "sequence killed"},
                          {1.0f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequenceTest, KillFromItsOwnCallbackStopsLaterCallbacksInTheSameFrame) {
  // Declared before it is assigned because the callback refers to this variable, which holds the
  // running sequence by the time the callback fires.
  Sequence sequence;
  sequence = NewSequence()
                 .InsertCallback(0.5f,
                                 [&] {
                                   journal.push_back("cut short");
                                   sequence.Kill();
                                 })
                 .InsertCallback(1.0f, Note("paid"))
                 .Append(LinearX(1.0f, 2.0f))
                 .OnKill(Note("killed"));
  // One frame spans the whole timeline, so the callback at 1 s and the end of the move were
  // already due in this step. The kill at 0.5 s must still hold them back.
  StepFrames(1, 10.0f);
  EXPECT_EQ(journal, (Journal{"cut short", "killed"}));
  EXPECT_LT(X(), 1.0f);
}

class SequenceSelfCompleteTest : public SequenceTest,
                                 public ::testing::WithParamInterface<float> {};

// Complete runs the remaining callbacks while the sequence is still inside its own step. With a 10
// s frame that step was itself about to reach c1 and c2, and it must not run them a second time.
TEST_P(SequenceSelfCompleteTest, CompleteFromItsOwnCallbackRunsEachCallbackOnce) {
  Sequence sequence;
  sequence = NewSequence()
                 .InsertCallback(0.5f,
                                 [&] {
                                   journal.push_back("c0.5");
                                   sequence.Complete();
                                 })
                 .InsertCallback(1.0f, Note("c1"))
                 .InsertCallback(2.0f, Note("c2"))
                 .OnComplete(Note("done"))
                 .OnKill(Note("killed"));
  // With 1/30 s frames this covers little more than a second, short of c2 at 2 s, so c2 and "done"
  // can only come from Complete.
  Cover(1.0, GetParam());
  EXPECT_EQ(journal, (Journal{"c0.5", "c1", "c2", "done", "killed"}));
  EXPECT_FALSE(sequence.IsActive());
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, SequenceSelfCompleteTest,
                         ::testing::Values(1.0f / 30, 0.75f, 10.0f));

TEST_F(SequenceTest, TogglePauseHoldsAndResumesTheRide) {
  Sequence ride = NewSequence().Append(LinearX(1.0f, 1.0f)).AppendCallback(Note("paid"));
  StepFrames(15);
  ride.TogglePause();  // the figure was hidden
  // Three paused seconds must not count. The sequence has used 15 of its 30 frames, so after
  // resuming 14 more are not enough and the 15th brings the callback.
  StepSeconds(3.0);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
  EXPECT_TRUE(journal.empty());
  ride.TogglePause();  // shown again
  StepFrames(14);
  EXPECT_TRUE(journal.empty());
  StepFrames(1);
  EXPECT_EQ(journal, (Journal{"paid"}));
}

struct SequenceClockCase {
  float timeScale;
  bool ignoreTimeScale;
  int framesToComplete;  // 0: never in 120 frames
};

class SequenceClockTest : public SequenceTest,
                          public ::testing::WithParamInterface<SequenceClockCase> {};

TEST_P(SequenceClockTest, ScaledOrRealTime) {
  const SequenceClockCase& c = GetParam();
  engine::Time::timeScale = c.timeScale;
  // Stays 0 if the sequence never completes, which is what the case with a stopped clock expects.
  long long doneAt = 0;
  NewSequence()
      .Append(LinearX(1.0f, 1.0f))
      .Append(engine::tween::DOScale(object, 1.1f, 0.5f))
      .SetUpdate(c.ignoreTimeScale)
      .OnComplete([&] { doneAt = engine::Time::frameCount; });
  StepFrames(120);
  EXPECT_EQ(doneAt, c.framesToComplete);
}

// The timeline lasts 1.5 s, or 45 frames. At double speed that is 22.5 frames, so completion comes
// in frame 23. Ignoring the time scale gives 45 again, whether the scale is 0 or 2.
INSTANTIATE_TEST_SUITE_P(TimeScales, SequenceClockTest,
                         ::testing::Values(SequenceClockCase{1.0f, false, 45},
                                           SequenceClockCase{2.0f, false, 23},
                                           SequenceClockCase{0.0f, false, 0},
                                           SequenceClockCase{0.0f, true, 45},
                                           SequenceClockCase{2.0f, true, 45}));

// --- Lifetime ------------------------------------------------------------------------------

TEST_F(SequenceTest, DestroyedTargetEndsTheSequenceQuietly) {
  Transform* other = MakeObject("other");
  Sequence ride = NewSequence()
                      .Append(LinearX(1.0f, 0.5f))
                      .Append(LinearX(1.0f, 1.0f, other))
                      .AppendCallback(Note("paid"))
                      .OnComplete(Note("done"))
                      .OnKill(Note("killed"));
  StepFrames(24);  // the first object's move is over; the other's is running
  // Losing a target ends the whole sequence, even though this object's own move is over. Neither
  // OnComplete nor OnKill is called, and the other object stops where it was.
  engine::Destroy(object->gameObject());
  StepSeconds(3.0);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(ride.IsActive());
  EXPECT_LT(other->localPosition().x, 1.0f);
}

// With no tween in it, the sequence has no object to follow until SetTarget gives it one. The
// label is destroyed after a third of a second, before the callback at 1 s.
TEST_F(SequenceTest, CallbackOnlySequenceBoundWithSetTarget) {
  engine::Transform* label = MakeObject("label");
  Sequence counting = NewSequence()
                          .AppendInterval(1.0f)
                          .AppendCallback(Note("shown"))
                          .SetTarget(label)
                          .OnKill(Note("killed"));
  StepFrames(10);
  engine::Destroy(label->gameObject());
  StepSeconds(2.0);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(counting.IsActive());
}

TEST_F(SequenceTest, EmptyAndCallbackOnlySequencesFinishOnTheirFirstUpdate) {
  // With the clock stopped no time passes, so only sequences of zero length can finish.
  engine::Time::timeScale = 0.0f;
  NewSequence().OnComplete(Note("empty done"));
  NewSequence().AppendCallback(Note("a")).InsertCallback(0.0f, Note("b")).OnComplete(Note("done"));
  StepFrames(1);
  // "a" and "b" both sit at time 0, where the order of adding decides. The two sequences finish in
  // the order they were made.
  EXPECT_EQ(journal, (Journal{"empty done", "a", "b", "done"}));
}

TEST_F(SequenceTest, ChildDelayShiftsItAndItCapturesAfterTheDelay) {
  Sequence sequence = NewSequence().Append(LinearX(1.0f, 1.0f).SetDelay(0.5f));
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
  StepFrames(10);
  // Done a third of a second in, while the child still waits out its delay. A start value taken
  // when the sequence began would be 0 and give 0.5 below; taken after the delay it is -1 and
  // gives 0.
  object->SetLocalPosition({-1.0f, 0.0f, 0.0f});
  StepFrames(20);  // 1.0 s: half of the move from -1
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
}

// --- Refused changes -----------------------------------------------------------------------

TEST_F(SequenceTest, StartedSequenceRefusesNewItemsAndTheTweenRunsFree) {
  engine::Log::Capture log;
  Sequence sequence = NewSequence().Append(LinearY(1.0f, 1.0f));
  // A single step is enough for the sequence to count as started.
  StepFrames(1);
  TweenHandle late = LinearX(1.0f, 1.0f);
  // Each refusal still returns the sequence, so the chain goes on. Duration stays at 1 s and the
  // late callback never runs, while the refused tween plays by itself.
  sequence.Append(late).AppendCallback(Note("late callback")).AppendInterval(5.0f);
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Tween]", "once it has started"));
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(X(), 1.0f);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_TRUE(journal.empty());
}

// Four refusals: a tween already running, an endless one, one that belongs to another sequence,
// and the sequence itself. None may add to the duration of second, nor take the shared tween away
// from first.
TEST_F(SequenceTest, RefusesTweensThatCannotJoin) {
  engine::Log::Capture log;
  TweenHandle running = LinearX(1.0f, 1.0f);
  StepFrames(1);
  TweenHandle endless = LinearY(1.0f, 1.0f).SetLoops(-1);
  TweenHandle shared = DOLocalMoveZ(object, 1.0f, 1.0f);
  Sequence first = NewSequence().Append(shared);
  Sequence second = NewSequence().Append(running).Append(endless).Append(shared);
  second.Append(second);
  EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
  EXPECT_FLOAT_EQ(first.Duration(), 1.0f);
  for (const char* reason : {"before it has started", "endless", "contain itself"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Tween]", reason)) << reason;
  }
  StepSeconds(0.5);
  // The refused tweens carry on as free tweens; the shared one plays in its first sequence.
  EXPECT_GT(X(), 0.4f);
  // About half of each one-second move has passed, so 0.4 leaves a margin for where the frames
  // fall.
  EXPECT_GT(object->localPosition().y, 0.4f);
  EXPECT_GT(object->localPosition().z, 0.4f);
  EXPECT_TRUE(running.IsPlaying());
  EXPECT_TRUE(endless.IsPlaying());
}

}  // namespace
