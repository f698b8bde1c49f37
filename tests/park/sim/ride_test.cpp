// One ride down a slide: the timing of its segments, the payment, the floating coin and the
// experience, and the ways a ride can end early.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/components/billboard.h"
#include "engine/tween/tween_pool.h"
#include "park/boosters/boost_buttons.h"
#include "park/sim/sim_fixture.h"

namespace {

class RideTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    // Rides are started by hand here; the location's own traffic stays out of the way.
    queue->SetEnabled(false);
    spawner->SetEnabled(false);
  }

  int State(Customer* customer) { return customer->animator->GetInteger("State"); }
  uint64_t Coins() { return location().softCurrency; }
};

// Marks of one ride, in seconds from its start, worked out from the slide's paths.
struct RideCase {
  float slideSpeed;
  float climb;      // entrance point 0 to 1: distance ÷ speed
  float topHop;     // to slide point 0: speed × 0.1
  float slide;      // the slide path: distance ÷ speed
  float splashHop;  // to swim point 0: speed × 0.05
  float swim;       // the swim path: distance ÷ speed
};

class RideTimingTest : public RideTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(RideTimingTest, SegmentsTakeTheirDurations) {
  const RideCase& c = GetParam();
  constexpr float dt = 0.01f;
  constexpr double kSlack = 0.03;  // frames either side of a mark
  Customer* rider = Rider();
  SlideAt(0, 0)->SendCustomerDownTheSlide(rider, c.slideSpeed);
  EXPECT_TRUE(rider->sliding);
  EXPECT_EQ(State(rider), Customer::kStateWalking);
  float total = c.climb + c.topHop + c.slide + c.splashHop + c.swim;
  EXPECT_NEAR(rider->tweenSequence.Duration(), total, 1e-4);

  uint64_t before = Coins();
  float top = c.climb + c.topHop;
  StepSeconds(top - kSlack, dt);
  EXPECT_EQ(State(rider), Customer::kStateWalking);
  StepSeconds(2 * kSlack, dt);
  EXPECT_EQ(State(rider), Customer::kStateSliding);

  float landing = top + c.slide;
  StepSeconds(landing - top - 2 * kSlack, dt);
  EXPECT_EQ(Coins(), before);
  StepSeconds(2 * kSlack, dt);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(State(rider), Customer::kStateSplashing);

  StepSeconds(total - landing - 2 * kSlack, dt);
  EXPECT_TRUE(rider->sliding);
  StepSeconds(2 * kSlack, dt);
  EXPECT_FALSE(rider->sliding);
  EXPECT_TRUE(rider->walkingToFinish);
}

// At 3.0 the entrance points 6 m apart take 2.0 s; at 6.0 the fixed hops take longer (0.6 and
// 0.3 s) while the path segments take half as long.
INSTANTIATE_TEST_SUITE_P(Speeds, RideTimingTest,
                         ::testing::Values(RideCase{3.0f, 2.0f, 0.3f, 4.0f, 0.15f, 1.0f},
                                           RideCase{6.0f, 1.0f, 0.6f, 2.0f, 0.3f, 0.5f}));

TEST_F(RideTest, PaymentCarriesTheProfitFactorAndShowsTheCoin) {
  BoostButtons::SetCashMultiplier(2);
  Customer* rider = Rider();
  SlideAt(0, 0)->SendCustomerDownTheSlide(rider, 3.0f);
  uint64_t before = Coins();
  StepUntil([&] { return Coins() != before; }, 10.0);
  EXPECT_EQ(Coins(), before + 100);
  EXPECT_EQ(recorder->heard.back(), EventKind::CUSTOMER_HIT_POOL);

  engine::GameObject* coin = nullptr;
  for (size_t i = 0; i < pool->transform()->childCount(); ++i) {
    engine::GameObject* child = pool->transform()->GetChild(i)->gameObject();
    if (child->activeSelf() && child->GetComponentInChildren<engine::render::Billboard>()) {
      coin = child;
    }
  }
  ASSERT_NE(coin, nullptr);
  auto* text = coin->GetComponentInChildren<engine::render::Text3D>();
  EXPECT_EQ(text->text, "+100");
  EXPECT_EQ(text->color, glm::vec4(1.0f));
  glm::vec3 figure = rider->transform()->position();
  EXPECT_NEAR(coin->transform()->position().y, figure.y + 1.0f, 0.3f);
  EXPECT_EQ(coin->transform()->rotation(), camera->transform()->rotation());

  // Rises to height 3 over a second, then fades for a second and goes back with its splash.
  StepSeconds(1.1);
  EXPECT_NEAR(coin->transform()->position().y, 3.0f, 1e-4);
  EXPECT_EQ(coin->transform()->localScale(), glm::vec3(1.0f));
  StepSeconds(1.0);
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_EQ(pool->coinPool.size(), static_cast<size_t>(CustomersObjectPool::kInitialCount));
  EXPECT_EQ(pool->splashesPool.size(), static_cast<size_t>(CustomersObjectPool::kInitialCount));
}

