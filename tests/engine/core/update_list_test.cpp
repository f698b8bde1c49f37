// Which components the loop visits every frame, by kind and by how the component was made:
// the passive kinds (poses, drawables, lights) stay off every callback list whether they were
// added, cloned, or cloned from a clone, and a component is on exactly the lists of the
// callbacks its class (or a base between it and Component) overrides.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/render/components/billboard.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text3d.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;

using engine::CallbackList;

// Counts every callback it receives, whichever of them its subclass overrides.
class Counter : public engine::Component {
 public:
  int calls = 0;
};
class Ticker : public Counter {
 public:
  void Update() override { ++calls; }
};
class LateTicker : public Counter {
 public:
  void LateUpdate() override { ++calls; }
};
class FixedTicker : public Counter {
 public:
  void FixedUpdate() override { ++calls; }
};
class DerivedTicker : public Ticker {};

struct Lists {
  size_t update = 0, lateUpdate = 0, fixedUpdate = 0;
};

struct Kind {
  std::string name;
  void (*add)(GameObject*);  // nothing: the object's own Transform is the component
  Lists lists;               // entries one object of this kind puts on each list
  int callsInTwoFrames;      // what its Counter, if it has one, counts in two frames
};

const Kind kKinds[] = {
    {"Transform", [](GameObject*) {}, {}, 0},
    {"MeshRenderer", [](GameObject* o) { o->AddComponent<engine::render::MeshRenderer>(); }, {}, 0},
    {"Billboard", [](GameObject* o) { o->AddComponent<engine::render::Billboard>(); }, {}, 0},
    {"Text3D", [](GameObject* o) { o->AddComponent<engine::render::Text3D>(); }, {}, 0},
    {"Light", [](GameObject* o) { o->AddComponent<engine::render::Light>(); }, {}, 0},
    {"Ticker", [](GameObject* o) { o->AddComponent<Ticker>(); }, {1, 0, 0}, 2},
    {"LateTicker", [](GameObject* o) { o->AddComponent<LateTicker>(); }, {0, 1, 0}, 2},
    // Two frames of 1/30 s hold three fixed steps of 0.02 s.
    {"FixedTicker", [](GameObject* o) { o->AddComponent<FixedTicker>(); }, {0, 0, 1}, 3},
    {"DerivedTicker", [](GameObject* o) { o->AddComponent<DerivedTicker>(); }, {1, 0, 0}, 2},
};

enum class Made { Added, Cloned, CloneOfClone };

struct Case {
  Kind kind;
  Made made;
};

std::string Describe(const Case& c) {
  const char* made[] = {"Added", "Cloned", "CloneOfClone"};
  return c.kind.name + "_" + made[static_cast<int>(c.made)];
}
void PrintTo(const Case& c, std::ostream* out) {
  *out << Describe(c);
}
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return Describe(info.param);
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const Kind& kind : kKinds) {
    for (Made made : {Made::Added, Made::Cloned, Made::CloneOfClone}) {
      cases.push_back({kind, made});
    }
  }
  return cases;
}

class UpdateListTest : public testing_support::LoopFixture,
                       public testing::WithParamInterface<Case> {};

TEST_P(UpdateListTest, ComponentsAreListedForTheCallbacksTheyOverride) {
  const Case& c = GetParam();
  GameObject* original = GameObject::Create(c.kind.name);
  c.kind.add(original);
  GameObject* subject = original;
  if (c.made != Made::Added) {
    subject = engine::Instantiate(*original);
  }
  if (c.made == Made::CloneOfClone) {
    subject = engine::Instantiate(*subject);
  }
  const size_t objects = c.made == Made::Added ? 1 : c.made == Made::Cloned ? 2 : 3;
  StepFrames(2);

  EXPECT_EQ(loop.ListedCount(CallbackList::Update), objects * c.kind.lists.update);
  EXPECT_EQ(loop.ListedCount(CallbackList::LateUpdate), objects * c.kind.lists.lateUpdate);
  EXPECT_EQ(loop.ListedCount(CallbackList::FixedUpdate), objects * c.kind.lists.fixedUpdate);
  EXPECT_EQ(loop.ListedCount(CallbackList::ApplicationEvents), 0u);
  if (Counter* counter = subject->GetComponent<Counter>()) {
    EXPECT_EQ(counter->calls, c.kind.callsInTwoFrames);
  }
}

INSTANTIATE_TEST_SUITE_P(KindsByHowTheyAreMade, UpdateListTest, testing::ValuesIn(AllCases()),
                         CaseName);

class PauseWatcher : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  std::vector<bool> pauses;
};

class ListMembershipTest : public testing_support::LoopFixture {};

TEST_F(ListMembershipTest, ApplicationEventsReachOnlyTheirListeners) {
  GameObject* object = GameObject::Create("watcher");
  auto* watcher = object->AddComponent<PauseWatcher>();
  object->AddComponent<Ticker>();
  EXPECT_EQ(loop.ListedCount(CallbackList::ApplicationEvents), 1u);
  loop.SendApplicationPause(true);
  loop.SendApplicationPause(false);
  EXPECT_EQ(watcher->pauses, (std::vector<bool>{true, false}));
}

TEST_F(ListMembershipTest, DisablingLeavesTheListsAndEnablingRejoinsThem) {
  GameObject* object = GameObject::Create("ticker");
  auto* ticker = object->AddComponent<Ticker>();
  StepFrames(1);
  ticker->SetEnabled(false);
  EXPECT_EQ(loop.ListedCount(CallbackList::Update), 0u);
  StepFrames(2);
  EXPECT_EQ(ticker->calls, 1);
  ticker->SetEnabled(true);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(loop.ListedCount(CallbackList::Update), 1u);
  StepFrames(2);
  EXPECT_EQ(ticker->calls, 3);
}

}  // namespace
