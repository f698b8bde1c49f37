/*
 * Checks that Instantiate copies a whole object tree: references between members of the tree must
 * lead to their counterparts in the copy, and references that leave the tree must stay as they
 * were. The test components report their references through VisitReferences. ReferencesInto then
 * lists what one tree holds that points into another, so an empty list for copy against original
 * means no reference was left behind.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/tree_references.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;

// Holds each form of reference these tests use, a Ref, a plain pointer and a vector of Refs, next
// to plain values that are simply copied. The awakes counter is such a value, so a copy starts
// from the original's count.
struct Marker : engine::Component {
  int value = 0;
  int awakes = 0;
  engine::Ref<GameObject> target;  // points into the same tree
  engine::Ref<GameObject> outside;
  engine::Transform* pose = nullptr;  // a plain pointer is remapped the same way
  std::vector<engine::Ref<engine::Component>> listeners;
  void Awake() override { ++awakes; }
  void VisitReferences(engine::ReferenceVisitor& visit) override {
    // A visitor knows only the fields passed here. A reference missing from this list could be
    // neither redirected nor reported.
    visit(target, outside, pose, listeners);
  }
};

// A second kind, so the same tree holds two component types that both refer around it.
struct Follower : engine::Component {
  engine::Ref<Marker> leader;
  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(leader); }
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
  marker->pose = arm->transform();
  // One entry inside the tree and one outside, so the elements of the vector have to be treated
  // one by one.
  marker->listeners = {marker, elsewhere->transform()};
  // Switched off on the child alone, to show that the copy takes over each object's own active
  // state.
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
  EXPECT_EQ(copied->pose, copy->GetChild(0)->transform());
  ASSERT_EQ(copied->listeners.size(), 2u);
  EXPECT_EQ(copied->listeners[0].get(), copied);
  EXPECT_EQ(copied->listeners[1].get(), elsewhere->transform());
  // The original woke once when it was added to an active object, so the copy starts at 1 and its
  // own Awake makes it 2.
  EXPECT_EQ(copied->awakes, 2) << "the copied counter plus the copy's own Awake";
  EXPECT_NE(copied->GetInstanceID(), marker->GetInstanceID());
  EXPECT_TRUE(engine::ReferencesInto(*copy, *original).empty());
}

TEST_F(InstantiateTest, ACopyOfACopyPointsIntoItselfOnly) {
  GameObject* original = GameObject::Create("template");
  GameObject* arm = GameObject::Create("arm", original->transform());
  Marker* marker = arm->AddComponent<Marker>();
  marker->target = original;
  // The arm's marker points up to the root and the root's follower points down to that marker, so
  // references cross between objects in both directions.
  original->AddComponent<Follower>()->leader = marker;

  GameObject* first = engine::Instantiate(*original);
  // Made from the first copy, so a reference that the first copy wrongly kept to the original
  // would be passed on. That is why the second is checked against both trees.
  GameObject* second = engine::Instantiate(*first);

  Marker* secondMarker = second->GetChild(0)->GetComponent<Marker>();
  EXPECT_EQ(secondMarker->target.get(), second);
  EXPECT_EQ(second->GetComponent<Follower>()->leader.get(), secondMarker);
  EXPECT_TRUE(engine::ReferencesInto(*second, *first).empty());
  EXPECT_TRUE(engine::ReferencesInto(*second, *original).empty());
  // An empty ReferencesInto would also result if the copy had lost its references, so their number
  // is compared too.
  EXPECT_EQ(engine::ListReferences(*second).size(), engine::ListReferences(*original).size());
}

TEST_F(InstantiateTest, CopyingASubtreeKeepsReferencesThatLeaveIt) {
  GameObject* root = GameObject::Create("root");
  GameObject* row = GameObject::Create("row", root->transform());
  GameObject* label = GameObject::Create("label", row->transform());
  Marker* marker = row->AddComponent<Marker>();
  marker->target = label;
  marker->outside = root;  // the row's parent: outside the copied subtree

  // The copy is placed under the same root that the marker refers to. Root is still not part of
  // the copied row, so that reference must not change.
  GameObject* copy = engine::Instantiate(*row, root->transform());

  Marker* copied = copy->GetComponent<Marker>();
  EXPECT_EQ(copied->target.get(), copy->GetChild(0));
  EXPECT_EQ(copied->outside.get(), root);
  std::vector<engine::TreeReference> into = engine::ReferencesInto(*copy, *row);
  // The message is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(into.empty()) << engine::DescribeReference(into.front());
  // Only the target, label, lies within the row; the reference to root leaves it and is not
  // counted.
  EXPECT_EQ(engine::ReferencesInto(*row, *row).size(), 1u) << "the original's own reference";
}

TEST_F(InstantiateTest, ReferencesIntoNamesTheReferencesLeftBehind) {
  GameObject* original = GameObject::Create("template");
  GameObject* arm = GameObject::Create("arm", original->transform());
  Marker* marker = original->AddComponent<Marker>();
  marker->target = arm;
  GameObject* copy = engine::Instantiate(*original);
  copy->GetComponent<Marker>()->outside = arm;  // planted: points back into the original

  std::vector<engine::TreeReference> into = engine::ReferencesInto(*copy, *original);
  // Stops the test on any other size, since the lines below index the first element.
  ASSERT_EQ(into.size(), 1u);
  EXPECT_EQ(into[0].owner, copy->GetComponent<Marker>());
  EXPECT_EQ(into[0].target, arm);
  // The description gives the owner's path and a colon, then an arrow and the target's path. Both
  // roots are called "template", so the text cannot tell the trees apart; the pointer checks above
  // do that.
  EXPECT_NE(engine::DescribeReference(into[0]).find("/template: "), std::string::npos);
  EXPECT_NE(engine::DescribeReference(into[0]).find("-> /template/arm"), std::string::npos);
}

TEST_F(InstantiateTest, InactiveTemplateGivesInactiveCopyWithoutCallbacks) {
  GameObject* original = GameObject::Create("template");
  // Deactivated before the component is added, so the original never wakes and the copied counter
  // is 0. The 1 after activation is then the copy's own first Awake.
  original->SetActive(false);
  original->AddComponent<Marker>();
  GameObject* copy = engine::Instantiate(*original);
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<Marker>()->awakes, 0);
  copy->SetActive(true);
  EXPECT_EQ(copy->GetComponent<Marker>()->awakes, 1);
}

TEST_F(InstantiateTest, ComponentOverloadReturnsTheCopyOfThatComponent) {
  GameObject* original = GameObject::Create("m");
  Marker* first = original->AddComponent<Marker>();
  Marker* second = original->AddComponent<Marker>();
  first->value = 1;
  second->value = 2;

  // Two components of the same type share the object, so finding the copy by type alone could give
  // the wrong one. It must be the one at the same position, index 1.
  Marker* copy = engine::Instantiate(*second);

  EXPECT_EQ(copy->value, 2);
  EXPECT_NE(copy->gameObject(), original);
  EXPECT_EQ(copy->gameObject()->GetComponents<Marker>().at(1), copy);
}

TEST_F(InstantiateTest, ComponentOverloadOnAChildCopiesThatChildsTree) {
  GameObject* root = GameObject::Create("root");
  root->AddComponent<Marker>()->value = 1;
  GameObject* child = GameObject::Create("child", root->transform());
  Marker* marker = child->AddComponent<Marker>();
  marker->value = 2;

  // Copies from the object that holds the marker, not from the top of its tree. A value of 1 would
  // mean the root's marker had been returned.
  Marker* copy = engine::Instantiate(*marker, root->transform());

  EXPECT_EQ(copy->value, 2);
  EXPECT_EQ(copy->gameObject()->name, "child");
  EXPECT_NE(copy->gameObject(), child);
  EXPECT_EQ(copy->transform()->parent(), root->transform());
}

}  // namespace