// Once a ride has run, the next ones (the climb, the slide's paths, the coin's rise and fade)
// take their tweens from blocks the earlier rides gave back.
TEST_F(RideTest, RidesInSteadyStateMakeNoNewTweens) {
  using engine::tween::TweenPool;
  auto ride = [&] {
    Customer* rider = Rider();
    const size_t idle = TweenPool::blocksInUse();
    SlideAt(0, 0)->SendCustomerDownTheSlide(rider, 6.0f);
    // The sequence, the climb, the hop to the slide, its path, the splash hop, the swim.
    EXPECT_EQ(TweenPool::blocksInUse(), idle + 6);
    EXPECT_TRUE(StepUntil([&] { return !rider->gameObject()->activeSelf(); }, 20.0));
    StepSeconds(2.5);  // the coin rises, fades and goes back with its splash
  };
  ride();
  const size_t made = TweenPool::blocksMade();
  const size_t inUse = TweenPool::blocksInUse();
  const uint64_t before = Coins();
  for (int i = 0; i < 3; ++i) {
    ride();
  }
  EXPECT_EQ(Coins(), before + 3 * 50);
  EXPECT_EQ(TweenPool::blocksMade(), made);
  EXPECT_EQ(TweenPool::blocksInUse(), inUse);
}

struct ExperienceCase {
  int32_t playerLevel;
  float experience;
};

class RideExperienceTest : public RideTest, public ::testing::WithParamInterface<ExperienceCase> {};

