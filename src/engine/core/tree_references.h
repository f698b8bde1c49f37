#pragma once
// What the components of a tree point at, read from their declared references
// (VisitReferences). A copy made by Instantiate should keep none into its original:
//
//   EXPECT_TRUE(engine::ReferencesInto(*copy, *original).empty());
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

struct TreeReference {
  Component* owner;  // the component declaring the reference
  Object* target;    // what it points at (never null)
};

// Every non-null reference declared by the components of `root` and its descendants.
std::vector<TreeReference> ListReferences(GameObject& root);

// The references of `tree` that point at `other` itself or anything under it.
std::vector<TreeReference> ReferencesInto(GameObject& tree, const GameObject& other);

// "/Root/Child: Owner component -> target" for a log or a failed test.
std::string DescribeReference(const TreeReference& reference);

}  // namespace engine
