/*
 * Checks that local and world poses stay consistent through moves, turns, scaling, reparenting and
 * cloning. Small hierarchies are built, changed through the setters and compared with poses worked
 * out by hand or recomputed from the local values. Many cases read a pose before changing
 * something above it, because world poses are cached and a stale answer shows up only if a cache
 * was filled earlier. Setting position and rotation in one call is held to the results of the two
 * separate setters, bit for bit.
 */
#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::Transform;

// The tolerance is absolute and applies to each component, so angles are compared as plain
// numbers: 0 and 360 would not match.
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

  // The offset from the parent is (0, 4, 0); a turn about y leaves it as it is, and dividing by
  // the scale of 2 gives (0, 2, 0).
  child->SetPosition({10, 4, 0});
  ExpectNear(child->localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
  // The x angles stay below 90, where a rotation has a single triple with angles from 0 up to 360.
  // An x beyond 90 would come back as a different but equivalent triple and fail the comparison.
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
  // Keeping the world pose means a new local position: (1, 2, 3) less the parent's (5, 0, 0) is
  // (-4, 2, 3). Passing false below keeps that local value instead, so it becomes the world
  // position at the root.
  b->SetParent(a);
  ExpectNear(b->position(), {1, 2, 3});
  ExpectNear(b->localPosition(), {-4, 2, 3});
  b->SetParent(nullptr, false);
  ExpectNear(b->position(), {-4, 2, 3});
}

TEST_F(TransformTest, ParentingIntoOwnSubtreeIsRefused) {
  Transform* a = GameObject::Create("a")->transform();
  Transform* b = GameObject::Create("b", a)->transform();
  // Accepting this would close a loop of parents, and a walk up to the root would not end. The
  // refusal leaves both links as they were.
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
  // Creation order puts x at 0 and y at 1, so moving y to the front pushes x to 1.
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
  // The item's own active flag is not touched; its state in the hierarchy follows from the parent
  // and has to be worked out again at each reparenting.
  item->transform()->SetParent(hidden->transform());
  EXPECT_FALSE(item->activeInHierarchy());
  item->transform()->SetParent(nullptr);
  EXPECT_TRUE(item->activeInHierarchy());
}

// The world pose of a chain worked out from scratch, level by level, to hold the cached
// answers against after each kind of change.
glm::mat4 FreshWorld(const Transform* t) {
  // With column vectors the rightmost factor acts first: scale, then rotation, then translation.
  // Only local values are read, so a stale world cache cannot leak into the expected result.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition()) *
                    glm::mat4_cast(t->localRotation()) *
                    glm::scale(glm::mat4(1.0f), t->localScale());
  return t->parent() ? FreshWorld(t->parent()) * local : local;
}

void ExpectMatrixNear(const glm::mat4& actual, const glm::mat4& expected) {
  for (int column = 0; column < 4; ++column) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual[column], expected[column], 1e-4f)))
        << "column " << column;
  }
}

// A plain function pointer is enough because the lambdas in the table capture nothing; the objects
// they act on come in as arguments.
struct Change {
  const char* what;
  void (*apply)(Transform* root, Transform* middle, Transform* leaf, Transform* other);
};

// GoogleTest finds this through argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
  *out << change.what;
}

class TransformCacheTest : public testing_support::LoopFixture,
                           public testing::WithParamInterface<Change> {};

TEST_P(TransformCacheTest, CachedWorldPoseFollowsEveryChangeAbove) {
  Transform* root = GameObject::Create("root")->transform();
  Transform* middle = GameObject::Create("middle", root)->transform();
  Transform* leaf = GameObject::Create("leaf", middle)->transform();
  Transform* other = GameObject::Create("other")->transform();
  root->SetLocalPosition({1, 2, 3});
  middle->SetLocalEulerAngles({10, 40, 0});
  middle->SetLocalScale({2, 1, 0.5f});
  leaf->SetLocalPosition({0, 0, 2});
  other->SetLocalPosition({-5, 0, 0});
  other->SetLocalEulerAngles({0, 0, 30});
  // Without these reads the matrices would first be computed after the change, and a cache that
  // failed to go stale would not be noticed.
  leaf->localToWorldMatrix();  // fill the caches before the change
  leaf->worldToLocalMatrix();

  GetParam().apply(root, middle, leaf, other);

  for (Transform* t : {root, middle, leaf, other}) {
    glm::mat4 fresh = FreshWorld(t);
    ExpectMatrixNear(t->localToWorldMatrix(), fresh);
    // The inverse is checked on its own, since it could be stale while the forward matrix is
    // right.
    ExpectMatrixNear(t->worldToLocalMatrix(), glm::inverse(fresh));
    ExpectNear(t->position(), glm::vec3(fresh[3]));
    // Column 2 is the local z axis in world space and carries the scale, so it is normalized
    // before the comparison; column 3 is the translation.
    ExpectNear(t->forward(), glm::normalize(glm::vec3(fresh[2])));
  }
  // The leaf stays under the middle in all the changes, so taking its world position back through
  // the middle must give its local position.
  ExpectNear(middle->InverseTransformPoint(leaf->position()), leaf->localPosition());
}

