// The round-booster offer: when it comes, the rotation, the waiting ring on real time, taking
// it through a rewarded ad, and the three boosters' effects with stacking and the badge.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/time.h"
#include "park/boosters/boosters_fixture.h"
#include "park/core/utilities.h"
#include "park/sim/speed_booster_query.h"

namespace {

using General::RoundBooster::BoosterBase;
using State = General::RoundBooster::RoundBoosterManager::State;

class RoundBoosterTest : public BoostersFixture {
 protected:
  void SetUp() override {
    BoostersFixture::SetUp();
    // Applied after the scene has started, so the timer must compare with the current frequency
    // instead of a copy taken at the start.
    roundTimer->frequency = 40.0f;
  }
  std::vector<std::string> Appearances() const {
    std::vector<std::string> names = SentToA();
    // Drops other events but keeps the order, so the result can be compared with the expected
    // rotation directly.
    std::erase_if(names, [](const std::string& name) {
      return !name.starts_with("roundBooster_") || !name.ends_with("_appear");
    });
    return names;
  }
  // Steps until the offer shows (at most `limit` seconds).
  bool StepUntilOffered(double limit = 120.0) {
    // The state is checked before each step, so time stops in the frame where the offer appears.
    // Later steps can then be measured from the start of the offer.
    for (int frame = 0; frame < static_cast<int>(limit / kFrame); ++frame) {
      if (manager->state == State::VideoWaiting) {
        return true;
      }
      StepFrames(1);
    }
    return manager->state == State::VideoWaiting;
  }
};

TEST_F(RoundBoosterTest, TheFirstOfferComesFrequencySecondsAfterTheStart) {
  // Checked on both sides of the 40 seconds, at 39.8 and at 40.1.
  StepSeconds(39.8);
  EXPECT_EQ(manager->state, State::Disabled);
  StepSeconds(0.3);
  EXPECT_EQ(manager->state, State::VideoWaiting);
  EXPECT_TRUE(manager->parent->activeSelf());
  EXPECT_TRUE(TriggerSet(*slideAnimator, "SlideIn"));
  // The panel slides in first and the pulse follows about a second later, which is why this is
  // false now and true 1.1 seconds on.
  EXPECT_FALSE(TriggerSet(*pulse, "StartBounce"));
  StepSeconds(1.1);
  EXPECT_TRUE(TriggerSet(*pulse, "StartBounce"));
  EXPECT_EQ(manager->boosterDuration, speed->Duration);
}

TEST_F(RoundBoosterTest, AtPlayerLevelFiveNoOfferComesHoweverLongTheParkRuns) {
  GameManager::currentPlayLv = 5;
  // Ten periods of 40 seconds, in large frames to keep the number of steps down.
  StepSeconds(400.0, 0.25f);
  EXPECT_EQ(manager->state, State::Disabled);
  EXPECT_TRUE(Appearances().empty());
  // The attempt keeps repeating: a level-up lets the next one through within 2 seconds.
  GameManager::currentPlayLv = 6;
  StepSeconds(2.1);
  EXPECT_EQ(manager->state, State::VideoWaiting);
}

TEST_F(RoundBoosterTest, ExpiredOffersStillRotateZeroOneTwoZero) {
  std::vector<int32_t> counters;
  for (int offer = 0; offer < 4; ++offer) {
    ASSERT_TRUE(StepUntilOffered());
    // The counter has already moved on when an offer shows: it reads 1 while speed, index 0, is on
    // offer, and wraps from 2 to 0 with the bus.
    counters.push_back(manager->boostersCounter);
    // Lets the offer run out untaken; the rotation has to advance regardless.
    StepSeconds(manager->videoWaitingDuration + 0.2);
    ASSERT_EQ(manager->state, State::Disabled);
  }
  EXPECT_EQ(counters, (std::vector<int32_t>{1, 2, 0, 1}));
  EXPECT_EQ(Appearances(), (std::vector<std::string>{
                               "roundBooster_speed_appear", "roundBooster_profitx2_appear",
                               "roundBooster_customers_bus_appear", "roundBooster_speed_appear"}));
  EXPECT_FALSE(speed->IsActivated());
}

TEST_F(RoundBoosterTest, TheRingEmptiesOnRealTimeAlsoAtTimeScaleTwo) {
  ASSERT_TRUE(StepUntilOffered());
  engine::Time::timeScale = 2.0f;
  // Half of the 30 seconds leaves the ring half full. On game time at scale 2 it would already be
  // empty.
  StepSeconds(15.0);
  EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.01f);
  // Now 29.9 seconds in: the offer is still open, with the ring nearly at 0. The next step crosses
  // the end.
  StepSeconds(14.9);
  EXPECT_EQ(manager->state, State::VideoWaiting);
  EXPECT_NEAR(ring->fillAmount(), 0.0f, 0.01f);
  StepSeconds(0.2);
  EXPECT_EQ(manager->state, State::Disabled);
  EXPECT_TRUE(TriggerSet(*slideAnimator, "SlideOut"));
  EXPECT_TRUE(roundTimer->isTimerActivated);
  // The wait for the next offer starts afresh when this one expires.
  EXPECT_LT(roundTimer->currTimer, 0.2f);
}

