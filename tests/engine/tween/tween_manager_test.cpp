/*
 * Checks how running tweens are found, stopped and let go: by id, by target, all at once, by
 * themselves, or from another tween's callback in the middle of a step. Tweens are made through
 * the shortcuts, stepped by the fixture's loop, and judged by their handles, the manager's active
 * count and the journal their callbacks write to. Several tests depend on the order in which
 * tweens are made, since that is the order they are stepped in. The last tests cover handles that
 * are inert because there is no loop or no transform.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweening.h"
#include "tween_fixture.h"

namespace {

using engine::Transform;
using engine::tween::DOLocalMoveX;
using engine::tween::DOLocalMoveY;
using engine::tween::Ease;
using engine::tween::TweenHandle;
using engine::tween::TweenId;
using tween_testing::Journal;

class TweenManagerTest : public tween_testing::TweenFixture {};

struct KillByIdCase {
  const char* name;
  TweenId killed;
  bool complete;
  int expectedCount;
  // The order must match that of the tweens vector in the test, which is compared with it index by
  // index.
  std::vector<bool> stillActive;  // of the tweens tagged "drone", 7, "7", untagged
};

class KillByIdTest : public TweenManagerTest, public ::testing::WithParamInterface<KillByIdCase> {};

// A number and its text are different ids, so killing 7 leaves "7" running and the other way
// round. An empty id matches nothing, not even the untagged tween.
TEST_P(KillByIdTest, OnlyMatchingTagsStop) {
  const KillByIdCase& c = GetParam();
  std::vector<TweenHandle> tweens = {
      DOLocalMoveX(MakeObject(), 1.0f, 1.0f).SetId("drone").OnComplete(Note("drone done")),
      DOLocalMoveX(MakeObject(), 1.0f, 1.0f).SetId(7),
      DOLocalMoveX(MakeObject(), 1.0f, 1.0f).SetId("7"),
      DOLocalMoveX(MakeObject(), 1.0f, 1.0f),
  };
  StepFrames(3);
  EXPECT_EQ(engine::tween::KillById(c.killed, c.complete), c.expectedCount);
  for (size_t i = 0; i < tweens.size(); ++i) {
    EXPECT_EQ(tweens[i].IsActive(), c.stillActive[i]) << i;
  }
  EXPECT_EQ(engine::tween::IsTweening(c.killed), false);
  // Only the "drone" tween has a callback, so any entry in the journal means that it was
  // completed.
  bool droneCompleted = !journal.empty();
  EXPECT_EQ(droneCompleted, c.complete && c.killed == TweenId("drone"));
}

INSTANTIATE_TEST_SUITE_P(
    Ids, KillByIdTest,
    ::testing::Values(KillByIdCase{"String", "drone", false, 1, {false, true, true, true}},
                      KillByIdCase{"StringCompleting", "drone", true, 1, {false, true, true, true}},
                      KillByIdCase{"NumberIsNotItsText", 7, false, 1, {true, false, true, true}},
                      KillByIdCase{"TextIsNotTheNumber", "7", false, 1, {true, true, false, true}},
                      KillByIdCase{"Unknown", "nothing", false, 0, {true, true, true, true}},
                      KillByIdCase{
                          "NoIdMatchesNothing", TweenId(), false, 0, {true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenManagerTest, StopTweensTaggedWithAnInstanceIdThenFadeAgain) {
  // The loading screen's pattern: stop what is tagged with the object's id, start anew.
  const int id = object->gameObject()->GetInstanceID();
  DOLocalMoveX(object, 1.0f, 5.0f).SetId(id).OnComplete(Note("old done"));
  StepFrames(2);
  EXPECT_TRUE(engine::tween::IsTweening(id));
  // Killing without asking for completion must not run OnComplete, so "old done" stays out of the
  // journal checked below.
  EXPECT_EQ(engine::tween::KillById(id), 1);
  DOLocalMoveX(object, 0.0f, 1.0f).SetId(id).OnComplete(Note("new done"));
  EXPECT_TRUE(engine::tween::IsTweening(id));
  StepSeconds(1.0);
  EXPECT_EQ(journal, (Journal{"new done"}));
  EXPECT_FALSE(engine::tween::IsTweening(id));
}

TEST_F(TweenManagerTest, KillTweensOfATarget) {
  Transform* other = MakeObject("other");
  TweenHandle x = DOLocalMoveX(object, 1.0f, 1.0f);
  TweenHandle y = DOLocalMoveY(object, 1.0f, 1.0f).OnComplete(Note("y done"));
  TweenHandle elsewhere = DOLocalMoveX(other, 1.0f, 1.0f);
  StepFrames(1);
  EXPECT_EQ(engine::tween::KillTweensOf(object, true), 2);
  EXPECT_FALSE(x.IsActive());
  EXPECT_FALSE(y.IsActive());
  EXPECT_TRUE(elsewhere.IsActive());
  EXPECT_EQ(journal, (Journal{"y done"}));
  // Killing with completion puts the tween at its end value at once, though only one frame of its
  // second has passed.
  EXPECT_FLOAT_EQ(object->localPosition().y, 1.0f);
  EXPECT_EQ(engine::tween::KillTweensOf(nullptr), 0);
}

// The durations run from 0.1 to 0.5 s. After 0.2 s the first two have ended and three remain;
// after 0.6 s none do.
TEST_F(TweenManagerTest, FinishedTweensAreRemovedAfterTheStep) {
  for (int i = 0; i < 5; ++i) {
    DOLocalMoveX(MakeObject(), 1.0f, 0.1f * (i + 1));
  }
  EXPECT_EQ(manager().ActiveCount(), 5u);
  StepSeconds(0.2);
  EXPECT_EQ(manager().ActiveCount(), 3u);
  StepSeconds(0.4);
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

// A tween that ends in a step is let go by the end of that step, with what its callbacks
// hold, however it ended: by itself, or killed from the callback of a tween stepped before it
// or after it (when the step had already moved it along its list).
enum class Ending { Itself, KilledByEarlier, KilledByLater, CompletedByLater };

struct LetGoCase {
  const char* name;
  Ending ending;
  // The entries expected, in order: a completed tween reports its completion before its kill, and
  // a plain kill leaves completion out.
  Journal journal;
};

class LetGoTest : public TweenManagerTest, public ::testing::WithParamInterface<LetGoCase> {};

TEST_P(LetGoTest, EndedTweenIsLetGoInTheStepItEnds) {
  const LetGoCase& c = GetParam();
  Transform* other = MakeObject("other");
  // The use count shows whether the victim's callbacks still exist: 2 while the OnKill lambda
  // holds its copy, 1 once that lambda is destroyed.
  auto held = std::make_shared<int>(0);
  TweenHandle victim;
  auto killer = [&] {
    // The victim is captured by reference because in the KilledByEarlier case the killer is made
    // first, when the handle is still empty. It is read only when the callback runs.
    return DOLocalMoveY(other, 1.0f, 0.1f).OnComplete([&victim, &c] {
      victim.Kill(c.ending == Ending::CompletedByLater);
    });
  };
  if (c.ending == Ending::KilledByEarlier) {
    killer();
  }
  // Except when it ends by itself, the victim gets 2 s, so that it is still running when the
  // killer ends at 0.1 s.
  const float seconds = c.ending == Ending::Itself ? 0.1f : 2.0f;
  victim = DOLocalMoveX(object, 1.0f, seconds).OnComplete(Note("victim done")).OnKill([this, held] {
    journal.push_back("victim killed");
  });
  if (c.ending == Ending::KilledByLater || c.ending == Ending::CompletedByLater) {
    killer();
  }
  for (int frame = 1; frame < 3; ++frame) {
    StepFrames(1);
    EXPECT_EQ(held.use_count(), 2) << "frame " << frame;
  }
  StepFrames(1);  // 0.1 s: the short moves end
  EXPECT_EQ(journal, c.journal);
  EXPECT_FALSE(victim.IsActive());
  EXPECT_EQ(held.use_count(), 1) << "the ended tween still holds its callbacks";
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, LetGoTest,
    ::testing::Values(
        LetGoCase{"Itself", Ending::Itself, {"victim done", "victim killed"}},
        LetGoCase{"KilledByEarlier", Ending::KilledByEarlier, {"victim killed"}},
        LetGoCase{"KilledByLater", Ending::KilledByLater, {"victim killed"}},
        LetGoCase{"CompletedByLater", Ending::CompletedByLater, {"victim done", "victim killed"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenManagerTest, TweenMadeInACallbackStartsNextFrame) {
  Transform* second = MakeObject("second");
  DOLocalMoveX(object, 1.0f, 0.5f).OnComplete([&] {
    DOLocalMoveX(second, 1.0f, 1.0f).SetEase(Ease::Linear);
  });
  StepFrames(15);
  // The first move ends in frame 15 and its callback makes the second. Had that been stepped in
  // the same frame, it would already stand at about 0.033.
  EXPECT_FLOAT_EQ(second->localPosition().x, 0.0f);
  StepFrames(3);
  // Three more frames are 0.1 s of a one-second linear move.
  EXPECT_NEAR(second->localPosition().x, 0.1f, 1e-5f);
}

TEST_F(TweenManagerTest, CallbacksMayKillOtherTweensDuringTheStep) {
  Transform* other = MakeObject("other");
  TweenHandle earlier = DOLocalMoveY(other, 1.0f, 2.0f).OnKill(Note("earlier killed"));
  TweenHandle later;
  // Made between the other two, this tween ends when one of them has been stepped in that frame
  // and the other has not. Both handles are captured by reference, as `later` is assigned only
  // afterwards.
  DOLocalMoveX(object, 1.0f, 0.1f).OnComplete([&] {
    earlier.Kill();
    later.Kill(true);
  });
  later = DOLocalMoveX(other, 3.0f, 2.0f).OnComplete(Note("later done"));
  StepFrames(3);
  EXPECT_EQ(journal, (Journal{"earlier killed", "later done"}));
  // Killed with completion after 0.1 s of its 2 s, the move still jumps to its end value.
  EXPECT_FLOAT_EQ(other->localPosition().x, 3.0f);
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, KillAllAndLoopEndLeaveHandlesInert) {
  TweenHandle a = DOLocalMoveX(object, 1.0f, 1.0f).OnKill(Note("a killed"));
  TweenHandle b = engine::tween::NewSequence().Append(DOLocalMoveY(object, 1.0f, 1.0f));
  // The count is 2 because the sequence and the move inside it count as one.
  EXPECT_EQ(manager().KillAll(), 2);
  EXPECT_EQ(journal, (Journal{"a killed"}));
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
}

TEST(TweenWithoutLoopTest, ShortcutsGiveInertHandles) {
  // This is a plain TEST, with no fixture to make a loop. The assertion stops it if another test
  // has left one behind, as the handles would then not be inert.
  ASSERT_FALSE(engine::Loop::Exists());
  TweenHandle handle = engine::tween::To(
      nullptr, [] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_FALSE(engine::tween::NewSequence().Append(handle).IsActive());
  EXPECT_EQ(engine::tween::KillById("anything"), 0);
}

TEST_F(TweenManagerTest, ShortcutWithoutATransformGivesAnInertHandle) {
  EXPECT_FALSE(DOLocalMoveX(nullptr, 1.0f, 1.0f).IsActive());
  EXPECT_FALSE(engine::tween::DOPath(nullptr, {{1, 0, 0}}, 1.0f).IsActive());
  // A shortcut given no transform must not leave a tween with the manager either.
  EXPECT_EQ(manager().ActiveCount(), 0u);
}

}  // namespace
