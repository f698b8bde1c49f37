// A customer's walks on the navigation mesh: routing round the park's obstacles, the routine
// semantics of several walks at once, the speed effects, and hiding in mid-walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/tree_references.h"
#include "park/sim/sim_fixture.h"

namespace {

// Steps a simulated park and watches customers taken from the pool as they walk, get boosted, ride
// and go back. SetDestination starts a walk, stepping the world carries it on, and arrival sets
// destinationReached, returns the animator to standing and runs the walk's action. Boost events
// switch speedUp, and what the customer is doing then decides which effect shows. The later tests
// use the pool directly, checking the order it hands objects out, how it grows and that its copies
// are independent of their templates.
class CustomerWalkTest : public SimFixture {
 protected:
  // The queue and the spawner are switched off so that they take no customers of their own. The
  // exact pool counts below depend on that.
  void SetUp() override {
    SimFixture::SetUp();
    queue->SetEnabled(false);
    spawner->SetEnabled(false);
  }
  // Takes a figure from the pool and sets it on the mesh with its agent on, ready for
  // SetDestination. The caller does not have to return it.
  Customer* Walker(glm::vec3 at) {
    Customer* customer = pool->GetCustomer();
    customer->ActivateAgent(true);
    customer->WarpAgent(at);
    return customer;
  }
  // Height is ignored, and the comparisons are strict, so a point exactly on a face of the wall
  // counts as outside.
  static bool InsideWall(glm::vec3 p) {
    return std::abs(p.x - kWallCenter.x) < kWallHalf.x &&
           std::abs(p.z - kWallCenter.z) < kWallHalf.z;
  }
  int State(Customer* customer) { return customer->animator->GetInteger("State"); }
};

TEST_F(CustomerWalkTest, WalkRoutesRoundTheWallAndRunsItsActionOnArrival) {
  // Start and target share z = 0, so the largest |z| seen on the way measures how far the walker
  // stepped aside.
  const glm::vec3 from{-20.0f, 0.0f, 0.0f};
  const glm::vec3 to{-10.0f, 0.0f, 0.0f};
  Customer* walker = Walker(from);
  int arrivals = 0;
  walker->SetDestination(to, [&] { ++arrivals; });
  EXPECT_FALSE(walker->destinationReached);
  EXPECT_EQ(State(walker), Customer::kStateWalking);

  float farthestAside = 0.0f;
  bool crossedWall = false;
  // The condition also samples the position every time it is evaluated, which catches a walker
  // passing through the wall in mid-walk. Checking only the end position would miss that.
  ASSERT_TRUE(StepUntil(
      [&] {
        glm::vec3 p = walker->transform()->position();
        crossedWall = crossedWall || InsideWall(p);
        farthestAside = std::max(farthestAside, std::abs(p.z));
        return arrivals > 0;
      },
      20.0));
  EXPECT_FALSE(crossedWall);
  EXPECT_GT(farthestAside, kWallHalf.z);  // it went round an end of the wall
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(walker->destinationReached);
  EXPECT_EQ(State(walker), Customer::kStateStanding);
  EXPECT_LE(glm::distance(walker->transform()->position(), to), Customer::kArrivalDistance);
  // The extra second shows that the action runs once per walk and is not repeated while the
  // customer stands at its target.
  StepSeconds(1.0);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(CustomerWalkTest, EveryWalkEndsWhenTheNewestTargetIsReached) {
  Customer* walker = Walker({0.0f, 0.0f, 0.0f});
  const glm::vec3 first{0.0f, 0.0f, -8.0f};
  const glm::vec3 second{6.0f, 0.0f, 0.0f};
  // Minus one marks an action that has not run, which is why the wait below tests for a time of
  // zero or more.
  double firstDone = -1.0;
  double secondDone = -1.0;
  walker->SetDestination(first, [&] { firstDone = engine::Time::time; });
  StepSeconds(0.5);
  // The second call does not cancel the first walk. Both now wait on the same agent, whose target
  // is the newer point, so both actions run at the same simulated time and the first one runs
  // although its own target was never reached.
  walker->SetDestination(second, [&] { secondDone = engine::Time::time; });
  EXPECT_EQ(walker->lastDestination, second);
  ASSERT_TRUE(StepUntil([&] { return secondDone >= 0.0; }, 20.0));
  EXPECT_EQ(firstDone, secondDone);
  EXPECT_LE(glm::distance(walker->transform()->position(), second), Customer::kArrivalDistance);
}

TEST_F(CustomerWalkTest, HiddenWalkerResumesItsWalkWhenShown) {
  Customer* walker = Walker({0.0f, 0.0f, -10.0f});
  const glm::vec3 to{0.0f, 0.0f, 10.0f};
  walker->SetDestination(to);
  StepSeconds(1.0);
  // Hiding the object in mid-walk must neither finish the walk nor lose it. The flag is still
  // false when the customer is shown again, and the walk then completes without another
  // SetDestination.
  walker->gameObject()->SetActive(false);
  StepSeconds(2.0);
  walker->gameObject()->SetActive(true);
  EXPECT_FALSE(walker->destinationReached);
  ASSERT_TRUE(StepUntil([&] { return walker->destinationReached; }, 20.0));
  EXPECT_LE(glm::distance(walker->transform()->position(), to), Customer::kArrivalDistance);
}

enum class Doing { Walking, Standing, Riding };

// The two flags are the effects expected right after the boost starts. Walking shows the stars,
// riding shows the trail, and standing shows neither.
struct EffectCase {
  Doing doing;
  bool trail;  // SpeedParticles
  bool stars;  // SpeedParticlesStars
};

class SpeedEffectTest : public CustomerWalkTest,
                        public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SpeedEffectTest, TapBoostShowsTheEffectThatFits) {
  Customer* customer = Walker({0.0f, 0.0f, 0.0f});
  switch (GetParam().doing) {
    case Doing::Walking:
      customer->SetDestination({0.0f, 0.0f, 15.0f});
      break;
    case Doing::Standing:
      // A short walk that is allowed to finish leaves the customer in the real standing state,
      // with destinationReached set by the arrival itself.
      customer->SetDestination({0.0f, 0.0f, 2.0f});
      ASSERT_TRUE(StepUntil([&] { return customer->destinationReached; }, 10.0));
      break;
    case Doing::Riding:
      customer->ActivateAgent(false);
      // The customer comes straight from the pool and the spawner is disabled, so the link to it
      // is set by hand before the ride.
      customer->spawner = spawner;
      SlideAt(0, 0)->SendCustomerDownTheSlide(customer, 3.0f);
      // Stops half a second before the ride's computed end, so the boost arrives while the
      // customer is still riding.
      StepSeconds(RideSeconds(3.0f) - 0.5);  // swimming
      break;
  }
  EventManager::TriggerEvent(EventKind::START_BOOST);
  // The boost is recorded in all three situations, including standing, where no effect is visible.
  EXPECT_TRUE(customer->speedUp);
  EXPECT_EQ(customer->speedParticles->activeSelf(), GetParam().trail);
  EXPECT_EQ(customer->speedParticlesStars->activeSelf(), GetParam().stars);
  EventManager::TriggerEvent(EventKind::STOP_BOOST);
  EXPECT_FALSE(customer->speedUp);
  EXPECT_FALSE(customer->speedParticles->activeSelf());
  EXPECT_FALSE(customer->speedParticlesStars->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Situations, SpeedEffectTest,
                         ::testing::Values(EffectCase{Doing::Walking, false, true},
                                           EffectCase{Doing::Standing, false, false},
                                           EffectCase{Doing::Riding, true, false}));

TEST_F(CustomerWalkTest, BoostedWalkShowsStarsUntilItArrives) {
  Customer* walker = Walker({0.0f, 0.0f, 0.0f});
  // The boost comes before the walk here, so it is SetDestination that has to show the stars. No
  // STOP_BOOST is sent, so it is the arrival alone that hides them.
  EventManager::TriggerEvent(EventKind::START_BOOST);
  walker->SetDestination({0.0f, 0.0f, 4.0f});
  EXPECT_TRUE(walker->speedParticlesStars->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return walker->destinationReached; }, 10.0));
  EXPECT_FALSE(walker->speedParticlesStars->activeSelf());
}

