// Tweens take their memory from the pool and give it back once nothing refers to them: a
// finished or killed tween's block goes to the next tween of its size, a handle kept to a
// finished tween holds only its own block, and sizes never mix.
#include <cstddef>

#include <gtest/gtest.h>

#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_pool.h"
#include "engine/tween/tweening.h"
#include "tween_fixture.h"

namespace {

using engine::tween::DOLocalMoveX;
using engine::tween::TweenHandle;
using engine::tween::TweenPool;

class TweenPoolTest : public tween_testing::TweenFixture {};

enum class Ending { Finishes, Killed, KilledCompleting };

class TweenPoolEndingTest : public TweenPoolTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TweenPoolEndingTest, AnEndedTweensBlockServesTheNext) {
  auto end = [&](TweenHandle tween) {
    if (GetParam() == Ending::Killed) {
      tween.Kill(false);
    } else if (GetParam() == Ending::KilledCompleting) {
      tween.Kill(true);
    }
    StepSeconds(0.6);  // the tween finishes and the manager lets go of it
  };
  const size_t inUse = TweenPool::blocksInUse();
  DOLocalMoveX(object, 1.0f, 0.5f);
  EXPECT_EQ(TweenPool::blocksInUse(), inUse + 1);
  end(DOLocalMoveX(object, 2.0f, 0.5f));
  EXPECT_EQ(TweenPool::blocksInUse(), inUse);

  const size_t made = TweenPool::blocksMade();
  for (int i = 0; i < 5; ++i) {
    end(DOLocalMoveX(object, 3.0f, 0.5f));
  }
  EXPECT_EQ(TweenPool::blocksMade(), made);
  EXPECT_EQ(TweenPool::blocksInUse(), inUse);
}

INSTANTIATE_TEST_SUITE_P(Endings, TweenPoolEndingTest,
                         ::testing::Values(Ending::Finishes, Ending::Killed,
                                           Ending::KilledCompleting));

TEST_F(TweenPoolTest, AKeptHandleHoldsItsBlockAndReadsInactive) {
  TweenHandle kept = DOLocalMoveX(object, 1.0f, 0.5f);
  StepSeconds(0.6);
  ASSERT_FALSE(kept.IsActive());
  const size_t inUse = TweenPool::blocksInUse();

  TweenHandle next = DOLocalMoveX(object, 2.0f, 0.5f);
  EXPECT_EQ(TweenPool::blocksInUse(), inUse + 1);
  EXPECT_FALSE(kept.IsActive());  // the new tween lives elsewhere
  EXPECT_TRUE(next.IsActive());
  kept.Forget();
  EXPECT_EQ(TweenPool::blocksInUse(), inUse);
  next.Forget();
  StepSeconds(0.6);
  EXPECT_EQ(TweenPool::blocksInUse(), inUse - 1);
}

TEST_F(TweenPoolTest, ASequenceAndItsTweensGoBackTogether) {
  const size_t inUse = TweenPool::blocksInUse();
  auto ride = [&] {
    engine::tween::NewSequence()
        .Append(DOLocalMoveX(object, 1.0f, 0.2f))
        .Append(DOLocalMoveX(object, 0.0f, 0.2f))
        .AppendCallback(Note("landed"));
    EXPECT_EQ(TweenPool::blocksInUse(), inUse + 3);
    StepSeconds(0.5);
  };
  ride();
  EXPECT_EQ(TweenPool::blocksInUse(), inUse);
  const size_t made = TweenPool::blocksMade();
  ride();
  ride();
  EXPECT_EQ(TweenPool::blocksMade(), made);
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(TweenPoolTest, SizesNeverShareABlock) {
  const size_t inUse = TweenPool::blocksInUse();
  void* small = TweenPool::Take(48);
  TweenPool::Give(small, 48);
  void* large = TweenPool::Take(480);
  EXPECT_NE(large, small);
  void* again = TweenPool::Take(40);  // the same step of sizes as 48
  EXPECT_EQ(again, small);
  TweenPool::Give(again, 40);
  TweenPool::Give(large, 480);
  EXPECT_EQ(TweenPool::blocksInUse(), inUse);
}

}  // namespace