TEST_F(RoundBoosterTest, AnOfferTakenThroughARewardedAdSpeedsTheParkUp) {
  ASSERT_TRUE(StepUntilOffered());
  manager->OnClick_WatchVideo();
  // The ad comes up in the frame after the press. LoadEverything is not called, because the long
  // wait for the offer gives the ads time to load.
  StepFrames(1);
  ASSERT_NE(OnScreen(), nullptr);
  WatchToTheEnd();
  EXPECT_EQ(manager->state, State::Activated);
  EXPECT_TRUE(speed->IsActivated());
  EXPECT_EQ(engine::Time::timeScale, 2.0f);
  EXPECT_TRUE(SpeedBoosterQuery::IsActive());
  EXPECT_TRUE(speed->TimerIndicator->activeSelf());
  EXPECT_TRUE(TriggerSet(*slideAnimator, "SlideOut"));
  EXPECT_TRUE(TriggerSet(*pulse, "StopBounce"));
  EXPECT_TRUE(roundTimer->isTimerActivated);
  // The park runs at double speed here, yet the booster's 30 seconds lose just 10, so its
  // countdown is on real time too.
  StepSeconds(10.0);
  EXPECT_EQ(speed->TimerText->text(), Utilities::FloatToTime(speed->timer, "#00:00"));
  EXPECT_NEAR(speed->timer, 20.0f - 0.1f, 0.2f);
  StepSeconds(speed->timer + 0.1);
  EXPECT_FALSE(speed->IsActivated());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(SpeedBoosterQuery::IsActive());
  // The manager stays Activated for as long as the booster runs and becomes ready for another
  // offer when it ends.
  EXPECT_EQ(manager->state, State::Disabled);
}

TEST_F(RoundBoosterTest, APressOutsideTheOfferIsIgnored) {
  // With an ad ready, the state of the offer is the one thing left that can hold the press back.
  LoadEverything();
  manager->OnClick_WatchVideo();
  StepFrames(1);
  EXPECT_EQ(OnScreen(), nullptr);
}

struct StackCase {
  const char* name;
  int index;  // in the offer order: speed, profit, bus
  EventKind start;
  int starts;                       // how often `start` is raised by the two starts
  float secondsLeftAfterTwoStarts;  // with Duration 30, taken again after 10 s
};

class StackingTest : public RoundBoosterTest, public ::testing::WithParamInterface<StackCase> {};

// After 10 of 30 seconds 20 are left. Speed and profit add another 30 on the second start and
// reach 50, while the bus ignores the second start and stays at 20.
TEST_P(StackingTest, TakingARunningBoosterAgain) {
  BoosterBase& booster = *manager->GetBoosterByIndex(GetParam().index);
  booster.Duration = 30.0f;
  // Events from the set-up must not count towards `starts`.
  recorder->heard.clear();
  booster.StartEffect();
  StepSeconds(10.0);
  booster.StartEffect();
  EXPECT_NEAR(booster.timer, GetParam().secondsLeftAfterTwoStarts, 0.1f);
  // For profit and bus a single event is expected from two starts: taking a running booster again
  // does not announce it again.
  EXPECT_EQ(Heard(GetParam().start), GetParam().starts);
  EXPECT_TRUE(booster.IsActivated());
}