TEST_F(CustomerWalkTest, PoolMakesMoreFiguresWhenItRunsDry) {
  std::vector<Customer*> out;
  // Three more than the initial stock, so the last three calls find the pool empty and have to
  // make new figures.
  for (int i = 0; i < CustomersObjectPool::kInitialCount + 3; ++i) {
    out.push_back(pool->GetCustomer());
  }
  EXPECT_EQ(pool->_CurSpawnCount, CustomersObjectPool::kInitialCount + 3);
  EXPECT_TRUE(pool->customerPool.empty());
  for (Customer* customer : out) {
    EXPECT_TRUE(customer->gameObject()->activeSelf());
    EXPECT_EQ(customer->pool.get(), pool);
    EXPECT_EQ(customer->transform()->parent(), pool->transform());
    // Each copy moves its own parts.
    EXPECT_TRUE(customer->speedParticles->transform()->IsChildOf(customer->transform()));
    // A copy whose agent still pointed at another figure's component would steer that figure
    // instead of itself.
    EXPECT_EQ(customer->nmAgent.get(), customer->GetComponent<engine::nav::NavMeshAgent>());
  }
  for (Customer* customer : out) {
    pool->ReturnToPool(customer);
  }
  EXPECT_EQ(pool->_CurSpawnCount, 0);
  // The extra figures are kept after their return, so the pool stays at its larger size.
  EXPECT_EQ(pool->customerPool.size(), out.size());
  // All three kinds hang under the pool: an initial stock each of customers, coins and splashes,
  // plus the three customers made above.
  EXPECT_EQ(pool->transform()->childCount(), 3 * CustomersObjectPool::kInitialCount + 3);
}

