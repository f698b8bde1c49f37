// The whole road through the park, left to run: arrivals walk the line, enter the lobby,
// ride in waves, pay, and come back to the pool; the run's figures are published.
#include <gtest/gtest.h>

#include "engine/core/run_report.h"
#include "park/sim/sim_fixture.h"

namespace {

class ParkCycleTest : public SimFixture {
 protected:
  void SetUp() override {
    engine::RunReport::Clear();
    SimFixture::SetUp();
  }
  void BeforeWorldStarts() override {
    location().slidesLevel = 3;              // four riders on slide 0, two on slide 1
    location().customerFrequencyLevel = 21;  // an arrival a second
  }
};

TEST_F(ParkCycleTest, CustomersGoRoundAndTheParkEarns) {
  uint64_t before = location().softCurrency;
  StepSeconds(120.0);
  const auto& figures = engine::RunReport::figures();
  ASSERT_TRUE(figures.count("rides"));
  long long rides = figures.at("rides").get<long long>();
  EXPECT_GT(rides, 20);
  EXPECT_EQ(location().softCurrency, before + 50 * static_cast<uint64_t>(rides));
  EXPECT_GT(figures.at("customers_spawned").get<long long>(), rides);
  EXPECT_EQ(figures.at("coins").at(0).get<uint64_t>(), location().softCurrency);
  EXPECT_EQ(figures.at("player_level").get<int>(), GameManager::currentPlayLv);
  EXPECT_GE(GameManager::currentPlayLv, 1);

  // Everyone out of the pool is somewhere on the road, and the rest are idle and hidden.
  int inLine = static_cast<int>(queue->customersQueue.size());
  int inLobby = static_cast<int>(lobby->customersInLobby.size());
  EXPECT_GE(pool->_CurSpawnCount, inLine + inLobby);
  for (const auto& idle : pool->customerPool) {
    EXPECT_FALSE(idle->gameObject()->activeSelf());
    EXPECT_FALSE(idle->sliding);
    EXPECT_FALSE(idle->nmAgent->enabled());
  }
  EXPECT_EQ(pool->_CurSpawnCount + static_cast<int>(pool->customerPool.size()),
            static_cast<int>(pool->gameObject()->GetComponentsInChildren<Customer>(true).size()));
}

TEST_F(ParkCycleTest, QuitPublishesTheProgressAsItStands) {
  game->AddSoftCurrency(static_cast<uint64_t>(12345), 0);
  loop.SendApplicationQuit();
  EXPECT_EQ(engine::RunReport::figures().at("coins").at(0).get<uint64_t>(),
            location().softCurrency);
  EXPECT_EQ(engine::RunReport::figures().at("rides").get<long long>(), 0);
}

}  // namespace
