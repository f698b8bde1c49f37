#pragma once
// "GameScene" built from the shipped content on a fresh loop and data folder, stepped by hand.
#include <memory>

#include "scenes/game_content.h"
#include "scenes/world/location_worlds.h"
#include "support/loop_fixture.h"

class ParkSceneTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override;

  // Loads the park and runs its first frames (everything awake and started).
  void LoadPark();
  scenes::LocationWorlds* worlds();
  scenes::ParkWorld* shownWorld();

  std::shared_ptr<const scenes::GameContent> content;
};
