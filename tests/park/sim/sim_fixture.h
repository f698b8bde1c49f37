#pragma once
// The tiny park location of SimWorld on top of the park's managers (ParkSceneFixture), with
// round tuning (SimLocation):
//   queue capacity 9 + level (10 at level 1, 24 at level 15), lobby capacity 9 + level,
//   arrivals every 3.1 − 0.1 × level seconds; wave period 4.0 at ride-speed level 1 and 1.2
//   at level 2 (2.0 otherwise, rows 1–25); ticket 50 at level 1, 100 at level 2;
//   slides rows: 1 pack 0 {1,0,0}; 2 pack 0 {4,0,0}; 3 pack 0 {4,2,0}; 4 pack 0 {5,2,0};
//   5 pack 1 {2,1,0}; 6 pack 2 {15,15,15}.
#include <functional>

#include "park/game_manager/park_scene_fixture.h"
#include "park/sim/sim_world.h"

class SimFixture : public ParkSceneFixture, protected SimWorld {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs before the world's objects come alive: set levels and tuning here.
  virtual void BeforeWorldStarts() {}

  static LocationSettings SimLocation();

  // Steps frames of `dt` until `done` holds or `seconds` have passed; whether it held.
  bool StepUntil(const std::function<bool()>& done, double seconds, float dt = kFrame);
};