// The speed booster raises no event of its own; the tap boost's START_BOOST must stay silent.
INSTANTIATE_TEST_SUITE_P(
    Boosters, StackingTest,
    ::testing::Values(StackCase{"Speed", 0, EventKind::START_BOOST, 0, 50.0f},
                      StackCase{"Profit", 1, EventKind::PROFIT_DOUBLED_30SECS, 1, 50.0f},
                      StackCase{"Bus", 2, EventKind::CUSTOMER_BUS_ARRIVED, 1, 20.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundBoosterTest, ASecondStartOfTheSpeedBoosterOnlyAddsTime) {
  speed->StartEffect();
  engine::Time::timeScale = 1.0f;  // as if a tap boost had just ended elsewhere
  speed->StartEffect();
  // A second start that wrote the time scale again would put it back to 2. The timer still grows
  // from 30 to 60.
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_NEAR(speed->timer, 60.0f, 0.01f);
}

TEST_F(RoundBoosterTest, ARunningProfitBoosterTakenAgainDoublesOnlyOnce) {
  profit->StartEffect();
  profit->StartEffect();
  // Two doublings would read 4. One matters because the end of the booster halves the multiplier
  // just once.
  EXPECT_EQ(BoostButtons::cashMultiplier(), 2);
  EXPECT_NEAR(profit->timer, 60.0f, 0.01f);
}

TEST_F(RoundBoosterTest, TheBadgeReads0000InTheFrameTheBoosterStops) {
  profit->Duration = 1.0f;
  profit->StartEffect();
  EXPECT_TRUE(profit->TimerIndicator->activeSelf());
  int frames = 0;
  // Stepping one frame at a time stops exactly in the frame of the ending; the bound keeps a
  // booster that does not stop from hanging the test.
  while (profit->IsActivated() && frames < 100) {
    StepFrames(1);
    ++frames;
  }
  ASSERT_FALSE(profit->IsActivated());
  // The last text is written before the badge is hidden, so no old second is left to flash up the
  // next time it shows.
  EXPECT_EQ(profit->TimerText->text(), "00:00");
  EXPECT_EQ(profit->timer, 0.0f);
  EXPECT_FALSE(profit->TimerIndicator->activeSelf());
  EXPECT_EQ(Heard(EventKind::PROFIT_DOUBLED_30SECS_ENDED), 1);
  EXPECT_EQ(BoostButtons::cashMultiplier(), 1);
}

TEST_F(RoundBoosterTest, StoppingABoosterThatDoesNotRunDoesNothing) {
  // A value that is neither the normal 1 nor the boosted 2, so a reset by StopEffect would be
  // visible.
  engine::Time::timeScale = 1.75f;
  recorder->heard.clear();
  speed->StopEffect();
  profit->StopEffect();
  bus->StopEffect();
  EXPECT_EQ(engine::Time::timeScale, 1.75f);
  EXPECT_TRUE(recorder->heard.empty());
}

TEST_F(RoundBoosterTest, TheAdRewardStartsTheLastOfferedBoosterInAnyState) {
  ASSERT_TRUE(StepUntilOffered());
  // The offer has expired and the counter already points to profit, but a late reward must still
  // start speed, the booster the ad was watched for.
  StepSeconds(manager->videoWaitingDuration + 0.2);
  ASSERT_EQ(manager->state, State::Disabled);
  manager->OnVideoWatched();
  EXPECT_EQ(manager->state, State::Activated);
  EXPECT_TRUE(speed->IsActivated());
}

}  // namespace

namespace {

// Copies of the star template under the offer, and whether each sits within the ranges.
struct Stars {
  int count = 0;
  bool inRange = true;
};

// The panel also holds the pulse, the ring and the icons, so children are picked by name. One star
// outside the ranges makes `inRange` false for good, and with no stars it stays true.
Stars StarsUnder(const engine::GameObject& parent, float rangeX, float rangeY) {
  Stars stars;
  for (size_t i = 0; i < parent.transform()->childCount(); ++i) {
    const engine::Transform* child = parent.transform()->GetChild(i);
    if (child->gameObject()->name != "star") {
      continue;
    }
    ++stars.count;
    const glm::vec3 at = child->localPosition();
    stars.inRange = stars.inRange && std::abs(at.x) <= rangeX && std::abs(at.y) <= rangeY;
  }
  return stars;
}

TEST_F(RoundBoosterTest, StarsSparkleFromASecondAfterTheOfferEachForHalfASecond) {
  const auto& stars = *manager->shiningStars;
  // Shows the offer at once, which makes the times below count from this call.
  manager->ShowBooster();
  StepSeconds(0.9);
  EXPECT_EQ(StarsUnder(*manager->parent, stars.rangeX, stars.rangeY).count, 0);
  StepSeconds(0.2);
  EXPECT_EQ(StarsUnder(*manager->parent, stars.rangeX, stars.rangeY).count, 1);
  // Six steps cover 1.5 seconds. With each star living half a second, the count may reach 2 where
  // one leaves as the next comes, but must not grow further.
  for (int i = 0; i < 6; ++i) {
    StepSeconds(0.25);
    const Stars now = StarsUnder(*manager->parent, stars.rangeX, stars.rangeY);
    EXPECT_LE(now.count, 2) << "each star is gone half a second after it came";
    EXPECT_GE(now.count, 1);
    EXPECT_TRUE(now.inRange);
  }
  // Taking the offer ends the supply of new stars, and 0.6 seconds outlasts any star already on
  // the panel.
  manager->OnVideoWatched();
  StepSeconds(0.6);
  EXPECT_EQ(StarsUnder(*manager->parent, stars.rangeX, stars.rangeY).count, 0);
}

}  // namespace