const Change kChanges[] = {
    {"RootMoves",
     [](Transform* r, Transform*, Transform*, Transform*) {
       r->Translate({0, 5, 0});
     }},
    {"RootTurns",
     [](Transform* r, Transform*, Transform*, Transform*) {
       r->SetEulerAngles({0, 90, 0});
     }},
    {"MiddleScales",
     [](Transform*, Transform* m, Transform*, Transform*) {
       m->SetLocalScale({3, 3, 3});
     }},
    {"LeafSetsWorldPosition",
     [](Transform*, Transform*, Transform* l, Transform*) {
       // The world target has to be converted back through a middle that is turned and unevenly
       // scaled.
       l->SetPosition({4, 4, 4});
     }},
    {"MiddleReparented",
     [](Transform*, Transform* m, Transform*, Transform* o) { m->SetParent(o); }},
    {"MiddleReparentedKeepingLocalPose",
     [](Transform*, Transform* m, Transform*, Transform* o) { m->SetParent(o, false); }},
    {"NewParentMovesAfterReparenting",
     [](Transform*, Transform* m, Transform*, Transform* o) {
       m->SetParent(o);
       // This read fills the cache under the new parent, so the turn that follows must reach a
       // child it has only just gained.
       m->localToWorldMatrix();
       o->SetLocalRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
     }},
    {"MiddleBecomesRoot",
     [](Transform*, Transform* m, Transform*, Transform*) { m->SetParent(nullptr); }},
    // A figure moved frame after frame while nobody asks where its parts are.
    {"RootMovedTwiceWithNothingReadBetween",
     [](Transform* r, Transform*, Transform*, Transform*) {
       // The second move comes while the poses below are still out of date from the first; it must
       // not be lost because of that.
       r->SetLocalPosition({4, 0, 0});
       r->SetLocalPosition({6, 1, 0});
     }},
    {"RootReadBetweenItsMoves",
     [](Transform* r, Transform*, Transform*, Transform*) {
       r->SetLocalPosition({4, 0, 0});
       // Only the root is asked for, so the objects below can still be out of date when the second
       // move arrives.
       r->position();
       r->SetLocalPosition({6, 1, 0});
     }},
    {"LeafReadBetweenRootMoves",
     [](Transform* r, Transform*, Transform* l, Transform*) {
       r->SetLocalPosition({4, 0, 0});
       // Reading the leaf needs the whole chain above it, so the second move has to make the
       // complete chain out of date again.
       l->position();
       r->SetLocalPosition({6, 1, 0});
     }},
    {"OnlyTheLeafsInverseReadBetweenRootMoves",
     [](Transform* r, Transform*, Transform* l, Transform*) {
       r->SetLocalPosition({4, 0, 0});
       // Here only the inverse is asked for, which must be enough for the second move to be
       // noticed further down.
       l->worldToLocalMatrix();
       r->SetLocalPosition({6, 1, 0});
     }},
    {"AnObjectWithItsOwnWorldPoseJoinsAMovedParent",
     [](Transform* r, Transform*, Transform*, Transform* o) {
       r->SetLocalPosition({4, 0, 0});
       o->position();
       // The object comes with a pose that was already read, under a root whose move was not. It
       // keeps its local (-5, 0, 0), so after the last move it must stand at (1, 1, 0).
       o->SetParent(r, false);
       r->SetLocalPosition({6, 1, 0});
     }},
    {"AnObjectJoinsAMovedParentAtTheFront",
     [](Transform* r, Transform*, Transform*, Transform* o) {
       r->SetLocalPosition({4, 0, 0});
       o->position();
       // The world position (-5, 0, 0) is kept, which under a root at (4, 0, 0) makes the local
       // one (-9, 0, 0); the last move then brings it to (-3, 1, 0). Going to the front puts it
       // before the middle among the root's children.
       o->SetParent(r);
       o->SetAsFirstSibling();
       r->SetLocalPosition({6, 1, 0});
     }},
    {"MiddleMovedLeafReadThenRootMoved",
     [](Transform* r, Transform* m, Transform* l, Transform*) {
       m->SetLocalPosition({0, 3, 0});
       // This read brings the leaf's chain up to date after the middle's move, and two root moves
       // follow with nothing read between them.
       l->position();
       r->SetLocalPosition({6, 1, 0});
       r->SetLocalPosition({7, 1, 0});
     }},
};

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Changes, TransformCacheTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change>& info) {
                           return std::string(info.param.what);
                         });

// Position, angles and scale are all local to the object above; a null parent makes a root.
Transform* Level(const char* name, Transform* above, glm::vec3 position, glm::vec3 degrees,
                 glm::vec3 scale) {
  Transform* t = GameObject::Create(name, above)->transform();
  t->SetLocalPosition(position);
  t->SetLocalEulerAngles(degrees);
  t->SetLocalScale(scale);
  return t;
}

struct LevelPose {
  glm::vec3 position;
  glm::vec3 degrees;
  glm::vec3 scale;
};