// Each of the pool's three kinds hands out the one that has waited longest, and a shortage
// makes a new one only after every waiting one is out.
TEST_F(CustomerWalkTest, PoolHandsOutTheLongestWaitingFirst) {
  // Wraps taking and giving for one kind, so the same steps run on customers, coins and splashes
  // alike.
  struct Kind {
    const char* name;
    std::function<engine::GameObject*()> take;
    std::function<void(engine::GameObject*)> give;
  };
  const std::vector<Kind> kinds = {
      {"customer", [&] { return pool->GetCustomer()->gameObject(); },
       [&](engine::GameObject* object) { pool->ReturnToPool(object->GetComponent<Customer>()); }},
      {"coin", [&] { return pool->GetCoin(); },
       [&](engine::GameObject* object) { pool->ReturnCoinToPool(object); }},
      {"splash", [&] { return pool->GetSplash(); },
       [&](engine::GameObject* object) { pool->ReturnSplashToPool(object); }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::vector<engine::GameObject*> out;
    for (int i = 0; i < CustomersObjectPool::kInitialCount; ++i) {
      out.push_back(kind.take());
    }
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
      kind.give(*it);  // the last taken waits longest now
    }
    // The same reverse order is expected back. If A, B, C were taken, they are returned as C, B, A
    // and must come out as C, B, A; a last-in, first-out pool would hand out A first.
    for (auto it = out.rbegin(); it != out.rend(); ++it) {
      engine::GameObject* again = kind.take();
      EXPECT_EQ(again, *it);
      EXPECT_TRUE(again->activeSelf());
    }
    // The whole initial stock is out again at this point, so this object must be one not seen
    // before.
    engine::GameObject* made = kind.take();
    EXPECT_EQ(std::find(out.begin(), out.end(), made), out.end());
    out.push_back(made);
    for (engine::GameObject* object : out) {
      kind.give(object);
      EXPECT_FALSE(object->activeSelf());
    }
  }
}

// The pool's customers, coins and splashes are copies of the scene's templates: each copy's
// agent, animator and effects are its own, and nothing points back into a template.
TEST_F(CustomerWalkTest, PooledCopiesKeepNoReferenceIntoTheirTemplates) {
  std::vector<engine::GameObject*> templates;
  for (const auto& original : pool->customerTemplates) {
    templates.push_back(original->gameObject());
  }
  templates.push_back(pool->coinTemplate.get());
  templates.push_back(pool->splashesTemplate.get());
  std::vector<engine::GameObject*> copies;
  for (int i = 0; i < 6; ++i) {
    Customer* customer = pool->GetCustomer();
    EXPECT_EQ(customer->nmAgent->gameObject(), customer->gameObject());
    EXPECT_EQ(customer->animator->gameObject(), customer->gameObject());
    copies.push_back(customer->gameObject());
  }
  copies.push_back(pool->GetCoin());
  copies.push_back(pool->GetSplash());
  for (engine::GameObject* copy : copies) {
    ASSERT_NE(copy, nullptr);
    for (engine::GameObject* original : templates) {
      // Every copy is checked against every template, not only its own. The message after the
      // check is evaluated only on failure, so front() is never called on an empty list.
      std::vector<engine::TreeReference> into = engine::ReferencesInto(*copy, *original);
      EXPECT_TRUE(into.empty()) << engine::DescribeReference(into.front());
    }
  }
}

}  // namespace
