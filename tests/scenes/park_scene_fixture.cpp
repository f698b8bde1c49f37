/*
 * Loads the shipped content afresh for each test and registers the scenes on the fixture's loop,
 * then finds the park's worlds by searching the active scene; both lookups give null when no root
 * object there carries the component.
 */
#include "scenes/park_scene_fixture.h"

#include "engine/core/scene.h"
#include "scenes/scene_catalogue.h"

void ParkSceneTest::SetUp() {
  auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
  ASSERT_EQ(loaded.error, "");
  content = std::make_shared<const scenes::GameContent>(std::move(loaded.content));
  scenes::RegisterScenes(loop.scenes(), content);
}

void ParkSceneTest::LoadPark() {
  ASSERT_TRUE(loop.scenes().LoadScene(scenes::kParkScene));
  StepFrames(2);
}

scenes::LocationWorlds* ParkSceneTest::worlds() {
  for (engine::GameObject* root : loop.scenes().GetActiveScene().GetRootGameObjects()) {
    if (auto* found = root->GetComponent<scenes::LocationWorlds>()) {
      return found;
    }
  }
  return nullptr;
}

scenes::ParkWorld* ParkSceneTest::shownWorld() {
  scenes::LocationWorlds* all = worlds();
  return all == nullptr ? nullptr : all->shown();
}
