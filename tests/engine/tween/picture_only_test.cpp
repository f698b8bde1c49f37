// A picture-only tween in frames nobody draws: every callback comes in the same frame and
// order as when each step is shown, every frame drawn shows the same values, and only the
// values nobody sees lag behind.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/components/render_pass.h"
#include "engine/tween/path_follow_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "tween_fixture.h"

namespace {

using engine::Transform;
using engine::tween::DOFollowPath;
using engine::tween::DOLocalMoveX;
using engine::tween::DOLocalMoveY;
using engine::tween::Ease;
using engine::tween::NewSequence;
using engine::tween::TweenHandle;
using Report = std::function<void(const std::string&)>;

// Builds one timeline on `t`, its callbacks reported through `note`; returns its handle.
using Build = std::function<TweenHandle(Transform* t, const Report& note)>;

// The marks fall at 0.7 s (top), 2.3 s (splash and swim) and 2.8 s (end). The callbacks capture
// note by value, since the caller's Report may be a temporary that is gone before the first frame.
TweenHandle Ride(Transform* t, const Report& note) {
  std::vector<engine::tween::PathLeg> legs = {{{2.0f, 0.0f, 1.0f}, glm::quat(1, 0, 0, 0), 0.7f},
                                              {{3.0f, -1.0f, 2.0f}, glm::quat(0, 1, 0, 0), 0.9f}};
  return NewSequence()
      .Append(DOLocalMoveX(t, 1.0f, 0.4f).SetEase(Ease::Linear))
      .Append(DOLocalMoveY(t, 2.0f, 0.3f).OnComplete([note] { note("top"); }))
      .Append(DOFollowPath(t, std::move(legs)))
      .AppendCallback([note] { note("splash"); })
      .Append(DOLocalMoveX(t, 5.0f, 0.5f).OnStart([note] { note("swim"); }))
      .OnComplete([note] { note("end"); });
}

// The delay counts from the end of the first move, so "late start" is due at 0.9 s and the end at
// 1.4 s, with a gap between the moves where nothing changes.
TweenHandle DelayedChild(Transform* t, const Report& note) {
  return NewSequence()
      .Append(DOLocalMoveX(t, 1.0f, 0.5f))
      .Append(DOLocalMoveY(t, 1.0f, 0.5f).SetDelay(0.4f).OnStart([note] { note("late start"); }))
      .OnComplete([note] { note("end"); });
}

// The callback sits halfway through the inner sequence, at 0.5 s, so the outer one must find a
// mark that is not among its own items.
TweenHandle NestedCallback(Transform* t, const Report& note) {
  auto inner = NewSequence()
                   .Append(DOLocalMoveX(t, 1.0f, 0.5f))
                   .AppendCallback([note] { note("inner"); })
                   .Append(DOLocalMoveX(t, 2.0f, 0.5f));
  return NewSequence().Append(inner).OnComplete([note] { note("end"); });
}

// Both moves run until 0.6 s, then y goes on alone until 0.9 s. That last stretch is where this
// case can lag.
TweenHandle Joined(Transform* t, const Report& note) {
  return NewSequence()
      .Append(DOLocalMoveX(t, 1.0f, 0.6f))
      .Join(DOLocalMoveY(t, 1.0f, 0.9f).OnComplete([note] { note("y done"); }))
      .OnComplete([note] { note("end"); });
}

TweenHandle Free(Transform* t, const Report& note) {
  return DOLocalMoveX(t, 3.0f, 0.8f).SetEase(Ease::InOutQuad).OnComplete([note] { note("end"); });
}

// Reports at the end of each of three 0.3 s cycles, and is expected not to lag.
TweenHandle Looping(Transform* t, const Report& note) {
  return DOLocalMoveX(t, 1.0f, 0.3f).SetLoops(3).OnStepComplete([note] { note("loop"); });
}

// OnUpdate wants a call for each step, so there is no stretch to skip and the value must stay
// current.
TweenHandle EveryStep(Transform* t, const Report& note) {
  return DOLocalMoveX(t, 1.0f, 0.5f).OnUpdate([note] { note("update"); });
}

struct CoastCase {
  const char* name;
  Build build;
  // Whether a frame nobody draws shows an older value: only where one tween alone runs
  // between marks with no callback of its own on the way.
  bool lagsUnseen;
};

class PictureOnlyTest : public tween_testing::TweenFixture,
                        public ::testing::WithParamInterface<CoastCase> {
 protected:
  PictureOnlyTest() { pass().skipPictureWorkWhenUndrawn = true; }
  engine::render::RenderPass& pass() { return loop.Service<engine::render::RenderPass>(); }
  // Every callback, with the frame it came in.
  Report Recorder(std::vector<std::string>& journal) {
    // The frame number is read when the callback fires, not when it is made. The journal is held
    // by reference, so it must outlive the tweens that report to it.
    return [this, &journal](const std::string& what) {
      journal.push_back(std::to_string(frame_) + " " + what);
    };
  }
  void Frame(bool drawn) {
    // Must be set before the step, which is when the tweens run. The count rises only afterwards,
    // so callbacks of the first step are recorded as frame 0.
    pass().skipPictureWorkWhenUndrawn = !drawn;  // no device: a frame is drawn only unskipped
    loop.Step(kFrame);
    ++frame_;
  }

 private:
  int frame_ = 0;
};

// Runs the same timeline on two objects in the same frames, with only the second tween
// picture-only, so the first serves as the reference for values and callbacks alike.
TEST_P(PictureOnlyTest, CallbacksAndDrawnFramesAreThoseOfEveryStepShown) {
  Transform* seen = MakeObject("seen");
  Transform* unseen = MakeObject("unseen");
  std::vector<std::string> seenJournal;
  std::vector<std::string> unseenJournal;
  GetParam().build(seen, Recorder(seenJournal));
  GetParam().build(unseen, Recorder(unseenJournal)).SetPictureOnly();
  bool lagged = false;
  for (int i = 0; i < 120; ++i) {
    // Draws one frame in nine: 8, 17 and so on up to 116. The eight in between leave room for a
    // lag to build up.
    bool drawn = i % 9 == 8;
    Frame(drawn);
    if (drawn) {
      EXPECT_EQ(unseen->localPosition(), seen->localPosition()) << "frame " << i;
      EXPECT_EQ(unseen->localRotation(), seen->localRotation()) << "frame " << i;
    } else {
      // One lagging frame is enough; a later match does not clear it.
      lagged = lagged || unseen->localPosition() != seen->localPosition();
    }
  }
  EXPECT_EQ(unseenJournal, seenJournal);
  // Two empty journals would also be equal, so this makes sure that callbacks came at all.
  EXPECT_FALSE(seenJournal.empty());
  // The loop ends on three undrawn frames, yet the final values must be in place.
  EXPECT_EQ(unseen->localPosition(), seen->localPosition());
  // Fails both ways: when a case lags that should not, and when a case that should skip work never
  // does.
  EXPECT_EQ(lagged, GetParam().lagsUnseen);
}

INSTANTIATE_TEST_SUITE_P(Timelines, PictureOnlyTest,
                         ::testing::Values(CoastCase{"ride", Ride, true},
                                           CoastCase{"delayed_child", DelayedChild, true},
                                           CoastCase{"nested_callback", NestedCallback, false},
                                           CoastCase{"joined", Joined, true},
                                           CoastCase{"free", Free, true},
                                           CoastCase{"looping", Looping, false},
                                           CoastCase{"every_step", EveryStep, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pausing or killing a tween that coasted leaves its values where its playhead is.
TEST_F(PictureOnlyTest, PauseAndKillShowWhereThePlayheadIs) {
  for (bool kill : {false, true}) {
    Transform* seen = MakeObject("seen");
    Transform* unseen = MakeObject("unseen");
    TweenHandle plain = DOLocalMoveX(seen, 4.0f, 1.0f).SetEase(Ease::Linear);
    TweenHandle coasting = DOLocalMoveX(unseen, 4.0f, 1.0f).SetEase(Ease::Linear).SetPictureOnly();
    for (int i = 0; i < 12; ++i) {
      Frame(false);
    }
    // The tween must really have fallen behind by now, or the equality below would prove nothing.
    ASSERT_NE(unseen->localPosition(), seen->localPosition());
    // No frame runs between this call and the check, so stopping the tween must itself write the
    // value at the playhead.
    kill ? coasting.Kill() : coasting.Pause();
    EXPECT_EQ(unseen->localPosition(), seen->localPosition()) << (kill ? "kill" : "pause");
    // Ends the reference before the next pass builds a new pair of objects.
    plain.Kill();
  }
}

}  // namespace
