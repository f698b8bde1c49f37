#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/game_object.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
      << actual.x << "," << actual.y << "," << actual.z << " vs " << expected.x << "," << expected.y
      << "," << expected.z;
}

class TransformTest : public testing_support::LoopFixture {};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
  Transform* parent = GameObject::Create("parent")->transform();
  Transform* child = GameObject::Create("child", parent)->transform();
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  child->SetLocalPosition({0, 0, 1});
  // +z turned 90 degrees about y is +x; scaled by 2.
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(child->forward(), {1, 0, 0});
  ExpectNear(parent->InverseTransformPoint(child->position()), {0, 0, 1});

  child->SetPosition({10, 4, 0});
  ExpectNear(child->localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  const glm::vec3 cases[] = {{0, 0, 0},    {30, 0, 0},     {0, 45, 0}, {0, 0, 60},
                             {10, 20, 30}, {80, 200, 300}, {0, 270, 0}};
  Transform* t = GameObject::Create("t")->transform();
  for (glm::vec3 angles : cases) {
    t->SetLocalEulerAngles(angles);
    ExpectNear(t->localEulerAngles(), angles);
  }
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseByDefault) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b")->transform();
  a->SetLocalPosition({5, 0, 0});
  b->SetLocalPosition({1, 2, 3});
  b->SetParent(a);
  ExpectNear(b->position(), {1, 2, 3});
  ExpectNear(b->localPosition(), {-4, 2, 3});
  b->SetParent(nullptr, false);
  ExpectNear(b->position(), {-4, 2, 3});
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b", a)->transform();
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST_F(TransformTest, SiblingOrderAndFind) {
  Transform* root = GameObject::Create("root")->transform();
  Transform* x = GameObject::Create("x", root)->transform();
  Transform* y = GameObject::Create("y", root)->transform();
  GameObject::Create("deep", y);
  EXPECT_EQ(root->Find("y/deep")->name(), "deep");
  EXPECT_EQ(root->Find("missing"), nullptr);
  y->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), y);
  EXPECT_EQ(x->GetSiblingIndex(), 1);
  y->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(1), y);
}

TEST_F(TransformTest, DeactivatedParentDeactivatesReparentedChild) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* item = GameObject::Create("item");
  item->transform()->SetParent(hidden->transform());
  EXPECT_FALSE(item->activeInHierarchy());
  item->transform()->SetParent(nullptr);
  EXPECT_TRUE(item->activeInHierarchy());
}

}  // namespace
