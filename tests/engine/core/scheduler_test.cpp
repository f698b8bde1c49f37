/*
 * Checks delayed and repeating calls that a component schedules under a name, with the loop
 * stepped by hand. The callbacks raise a counter, and the tests compare it after a stretch of real
 * time that the time scale turns into game time. Cancelling, whether by name, for all names, from
 * inside the call or by destroying the owner, shows as a counter that stops rising.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "support/loop_fixture.h"

namespace {

struct Host : engine::Component {};

class SchedulerTest : public testing_support::LoopFixture {
 protected:
  Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
  int calls = 0;
  void Count() { ++calls; }
};

struct RepeatCase {
  float timeScale;
  float delay;
  float rate;
  double realSeconds;
  int expectedCalls;
};

class InvokeRepeatingTest : public SchedulerTest,
                            public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(InvokeRepeatingTest, CountsFollowScaledTime) {
  const RepeatCase& c = GetParam();
  engine::Time::timeScale = c.timeScale;
  host->InvokeRepeating("Count", c.delay, c.rate, [this] { Count(); });
  StepSeconds(c.realSeconds);
  EXPECT_EQ(calls, c.expectedCalls);
}

// Calls fall at delay, delay + rate and so on, in scaled time, with the end included. Scale 2 for
// 5 s gives 10 scaled seconds and ten calls; a rate of 0.01 over 2 scaled seconds gives 200
// intervals plus the call at 0, so 201. At scale 0 just the call due at once is made.
INSTANTIATE_TEST_SUITE_P(TimeScales, InvokeRepeatingTest,
                         ::testing::Values(RepeatCase{1.0f, 1.0f, 1.0f, 5.0, 5},
                                           RepeatCase{2.0f, 1.0f, 1.0f, 5.0, 10},
                                           // rate shorter than a scaled frame: several per frame
                                           RepeatCase{2.0f, 0.0f, 0.01f, 1.0, 201},
                                           RepeatCase{0.0f, 0.0f, 1.0f, 5.0, 1}));

TEST_F(SchedulerTest, InvokeRunsOnceAfterScaledDelay) {
  engine::Time::timeScale = 2.0f;
  host->Invoke("Count", 1.0f, [this] { Count(); });
  // At scale 2 the delay of 1 is over after 0.5 real seconds, so 0.4 s falls short of it and the
  // 0.2 s below passes it.
  StepSeconds(0.4);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(host->IsInvoking("Count"));
  StepSeconds(0.2);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(host->IsInvoking("Count"));
  StepSeconds(2.0);
  EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, CancelByNameAndAll) {
  int other = 0;
  host->InvokeRepeating("Count", 0.1f, 0.1f, [this] { Count(); });
  host->InvokeRepeating("Other", 0.1f, 0.1f, [&] { ++other; });
  host->CancelInvoke("Count");
  StepSeconds(0.5);
  EXPECT_EQ(calls, 0);
  EXPECT_GT(other, 0);
  host->CancelInvoke();
  int seen = other;
  StepSeconds(0.5);
  EXPECT_EQ(other, seen);
}

TEST_F(SchedulerTest, CallsStopWithTheirDestroyedOwner) {
  host->InvokeRepeating("Count", 0.1f, 0.1f, [this] { Count(); });
  engine::Destroy(host->gameObject());
  StepSeconds(1.0);
  EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, CallMayCancelItself) {
  host->InvokeRepeating("Count", 0.1f, 0.1f, [this] {
    Count();
    host->CancelInvoke("Count");
  });
  // One second leaves room for about ten calls, so a count of one shows that the cancel took
  // effect from within the call.
  StepSeconds(1.0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
