// The object a tween moves is destroyed: before the tween starts, while it runs, from one of
// its own callbacks, or the object of a tween deep in a nested sequence. Every time the tween
// (or the whole sequence) ends quietly by the next step — none of its callbacks, OnKill
// included — and nothing else it would have moved moves again.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweening.h"
#include "tween_fixture.h"

namespace {

using engine::Transform;
using engine::tween::DOLocalMoveX;
using engine::tween::Ease;
using engine::tween::NewSequence;
using engine::tween::Sequence;
using engine::tween::TweenHandle;

enum class Binding {
  Free,           // a tween of the doomed object on its own
  InSequence,     // its tween in a sequence, after a tween of another object
  Nested,         // its tween in a sequence inside a sequence, beside the other's
  SequenceTarget  // a sequence of the other object's tween, bound to it by SetTarget
};

enum class Moment {
  BeforeFirstStep,  // in the frame the tween is made, before it is ever stepped
  DuringDelay,      // before its tween has started
  MidRun,
  FromOwnUpdate  // by the OnUpdate of its own tween (of the sequence when bound by SetTarget)
};

struct LifeCase {
  const char* name;
  Binding binding;
  Moment moment;
};

class TweenTargetLifeTest : public tween_testing::TweenFixture,
                            public ::testing::WithParamInterface<LifeCase> {
 protected:
  static constexpr int kBuildFrame = 5;  // frames before the tweens are made

  TweenHandle Move(Transform* t, float delay) {
    TweenHandle move = DOLocalMoveX(t, 1.0f, 1.0f)
                           .SetEase(Ease::Linear)
                           .SetDelay(delay)
                           .OnComplete(Note("move complete"));
    move.OnKill(Note("move killed"));
    return move;
  }

  // Makes the tweens of the case; returns the handle whose end is watched.
  TweenHandle Build(const LifeCase& c) {
    const bool byOwnUpdate = c.moment == Moment::FromOwnUpdate;
    if (c.binding == Binding::SequenceTarget) {
      Sequence ride = NewSequence().Append(Move(other, 0.0f)).AppendInterval(1.0f);
      ride.SetTarget(doomed);
      if (byOwnUpdate) {
        ride.OnUpdate([this] { DestroyDoomedOnce(); });
      }
      return Close(ride);
    }
    TweenHandle doomedMove = Move(doomed, c.moment == Moment::DuringDelay ? 0.5f : 0.0f);
    if (byOwnUpdate) {
      doomedMove.OnUpdate([this] { DestroyDoomedOnce(); });
    }
    if (c.binding == Binding::Free) {
      return doomedMove;
    }
    Sequence ride = NewSequence().Append(Move(other, 0.0f));
    if (c.binding == Binding::InSequence) {
      ride.Append(doomedMove);
    } else {
      ride.Join(
          NewSequence().AppendInterval(0.1f).Append(doomedMove).OnComplete(Note("inner complete")));
    }
    return Close(ride);
  }

  TweenHandle Close(Sequence& ride) {
    ride.AppendCallback(Note("paid")).OnComplete(Note("ride complete")).OnKill(Note("ride killed"));
    return ride;
  }

  void DestroyDoomedOnce() {
    if (!destroyAsked) {
      destroyAsked = true;
      engine::Destroy(doomed->gameObject());
    }
  }

  Transform* doomed = MakeObject("doomed");
  Transform* other = MakeObject("other");
  bool destroyAsked = false;
};

TEST_P(TweenTargetLifeTest, EndsQuietlyAndMovesNothingMore) {
  const LifeCase& c = GetParam();
  StepFrames(kBuildFrame);
  TweenHandle watched;
  if (c.moment == Moment::BeforeFirstStep) {
    // Made in the tween phase, from another tween's callback, in the frame its object goes:
    // it is first stepped in the next frame, when the object is gone already.
    NewSequence().AppendInterval(0.1f).OnComplete([&] {
      watched = Build(c);
      DestroyDoomedOnce();
    });
  } else {
    watched = Build(c);
  }
  if (c.moment == Moment::DuringDelay) {
    StepFrames(3);  // 0.1 s into a delay of 0.5 s
    DestroyDoomedOnce();
  }
  if (c.moment == Moment::MidRun) {
    StepFrames(20);
    DestroyDoomedOnce();
  }
  while (!destroyAsked) {
    StepFrames(1);
  }
  ASSERT_TRUE(watched.IsActive()) << "ended before its object was sent away";
  StepFrames(1);  // the object is gone by the end of this frame
  const float otherX = other->localPosition().x;
  journal.clear();
  StepFrames(90);
  EXPECT_TRUE(journal.empty()) << journal.front();
  EXPECT_FALSE(watched.IsActive());
  EXPECT_EQ(manager().ActiveCount(), 0u);
  EXPECT_FLOAT_EQ(other->localPosition().x, otherX);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TweenTargetLifeTest,
    ::testing::Values(
        LifeCase{"FreeBeforeFirstStep", Binding::Free, Moment::BeforeFirstStep},
        LifeCase{"FreeDuringDelay", Binding::Free, Moment::DuringDelay},
        LifeCase{"FreeMidRun", Binding::Free, Moment::MidRun},
        LifeCase{"FreeFromOwnUpdate", Binding::Free, Moment::FromOwnUpdate},
        LifeCase{"SequenceBeforeFirstStep", Binding::InSequence, Moment::BeforeFirstStep},
        LifeCase{"SequenceDuringDelay", Binding::InSequence, Moment::DuringDelay},
        LifeCase{"SequenceMidRun", Binding::InSequence, Moment::MidRun},
        LifeCase{"SequenceFromOwnUpdate", Binding::InSequence, Moment::FromOwnUpdate},
        LifeCase{"NestedBeforeFirstStep", Binding::Nested, Moment::BeforeFirstStep},
        LifeCase{"NestedDuringDelay", Binding::Nested, Moment::DuringDelay},
        LifeCase{"NestedMidRun", Binding::Nested, Moment::MidRun},
        LifeCase{"NestedFromOwnUpdate", Binding::Nested, Moment::FromOwnUpdate},
        LifeCase{"SetTargetBeforeFirstStep", Binding::SequenceTarget, Moment::BeforeFirstStep},
        LifeCase{"SetTargetMidRun", Binding::SequenceTarget, Moment::MidRun},
        LifeCase{"SetTargetFromOwnUpdate", Binding::SequenceTarget, Moment::FromOwnUpdate}),
    [](const auto& info) { return info.param.name; });

}  // namespace
