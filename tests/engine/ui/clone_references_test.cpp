/*
 * Checks that copying an object tree redirects references within the tree to the copy and leaves
 * references to anything else alone. Each case puts a control on a template row and points it both
 * inside and outside; the test lists the references before the copy, instantiates the row, lists
 * those of the copy and compares the two lists entry by entry. Counterpart supplies the expected
 * answer by position in the tree, independently of the code being tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/tree_references.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::ui::Image;
using engine::ui::RectTransform;

// Where `target` sits in `original` (object path and component slot), found again in `copy`;
// null when it is not part of `original`.
Object* Counterpart(GameObject& original, GameObject& copy, Object* target) {
  // Both trees are walked in step by index, so `copy` must have the same children and component
  // slots in the same order as `original`; the indexing below does not check it.
  if (target == &original) {
    return &copy;
  }
  for (size_t i = 0; i < original.components().size(); ++i) {
    // Matched by address and slot rather than by type, so two components of one type on the same
    // object stay distinct.
    if (original.components()[i].get() == target) {
      return copy.components()[i].get();
    }
  }
  for (size_t i = 0; i < original.childCount(); ++i) {
    // A null result only means the target is not under this child, and the search goes on to the
    // next.
    if (Object* found = Counterpart(*original.GetChild(i), *copy.GetChild(i), target)) {
      return found;
    }
  }
  return nullptr;
}

// A template `row` with children `a` and `b` (each with an Image), an object `outside`
// beside it, and one control on the row whose references the case points around.
struct Places {
  RectTransform* row;
  RectTransform* a;
  RectTransform* b;
  RectTransform* outside;
};

struct CloneCase {
  // Also the name of the generated test, so it must be unique and made of letters, digits or
  // underscores.
  std::string kind;
  // Called once on freshly made places. It must create at least two references, with one leading
  // inside the row and one outside.
  std::function<void(Places&)> build;
};

class CloneReferencesTest : public ui_testing::UiFixture,
                            public testing::WithParamInterface<CloneCase> {
 protected:
  Places MakePlaces() {
    // `a` and `b` start as null because they need the finished row as their parent.
    Places places{Element("row", canvasRect, {300, 80}), nullptr, nullptr,
                  Element("outside", canvasRect, {50, 50})};
    places.a = Element("a", places.row, {40, 40});
    places.b = Element("b", places.row, {40, 40});
    Add<Image>(places.a);
    Add<Image>(places.b);
    Add<Image>(places.outside);
    return places;
  }
};

TEST_P(CloneReferencesTest, InnerReferencesFollowTheCopyAndOuterOnesStay) {
  Places places = MakePlaces();
  GetParam().build(places);
  GameObject& original = *places.row->gameObject();
  // Taken before the copy is made, so the expected targets are those of the untouched original.
  std::vector<engine::TreeReference> before = engine::ListReferences(original);
  // Guards against an empty pass: with no references listed, the loop below would check nothing.
  ASSERT_GE(before.size(), 2u) << "each case points both inside and outside";

  GameObject& copy = *engine::Instantiate(original, canvasRect);

  std::vector<engine::TreeReference> after = engine::ListReferences(copy);
  // Fatal on purpose, since the loop indexes both lists together.
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    // Null for a target outside the row, in which case the copy must hold the very same pointer as
    // the original.
    Object* inside = Counterpart(original, copy, before[i].target);
    EXPECT_EQ(after[i].target, inside ? inside : before[i].target)
        << engine::DescribeReference(before[i]);
    // Equal targets are not enough: the reference must also sit on the matching component of the
    // copy.
    EXPECT_EQ(after[i].owner, Counterpart(original, copy, before[i].owner));
  }
  // Searches from the other side, for anything in the copy that still points into the template.
  EXPECT_TRUE(engine::ReferencesInto(copy, original).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, CloneReferencesTest,
    testing::Values(
        CloneCase{"Button",
                  [](Places& p) {
                    auto* button = p.row->gameObject()->AddComponent<engine::ui::Button>();
                    button->targetGraphic = p.a->gameObject()->GetComponent<Image>();
                    // A second button on the same object carries the outer reference, so the row
                    // has two components of one type that only their slots tell apart.
                    p.row->gameObject()->AddComponent<engine::ui::Button>()->targetGraphic =
                        p.outside->gameObject()->GetComponent<Image>();
                  }},
        CloneCase{"Toggle",
                  [](Places& p) {
                    auto* toggle = p.row->gameObject()->AddComponent<engine::ui::Toggle>();
                    // Here the two references of a single component go different ways: this one
                    // must stay and `graphic` must follow the copy.
                    toggle->targetGraphic = p.outside->gameObject()->GetComponent<Image>();
                    toggle->graphic = p.b->gameObject()->GetComponent<Image>();
                  }},
        CloneCase{"Slider",
                  [](Places& p) {
                    auto* slider = p.row->gameObject()->AddComponent<engine::ui::Slider>();
                    slider->targetGraphic = p.b->gameObject()->GetComponent<Image>();
                    slider->fillRect = p.a;
                    slider->handleRect = p.outside;
                  }},
        CloneCase{"ScrollRect",
                  [](Places& p) {
                    auto* scroll = p.row->gameObject()->AddComponent<engine::ui::ScrollRect>();
                    scroll->content = p.outside;
                    // Points at the row itself, so the root of the copied tree has to be
                    // redirected as well as its children.
                    scroll->viewport = p.row;
                  }},
        CloneCase{"Canvas",
                  [](Places& p) {
                    auto* canvas = p.row->gameObject()->AddComponent<engine::ui::Canvas>();
                    canvas->worldCamera = p.a;
                    // The canvas holds only an inner reference, so a button on `a` adds the outer
                    // one. It also places an owner below the root, which the owner check then has
                    // to find in a child.
                    p.a->gameObject()->AddComponent<engine::ui::Button>()->targetGraphic =
                        p.outside->gameObject()->GetComponent<Image>();
                  }}),
    [](const testing::TestParamInfo<CloneCase>& info) { return info.param.kind; });

}  // namespace
