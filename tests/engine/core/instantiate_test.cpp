#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;

struct Marker : engine::Component {
  int value = 0;
  int awakes = 0;
  engine::Ref<GameObject> target;  // points into the same tree
  engine::Ref<GameObject> outside;
  void Awake() override { ++awakes; }
  void RemapReferences(const engine::ObjectMap& map) override {
    target = map.Remap(target);
    outside = map.Remap(outside);
  }
};

class InstantiateTest : public testing_support::LoopFixture {};

TEST_F(InstantiateTest, DeepCopiesTreeValuesAndInnerReferences) {
  GameObject* elsewhere = GameObject::Create("elsewhere");
  GameObject* original = GameObject::Create("template");
  GameObject* arm = GameObject::Create("arm", original->transform());
  original->transform()->SetLocalPosition({1, 2, 3});
  Marker* marker = original->AddComponent<Marker>();
  marker->value = 42;
  marker->target = arm;
  marker->outside = elsewhere;
  arm->SetActive(false);

  GameObject* parent = GameObject::Create("parent");
  GameObject* copy = engine::Instantiate(*original, parent->transform());

  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->name, "template");
  EXPECT_EQ(copy->transform()->parent(), parent->transform());
  EXPECT_EQ(copy->transform()->localPosition(), glm::vec3(1, 2, 3));
  ASSERT_EQ(copy->childCount(), 1u);
  EXPECT_FALSE(copy->GetChild(0)->activeSelf());
  Marker* copied = copy->GetComponent<Marker>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, marker);
  EXPECT_EQ(copied->value, 42);
  EXPECT_EQ(copied->target.get(), copy->GetChild(0));
  EXPECT_EQ(copied->outside.get(), elsewhere);
  EXPECT_EQ(copied->awakes, 2) << "the copied counter plus the copy's own Awake";
  EXPECT_NE(copied->GetInstanceID(), marker->GetInstanceID());
}

TEST_F(InstantiateTest, InactiveTemplateGivesInactiveCopyWithoutCallbacks) {
  GameObject* original = GameObject::Create("template");
  original->SetActive(false);
  original->AddComponent<Marker>();
  GameObject* copy = engine::Instantiate(*original);
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<Marker>()->awakes, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Marker>()->awakes, 1);
}

TEST_F(InstantiateTest, ComponentOverloadReturnsTheCopiedComponent) {
  Marker* marker = GameObject::Create("m")->AddComponent<Marker>();
  marker->value = 7;
  Marker* copy = engine::Instantiate(*marker);
  EXPECT_EQ(copy->value, 7);
  EXPECT_NE(copy->gameObject(), marker->gameObject());
}

}  // namespace
