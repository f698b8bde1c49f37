// Which components the loop visits every frame, by kind and by how the component was made:
// the passive kinds (poses, drawables, lights) stay off the update list whether they were
// added, cloned, or cloned from a clone, and a component with per-frame work is always on it.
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

class Ticker : public engine::Component {
 public:
  void Update() override { ++ticks; }
  int ticks = 0;
};

struct Kind {
  std::string name;
  void (*add)(GameObject*);  // nothing: the object's own Transform is the component
  size_t onUpdateList;       // entries one object of this kind puts on the list
};

const Kind kKinds[] = {
    {"Transform", [](GameObject*) {}, 0},
    {"MeshRenderer", [](GameObject* o) { o->AddComponent<engine::render::MeshRenderer>(); }, 0},
    {"Billboard", [](GameObject* o) { o->AddComponent<engine::render::Billboard>(); }, 0},
    {"Text3D", [](GameObject* o) { o->AddComponent<engine::render::Text3D>(); }, 0},
    {"Light", [](GameObject* o) { o->AddComponent<engine::render::Light>(); }, 0},
    {"Ticker", [](GameObject* o) { o->AddComponent<Ticker>(); }, 1},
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

TEST_P(UpdateListTest, OnlyComponentsWithPerFrameWorkAreVisited) {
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

  EXPECT_EQ(loop.LiveComponentCount(), objects * c.kind.onUpdateList);
  if (Ticker* ticker = subject->GetComponent<Ticker>()) {
    EXPECT_EQ(ticker->ticks, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(KindsByHowTheyAreMade, UpdateListTest, testing::ValuesIn(AllCases()),
                         CaseName);

}  // namespace
