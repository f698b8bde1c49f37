/*
 * Checks a pool that creates copies of a template, hands them out and takes them back. A resting
 * object sits under the pool's parent and is hidden either by deactivating it or, with the
 * CanvasGroup behaviour, by making its group invisible and untouchable. Getting an object reveals
 * it and can move it to another parent; returning it undoes both. The static return function is
 * given only the object, so the object itself must lead back to its pool.
 */
#include "puzzle/framework/utilities/object_pool.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "support/loop_fixture.h"

namespace {

using quillon::ObjectPool;
using quillon::PoolObject;

class ObjectPoolTest : public testing_support::LoopFixture {
 protected:
  // The template and both parents are plain scene objects: home is where objects rest, and shown
  // is where they are used.
  ObjectPoolTest() {
    rowTemplate = engine::GameObject::Create("row");
    home = engine::GameObject::Create("home")->transform();
    shown = engine::GameObject::Create("shown")->transform();
  }
  engine::GameObject* rowTemplate;
  engine::Transform* home;
  engine::Transform* shown;
};

TEST_F(ObjectPoolTest, MakesTheInitialObjectsHiddenUnderItsParent) {
  ObjectPool pool(rowTemplate, 3, home);
  ASSERT_EQ(pool.poolObjects.size(), 3u);
  for (const auto& object : pool.poolObjects) {
    EXPECT_TRUE(object->isInPool);
    EXPECT_FALSE(object->gameObject()->activeSelf());
    EXPECT_EQ(object->transform()->parent(), home);
    // The group is present even with the default behaviour, which hides by deactivating.
    EXPECT_NE(object->canvasGroup.get(), nullptr);
  }
}

TEST_F(ObjectPoolTest, HandsOutTheFirstRestingObjectAndMakesMoreWhenAllAreOut) {
  ObjectPool pool(rowTemplate, 2, home);
  // Starts as true so that the false expected below proves that the pool wrote to it.
  bool instantiated = true;
  engine::GameObject* first = pool.GetObject(shown, instantiated);
  EXPECT_FALSE(instantiated);
  EXPECT_EQ(first, pool.poolObjects[0]->gameObject());
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform()->parent(), shown);
  pool.GetObject(instantiated);
  EXPECT_FALSE(instantiated);
  // Both initial objects are out, so the pool grows from two to three instead of failing.
  engine::GameObject* third = pool.GetObject(instantiated);
  EXPECT_TRUE(instantiated);
  EXPECT_EQ(pool.poolObjects.size(), 3u);

  ObjectPool::ReturnObjectToPool(first);
  EXPECT_TRUE(pool.poolObjects[0]->isInPool);
  EXPECT_EQ(first->transform()->parent(), home);
  // The search begins at the front of the list, so the returned object at index 0 is found again
  // before anything new is made.
  EXPECT_EQ(pool.GetObject(), first);
  EXPECT_NE(third, first);
}

TEST_F(ObjectPoolTest, CanvasGroupPoolingKeepsObjectsActiveButInvisible) {
  ObjectPool pool(rowTemplate, 1, home, ObjectPool::PoolBehaviour::CanvasGroup);
  auto* group = pool.poolObjects[0]->canvasGroup.get();
  // The object stays active in this mode, so hiding depends on the group alone: zero alpha, not
  // interactable and not blocking raycasts.
  EXPECT_TRUE(pool.poolObjects[0]->gameObject()->activeSelf());
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
  pool.GetObject();
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
}

TEST_F(ObjectPoolTest, AnObjectOfNoPoolIsRefusedWithAWarning) {
  engine::Log::Capture log;
  // This object was made outside a pool, so there is nowhere to return it; the call warns and
  // names it.
  ObjectPool::ReturnObjectToPool(engine::GameObject::Create("stray"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ObjectPool]",
                           "ReturnToPool: The stray does not belong to any pool"));
}

TEST_F(ObjectPoolTest, ReturnAllAndDestroyAll) {
  ObjectPool pool(rowTemplate, 2, home);
  pool.GetObject(shown);
  pool.GetObject(shown);
  pool.ReturnAllObjectsToPool();
  // Returned objects change parent at once, with no frame in between.
  EXPECT_EQ(shown->childCount(), 0u);
  EXPECT_EQ(home->childCount(), 2u);
  pool.DestroyAllObjects();
  EXPECT_TRUE(pool.poolObjects.empty());
  // The pool's list empties immediately, but the objects leave their parent only once a frame has
  // run.
  StepFrames(1);
  EXPECT_EQ(home->childCount(), 0u);
}

TEST_F(ObjectPoolTest, AContainerHidesWhatRestsInIt) {
  engine::Transform* container = ObjectPool::CreatePoolContainer(home, "rows");
  EXPECT_EQ(container->gameObject()->name, "rows");
  EXPECT_FALSE(container->gameObject()->activeSelf());
  ObjectPool pool(rowTemplate, 1, container, ObjectPool::PoolBehaviour::CanvasGroup);
  // The CanvasGroup behaviour leaves the object's own active flag on, so it is the inactive
  // container above it that makes it inactive in the hierarchy.
  EXPECT_FALSE(pool.poolObjects[0]->gameObject()->activeInHierarchy());
}

}  // namespace