TEST_P(RideExperienceTest, RideGivesExperienceByPlayerLevel) {
  GameManager::currentPlayLv = GetParam().playerLevel;
  GameManager::currentPlayExp = 0.0f;
  Customer* rider = Rider();
  rider->CustomerDone();
  EXPECT_FLOAT_EQ(GameManager::currentPlayExp, GetParam().experience);
  EXPECT_EQ(GameManager::currentPlayLv, GetParam().playerLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, RideExperienceTest,
                         ::testing::Values(ExperienceCase{1, 1.0f}, ExperienceCase{7, 1.0f},
                                           ExperienceCase{8, 0.5f}, ExperienceCase{15, 0.5f},
                                           ExperienceCase{16, 0.2f}, ExperienceCase{29, 0.2f},
                                           ExperienceCase{30, 0.1f}, ExperienceCase{39, 0.1f},
                                           ExperienceCase{40, 0.07f}, ExperienceCase{121, 0.07f}));

TEST_F(RideTest, FirstRideOfANewPlayerCountsTowardsLevelOne) {
  GameManager::currentPlayLv = 0;
  GameManager::currentPlayExp = 7.5f;  // level 0 needs 8
  Rider()->CustomerDone();
  EXPECT_EQ(GameManager::currentPlayLv, 1);
  EXPECT_EQ(GameManager::currentPlayExp, 0.0f);
  EXPECT_NE(std::find(recorder->heard.begin(), recorder->heard.end(), EventKind::LEVEL_UP),
            recorder->heard.end());
}

TEST_F(RideTest, PackChangeSendsTheRiderHomeUnpaidAndReusable) {
  Customer* rider = Rider();
  int outBefore = pool->_CurSpawnCount;
  SlideAt(0, 0)->SendCustomerDownTheSlide(rider, 3.0f);
  StepSeconds(1.0);  // still climbing
  uint64_t before = Coins();
  spawner->SetEnabled(true);
  location().slidesLevel = 5;
  recorder->heard.clear();
  EventManager::TriggerEvent(EventKind::UPGRADE_SLIDES);
  spawner->SetEnabled(false);

  EXPECT_FALSE(rider->sliding);
  EXPECT_FALSE(rider->gameObject()->activeSelf());
  EXPECT_FALSE(rider->tweenSequence.IsActive());
  EXPECT_EQ(pool->_CurSpawnCount, outBefore - 1);
  EXPECT_EQ(pool->customerPool.back().get(), rider);
  StepSeconds(8.0);
  EXPECT_EQ(Coins(), before);
  EXPECT_EQ(
      std::count(recorder->heard.begin(), recorder->heard.end(), EventKind::CUSTOMER_HIT_POOL), 0);

  // Back in service: it rides the new pack to the end and pays.
  while (pool->customerPool.front().get() != rider) {
    Rider();
  }
  Customer* again = Rider();
  ASSERT_EQ(again, rider);
  SlideAt(1, 0)->SendCustomerDownTheSlide(again, 3.0f);
  StepSeconds(RideSeconds(3.0f) + 0.1);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_TRUE(again->walkingToFinish);
}

TEST_F(RideTest, PackChangeAfterTheLandingLeavesTheRideAlone) {
  Customer* rider = Rider();
  rider->walkingToFinish = false;
  rider->NewSlidePackUnlocked();  // not riding: nothing to cut short
  EXPECT_TRUE(rider->gameObject()->activeSelf());
  EXPECT_EQ(pool->_CurSpawnCount, 1);
}

struct CrowdCase {
  int outOfPool;   // customers out of the pool when the ride ends, the rider included
  bool walksHome;  // false: straight back into the pool
};

class RideCrowdTest : public RideTest, public ::testing::WithParamInterface<CrowdCase> {};

TEST_P(RideCrowdTest, CrowdedParkSkipsTheWalkToTheExit) {
  Customer* rider = Rider();
  while (pool->_CurSpawnCount < GetParam().outOfPool) {
    pool->GetCustomer()->gameObject()->SetActive(false);  // out, but out of the way
  }
  SlideAt(0, 0)->SendCustomerDownTheSlide(rider, 6.0f);
  StepUntil([&] { return !rider->sliding; }, 10.0);
  ASSERT_FALSE(rider->sliding);
  EXPECT_EQ(rider->gameObject()->activeSelf(), GetParam().walksHome);
  EXPECT_EQ(rider->walkingToFinish, GetParam().walksHome);
  EXPECT_EQ(rider->nmAgent->enabled(), GetParam().walksHome);
  if (GetParam().walksHome) {
    glm::vec3 exit = SlideAt(0, 0)->customerExit->position();
    EXPECT_TRUE(StepUntil([&] { return !rider->gameObject()->activeSelf(); }, 10.0));
    EXPECT_LE(glm::distance(rider->transform()->position(), exit), Customer::kArrivalDistance);
    EXPECT_FALSE(rider->walkingToFinish);
    EXPECT_FALSE(rider->nmAgent->enabled());
  }
  EXPECT_EQ(pool->customerPool.back().get(), rider);
  EXPECT_EQ(pool->_CurSpawnCount, GetParam().outOfPool - 1);
}

INSTANTIATE_TEST_SUITE_P(OutOfPool, RideCrowdTest,
                         ::testing::Values(CrowdCase{39, true}, CrowdCase{40, false},
                                           CrowdCase{41, false}));

TEST_F(RideTest, HiddenRidePausesAndGoesOnWhenShown) {
  Customer* rider = Rider();
  SlideAt(0, 0)->SendCustomerDownTheSlide(rider, 3.0f);
  StepSeconds(3.0);
  glm::vec3 where = rider->transform()->position();
  rider->gameObject()->SetActive(false);
  StepSeconds(10.0);
  EXPECT_EQ(rider->transform()->position(), where);
  EXPECT_TRUE(rider->sliding);
  rider->gameObject()->SetActive(true);
  StepSeconds(RideSeconds(3.0f) - 3.0 - 0.1);
  EXPECT_TRUE(rider->sliding);
  StepSeconds(0.2);
  EXPECT_FALSE(rider->sliding);
}

TEST_F(RideTest, HiddenOnTheWayOutGoesBackToThePoolWhenShown) {
  Customer* rider = Rider();
  SlideAt(0, 0)->SendCustomerDownTheSlide(rider, 6.0f);
  StepUntil([&] { return !rider->sliding; }, 10.0);
  ASSERT_TRUE(rider->walkingToFinish);
  rider->gameObject()->SetActive(false);
  rider->gameObject()->SetActive(true);
  EXPECT_FALSE(rider->gameObject()->activeSelf());
  EXPECT_FALSE(rider->walkingToFinish);
  EXPECT_FALSE(rider->nmAgent->enabled());
  EXPECT_EQ(pool->customerPool.back().get(), rider);
  // Idle in the pool it hears nothing.
  EventManager::TriggerEvent(EventKind::START_BOOST);
  EXPECT_FALSE(rider->speedUp);
}

TEST_F(RideTest, IncompleteSlideSendsTheCustomerBackWithoutARide) {
  Customer* rider = Rider();
  TORVIK::Slide* broken = SlideAt(0, 1);
  broken->customerEntrancePath.resize(1);
  engine::Log::Capture log;
  broken->SendCustomerDownTheSlide(rider, 3.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Customer]"));
  EXPECT_FALSE(rider->sliding);
  EXPECT_FALSE(rider->gameObject()->activeSelf());
  EXPECT_EQ(pool->_CurSpawnCount, 0);
}

}  // namespace
