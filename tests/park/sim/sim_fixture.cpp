/*
 * Puts a running miniature park behind each simulation test. SetUp gives the game and the world
 * the same tuning, lets the derived test change levels while the world is inactive, then activates
 * it and drops the events of its first frame. TearDown resets global state that outlives one test.
 */
#include "park/sim/sim_fixture.h"

#include "engine/core/time.h"
#include "park/boosters/boost_buttons.h"
#include "park/sim/speed_booster_query.h"

LocationSettings SimFixture::SimLocation() {
  LocationSettings s;
  s.locationNumber = 0;
  s.multiplier = 1;
  s.queueInitialCapacity = 9;
  s.queueCapacityIncrement = 1;
  s.queueMaxLevel = 30;
  s.lobbyInitialCapacity = 9;
  s.lobbyCapacityIncrement = 1;
  s.lobbyMaxLevel = 30;
  s.customerFrequencyInitial = 3.1f;
  s.customerFrequencyDecrement = 0.1f;
  s.customerFrequencyMaxLevel = 30;
  for (int32_t level = 1; level <= 25; ++level) {
    float period = level == 1 ? 4.0f : level == 2 ? 1.2f : 2.0f;
    s.speedLevels.push_back({level, 100, period});
  }
  s.ticketLevels = {{1, 100, 50}, {2, 200, 100}};
  s.slidesLevels = {{1, 500, 0, {1, 0, 0}}, {2, 500, 0, {4, 0, 0}}, {3, 500, 0, {4, 2, 0}},
                    {4, 500, 0, {5, 2, 0}}, {5, 500, 1, {2, 1, 0}}, {6, 500, 2, {15, 15, 15}}};
  return s;
}

void SimFixture::SetUp() {
  ParkSceneFixture::SetUp();
  engine::Time::timeScale = 1.0f;
  BoostButtons::SetCashMultiplier(1);
  game->locationSettings[0] = SimLocation();
  // Long runs climb many location levels.
  for (int32_t level = 11; level <= 500; ++level) {
    game->globalSettings.levels.push_back({level, 100, static_cast<uint64_t>(2 + level)});
  }
  Build(SimLocation());
  ASSERT_TRUE(mesh);
  BeforeWorldStarts();
  Activate();
  StepFrames(1);
  recorder->heard.clear();
}

void SimFixture::TearDown() {
  ParkSceneFixture::TearDown();
  engine::Time::timeScale = 1.0f;
  BoostButtons::SetCashMultiplier(1);
  SpeedBoosterQuery::SetSource({});
}

bool SimFixture::StepUntil(const std::function<bool()>& done, double seconds, float dt) {
  // Adding 0.5 rounds to the nearest frame count, so 3.0 s at 0.005 gives 600 frames even if the
  // division lands just below it.
  int frames = static_cast<int>(seconds / dt + 0.5);
  for (int i = 0; i < frames; ++i) {
    // Checked before each step, so a condition that already holds costs no frame; the check after
    // the loop covers the last step.
    if (done()) {
      return true;
    }
    loop.Step(dt);
  }
  return done();
}
