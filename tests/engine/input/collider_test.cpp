/*
 * Casts rays at box and sphere colliders to check hit distances, face normals and the choice among
 * several hits. Colliders are added to objects in the scene and found through the physics service
 * of the loop, without being handed over by the test. Their world shape follows the object's
 * transform, so the same collider is cast at again after a turn.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/box_collider.h"
#include "engine/input/physics.h"
#include "engine/input/sphere_collider.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::Ray;
using engine::input::BoxCollider;
using engine::input::Physics;
using engine::input::RaycastHit;
using engine::input::SphereCollider;

class ColliderTest : public testing_support::LoopFixture {
 protected:
  Physics& physics() { return loop.Service<Physics>(); }
};

TEST_F(ColliderTest, RaysHitTurnedAndScaledBoxesAtTheirFaces) {
  GameObject* box = GameObject::Create("box");
  box->transform()->SetPosition({0, 0, 10});
  box->transform()->SetLocalScale({2, 2, 4});  // 2 × 2 × 4 world units
  box->AddComponent<BoxCollider>();
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Ray{{0.5f, 0.5f, 0}, {0, 0, 1}}, hit));
  // The depth of 4 around z = 10 puts the near face at 10 - 2 = 8. The miss at x = 1.5 lies
  // outside the half width of 1.
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_FALSE(physics().Raycast(Ray{{1.5f, 0, 0}, {0, 0, 1}}, hit));

  // The turn makes the half width 2, so x = 1.5 now hits, and the near face moves to 10 - 1 = 9,
  // beyond the reach of 5 used last.
  box->transform()->SetEulerAngles({0, 90, 0});  // now 4 wide along x, 2 deep
  ASSERT_TRUE(physics().Raycast(Ray{{1.5f, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
  EXPECT_FALSE(physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit, 5.0f));  // out of reach
}

TEST_F(ColliderTest, TheNearestColliderWinsAndDisabledOnesAreSkipped) {
  GameObject* far = GameObject::Create("far");
  far->transform()->SetPosition({0, 0, 20});
  far->AddComponent<SphereCollider>()->radius = 1.0f;
  GameObject* near = GameObject::Create("near");
  near->transform()->SetPosition({0, 0, 5});
  // The largest axis scale counts in all directions: the ray runs along z, which is not scaled,
  // yet it hits at 5 - 1.5 = 3.5.
  near->transform()->SetLocalScale({1, 3, 1});  // the sphere grows to radius 1.5
  auto* nearSphere = near->AddComponent<SphereCollider>();
  nearSphere->radius = 0.5f;
  RaycastHit hit;
  ASSERT_TRUE(physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider, nearSphere);
  EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
  EXPECT_EQ(physics().RaycastAll(Ray{{0, 0, 0}, {0, 0, 1}}).size(), 2u);

  near->SetActive(false);
  ASSERT_TRUE(physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
  EXPECT_EQ(hit.collider->gameObject(), far);
  engine::Destroy(far);
  StepFrames(1);
  EXPECT_FALSE(physics().Raycast(Ray{{0, 0, 0}, {0, 0, 1}}, hit));
  // The near object still exists but is inactive, so the count of zero shows that inactive
  // colliders are left out as well as destroyed ones.
  EXPECT_EQ(physics().colliderCount(), 0u);
}

}  // namespace
