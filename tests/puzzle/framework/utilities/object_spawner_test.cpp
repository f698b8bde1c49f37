/*
 * Checks a spawner that takes an object from its own pool at a fixed interval. The first object
 * comes in the first frame and later ones each time the spawn rate has passed. An object that dies
 * goes back to the pool and is handed out again, so the pool grows only while earlier objects are
 * still out.
 */
#include "puzzle/framework/utilities/object_spawner.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "support/loop_fixture.h"

namespace {

class Drop : public quillon::SpawnObject {
 public:
  // Shared by all instances and kept between tests, so the fixture sets it back to zero each time.
  static inline int spawned = 0;
  void Spawned() override { ++spawned; }
};

// Frames of 1/8 s, so four frames make the half-second spawn rate exactly.
class ObjectSpawnerTest : public testing_support::LoopFixture {
 protected:
  static constexpr float kEighth = 0.125f;

  ObjectSpawnerTest() {
    Drop::spawned = 0;
    auto* dropTemplate = engine::GameObject::Create("drop");
    dropTemplate->SetActive(false);
    spawner = engine::GameObject::Create("spawner")->AddComponent<quillon::ObjectSpawner>();
    spawner->spawnObjectTemplate = dropTemplate->AddComponent<Drop>();
    spawner->spawnRate = 0.5f;
  }
  quillon::ObjectSpawner* spawner;
};

TEST_F(ObjectSpawnerTest, TheFirstComesOnTheFirstFrameThenOneEverySpawnRate) {
  StepFrames(1, kEighth);
  EXPECT_EQ(Drop::spawned, 1);
  // Three frames make only 0.375 s since the first spawn; the fourth reaches 0.5 s and brings the
  // second object.
  StepFrames(3, kEighth);
  EXPECT_EQ(Drop::spawned, 1);
  StepFrames(1, kEighth);
  EXPECT_EQ(Drop::spawned, 2);
  // Eight frames are one second, or two more spawns. None of the objects has died, so the pool has
  // had to make all four.
  StepFrames(8, kEighth);
  EXPECT_EQ(Drop::spawned, 4);
  EXPECT_EQ(spawner->spawnObjectPool->poolObjects.size(), 4u);
}

TEST_F(ObjectSpawnerTest, AnObjectThatDiesIsReused) {
  StepFrames(1, kEighth);
  auto* first = spawner->spawnObjectPool->poolObjects[0]->GetComponent<Drop>();
  // Death returns the object immediately, under the spawner itself, without waiting for a frame.
  first->Die();
  EXPECT_TRUE(spawner->spawnObjectPool->poolObjects[0]->isInPool);
  EXPECT_EQ(first->transform()->parent(), spawner->transform());
  StepFrames(4, kEighth);
  EXPECT_EQ(Drop::spawned, 2);
  // Two spawns with a pool of one show that the second spawn reused the first object.
  EXPECT_EQ(spawner->spawnObjectPool->poolObjects.size(), 1u);
  EXPECT_FALSE(spawner->spawnObjectPool->poolObjects[0]->isInPool);
}

}  // namespace