// The levels a moved object may sit under, outermost first; built the same way for both
// objects compared.
struct Parentage {
  const char* what;
  std::vector<LevelPose> levels;
  bool flattened;  // a scale of 0 on an axis: the object cannot reach every point

  // Builds a new chain on each call, so two compared objects do not share ancestors. The innermost
  // level is returned, or null for an empty list, which leaves the moved object at the root.
  Transform* Build() const {
    Transform* above = nullptr;
    for (const LevelPose& level : levels) {
      above = Level("level", above, level.position, level.degrees, level.scale);
    }
    return above;
  }
};

const Parentage kParentages[] = {
    {"no parent", {}, false},
    {"moved parent", {{{3, -1, 7}, {0, 0, 0}, {1, 1, 1}}}, false},
    {"turned parent", {{{3, -1, 7}, {20, 135, -40}, {1, 1, 1}}}, false},
    {"turned, unevenly scaled parent", {{{3, -1, 7}, {20, 135, -40}, {2, 0.5f, 3}}}, false},
    {"parent flattened on one axis", {{{1, 2, 3}, {0, 30, 0}, {1, 0, 1}}}, true},
    {"chain of turned, scaled levels",
     {{{-4, 0, 2}, {0, 70, 10}, {1.5f, 1.5f, 1.5f}}, {{0.3f, 1, -2}, {45, -20, 5}, {0.7f, 2, 1}}},
     false},
};

// Stricter than ==, as 0 and -0 differ here, while identical NaN patterns count as equal. It suits
// types without padding bytes, like the float vectors, quaternions and matrices passed to it.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// SetPositionAndRotation stands for SetPosition then SetRotation, to the last bit, and what
// sits under the moved object follows it as it would after the two.
TEST_F(TransformTest, SettingPositionAndRotationAtOnceMatchesTheTwoSettersBitForBit) {
  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
  };
  // The quaternion components are given as w, x, y, z, so {1, 0, 0, 0} is no turn at all.
  const Pose poses[] = {
      {{0, 0, 0}, {1, 0, 0, 0}},
      {{5.25f, -3.5f, 0.125f}, glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3)))},
      {{-10.3f, 7.77f, 4.1f}, {2.0f, 0.4f, -1.2f, 0.3f}},  // not of unit length
      {{1e-3f, 12.0f, -0.5f}, glm::angleAxis(3.1f, glm::vec3(0, 1, 0))},
  };
  for (const Parentage& parentage : kParentages) {
    for (size_t p = 0; p < std::size(poses); ++p) {
      const Pose& pose = poses[p];
      Transform* movers[2];
      Transform* parts[2];
      for (int i = 0; i < 2; ++i) {
        // Both movers start from the same local pose under equal but separate parents, so any
        // difference in bits must come from the setters.
        movers[i] = Level("mover", parentage.Build(), {1, 1, 1}, {10, 10, 10}, {1, 2, 1});
        parts[i] = Level("part", movers[i], {0, 0.5f, 1}, {0, 0, 25}, {1, 1, 1});
        parts[i]->worldToLocalMatrix();  // cached before the move
      }
      movers[0]->SetPosition(pose.position);
      movers[0]->SetRotation(pose.rotation);
      movers[1]->SetPositionAndRotation(pose.position, pose.rotation);

      const std::string what = std::string(parentage.what) + ", pose " + std::to_string(p);
      EXPECT_TRUE(SameBits(movers[0]->localPosition(), movers[1]->localPosition())) << what;
      EXPECT_TRUE(SameBits(movers[0]->localRotation(), movers[1]->localRotation())) << what;
      EXPECT_TRUE(SameBits(parts[0]->localToWorldMatrix(), parts[1]->localToWorldMatrix())) << what;
      EXPECT_TRUE(SameBits(parts[0]->worldToLocalMatrix(), parts[1]->worldToLocalMatrix())) << what;
      // The flattened parent sits at y = 2 with a y scale of 0, so everything below it lies in the
      // plane y = 2. None of the poses has that height, and only the agreement of the two ways can
      // be checked.
      if (!parentage.flattened) {
        ExpectNear(movers[1]->position(), pose.position);
        // One pose has a quaternion that is not of unit length, which would distort the vector if
        // it were not normalized here.
        ExpectNear(movers[1]->forward(), glm::normalize(pose.rotation) * glm::vec3(0, 0, 1));
      }
    }
  }
}

TEST_F(TransformTest, ACloneUnderAnotherParentHasItsOwnWorldPose) {
  Transform* first = GameObject::Create("first")->transform();
  Transform* second = GameObject::Create("second")->transform();
  second->SetLocalPosition({0, 10, 0});
  Transform* item = GameObject::Create("item", first)->transform();
  item->SetLocalPosition({1, 0, 0});
  // Reading the pose fills the original's cache before cloning; a copy that took it over would
  // answer (1, 0, 0) instead of adding its new parent's (0, 10, 0).
  ExpectNear(item->position(), {1, 0, 0});
  Transform* copy = engine::Instantiate(*item->gameObject(), second)->transform();
  ExpectNear(copy->position(), {1, 10, 0});
}

}  // namespace
