// Showing and hiding objects as a pooled figure is shown and hidden: which hooks run and in
// what order, what activeInHierarchy and isActiveAndEnabled answer on the way (for parts that
// override every hook, some or none of them, plain Transforms included), flips made from
// inside the callbacks, and what a copy of the figure answers.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/connection.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ref.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using Journal = std::vector<std::string>;

// Where the parts below write what they hear. AddComponent builds them without arguments and
// Instantiate copies them, so originals and copies alike reach the log through this one pointer.
// ActivationTest sets it for the length of a test; Note does not check for null, so these hooks
// may run only while it is set.
Journal* journal = nullptr;
void Note(const engine::Component& part, const char* hook) {
  journal->push_back(part.name() + ":" + hook);
}

// Every hook, and a way to act from inside OnEnable / OnDisable.
class Listener : public engine::Component {
 public:
  // Has to be spelled out: declaring the copy constructor removes the implicit default one, which
  // AddComponent needs. A copied Listener takes its two callbacks along.
  Listener() = default;
  Listener(const Listener&) = default;
  std::function<void(Listener&)> onEnable, onDisable;
  void Awake() override { Note(*this, "Awake"); }
  void OnEnable() override {
    // Written before the callback runs, so hooks set off by the callback come later in the journal
    // than the one that caused them.
    Note(*this, "OnEnable");
    if (onEnable) {
      onEnable(*this);
    }
  }
  void OnDisable() override {
    Note(*this, "OnDisable");
    if (onDisable) {
      onDisable(*this);
    }
  }
  void OnDestroy() override { Note(*this, "OnDestroy"); }
};

// One hook each: the others must stay silent and the one must still be heard.
class OnlyAwake : public engine::Component {
 public:
  void Awake() override { Note(*this, "OnlyAwake"); }
};
class OnlyEnable : public engine::Component {
 public:
  void OnEnable() override { Note(*this, "OnlyEnable"); }
};
class OnlyDisable : public engine::Component {
 public:
  void OnDisable() override { Note(*this, "OnlyDisable"); }
};
class OnlyDestroy : public engine::Component {
 public:
  void OnDestroy() override { Note(*this, "OnlyDestroy"); }
};
// A hook kept out of reach of the engine's look at the class, as single-instance managers do.
class HiddenDestroy : public engine::Component {
 protected:
  // Narrower access does not change virtual dispatch: a call through the base class still lands
  // here, so the journal has to show it once the part has been awake.
  void OnDestroy() override { Note(*this, "HiddenDestroy"); }
};
class Plain : public engine::Component {
 public:
  Plain() = default;
  Plain(const Plain&) = default;
};

class ActivationTest : public testing_support::LoopFixture {
 protected:
  ActivationTest() { journal = &log; }
  ~ActivationTest() override { journal = nullptr; }

  // A small figure: a root with a listener and a plain part, a body of parts, an arm whose
  // only component is its Transform, and a hidden effect.
  //   Figure [Listener, Plain]
  //     Body [Listener]
  //       Arm []
  //         Hand [Listener]
  //     Effect (hidden) [Listener]
  GameObject* BuildFigure() {
    GameObject* figure = GameObject::Create("Figure");
    // Hidden before anything is added, so building the figure runs no hooks and the journal starts
    // with the test's own first flip.
    figure->SetActive(false);
    figure->AddComponent<Listener>();
    figure->AddComponent<Plain>();
    GameObject* body = GameObject::Create("Body", figure->transform());
    body->AddComponent<Listener>();
    GameObject* arm = GameObject::Create("Arm", body->transform());
    GameObject::Create("Hand", arm->transform())->AddComponent<Listener>();
    GameObject* effect = GameObject::Create("Effect", figure->transform());
    // Its own flag is off too, so showing the figure leaves it hidden until a test shows it by
    // path.
    effect->SetActive(false);
    effect->AddComponent<Listener>();
    return figure;
  }

  static GameObject* Find(GameObject* root, const std::string& path) {
    // The path is relative to root, with names split by slashes, and has to name an existing
    // object. Hidden objects are found too: the tests flip them while the figure is hidden.
    return path.empty() ? root : root->transform()->Find(path)->gameObject();
  }

  Journal log;
};

// Every part answers as its object does: the Transform, the plain part and the listeners.
void ExpectPartsFollow(GameObject* object) {
  for (const auto& part : object->components()) {
    // Holds as long as no part was switched off by its own SetEnabled(false), which would make its
    // answer differ from the object's.
    EXPECT_EQ(part->isActiveAndEnabled(), object->activeInHierarchy())
        << object->name << " " << typeid(*part).name();
  }
  for (size_t i = 0; i < object->childCount(); ++i) {
    ExpectPartsFollow(object->GetChild(i));
  }
}

struct Flip {
  const char* path;  // under the figure; "" is the figure itself
  bool active;
};

struct FlipCase {
  // Becomes the end of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<Flip> flips;
  Journal expected;
  std::vector<std::string> shown;  // the objects active in the hierarchy at the end
};

std::ostream& operator<<(std::ostream& out, const FlipCase& c) {
  return out << c.name;
}

class FlipOrderTest : public ActivationTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipOrderTest, HooksRunParentFirstInComponentOrder) {
  const FlipCase& c = GetParam();
  GameObject* figure = BuildFigure();
  for (const Flip& flip : c.flips) {
    Find(figure, flip.path)->SetActive(flip.active);
  }
  EXPECT_EQ(log, c.expected);
  std::vector<std::string> shown;
  for (const char* path : {"", "Body", "Body/Arm", "Body/Arm/Hand", "Effect"}) {
    if (Find(figure, path)->activeInHierarchy()) {
      shown.push_back(path);
    }
  }
  EXPECT_EQ(shown, c.shown);
  ExpectPartsFollow(figure);
}

// Each object keeps its own flag, and hooks run when that flag and its parents' together change
// what is active. With Body/Arm switched off first, showing the figure wakes Figure and Body but
// not Hand. Under a hidden figure, flips of Effect and Body/Arm change flags alone and the journal
// stays empty. Awake comes once in a part's life: hiding and showing again gives OnDisable and
// OnEnable without it. Hiding runs in the same parent-first order as showing, not in reverse.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlipOrderTest,
    ::testing::Values(
        FlipCase{"FirstShowAwakesAndEnablesTheVisibleParts",
                 {{"", true}},
                 {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable", "Hand:Awake",
                  "Hand:OnEnable"},
                 {"", "Body", "Body/Arm", "Body/Arm/Hand"}},
        FlipCase{"HidingDisablesParentFirst",
                 {{"", true}, {"", false}},
                 {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable", "Hand:Awake",
                  "Hand:OnEnable", "Figure:OnDisable", "Body:OnDisable", "Hand:OnDisable"},
                 {}},
        FlipCase{"ShownAgainEnablesWithoutAwake",
                 {{"", true}, {"", false}, {"", true}},
                 {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable", "Hand:Awake",
                  "Hand:OnEnable", "Figure:OnDisable", "Body:OnDisable", "Hand:OnDisable",
                  "Figure:OnEnable", "Body:OnEnable", "Hand:OnEnable"},
                 {"", "Body", "Body/Arm", "Body/Arm/Hand"}},
        FlipCase{"AHiddenBranchStaysOutOfTheShow",
                 {{"Body/Arm", false}, {"", true}},
                 {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable"},
                 {"", "Body"}},
        FlipCase{"ABranchShownUnderAHiddenFigureWaits",
                 {{"Effect", true}, {"Body/Arm", false}, {"Body/Arm", true}},
                 {},
                 {}},
        FlipCase{"TheEffectShownAndHiddenWhileTheFigureIsUp",
                 {{"", true}, {"Effect", true}, {"Effect", false}},
                 {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable", "Hand:Awake",
                  "Hand:OnEnable", "Effect:Awake", "Effect:OnEnable", "Effect:OnDisable"},
                 {"", "Body", "Body/Arm", "Body/Arm/Hand"}},
        FlipCase{"AShownPlainBranchBringsItsListenerBack",
                 {{"", true}, {"Body/Arm", false}, {"Body/Arm", true}},
                 {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable", "Hand:Awake",
                  "Hand:OnEnable", "Hand:OnDisable", "Hand:OnEnable"},
                 {"", "Body", "Body/Arm", "Body/Arm/Hand"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivationTest, FlipsFromInsideTheCallbacksEndConsistent) {
  struct Case {
    const char* name;
    const char* actor;  // whose OnEnable acts, by path as in Find
    const char* target;
    Journal expected;
    bool figureShown;
  };
  // Each hide lands in the middle of the walk that shows the figure. When Body hides the figure,
  // Figure and Body get OnDisable because both were already enabled, and Hand, not yet reached,
  // hears nothing at all. When Body hides itself, Figure stays enabled. When Figure hides Arm,
  // Body is still to come and is enabled as usual, while Hand is skipped without an Awake.
  const Case cases[] = {
      {"ABodyThatHidesTheFigure",
       "Body",
       "",
       {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable", "Figure:OnDisable",
        "Body:OnDisable"},
       false},
      {"ABodyThatHidesItself",
       "Body",
       "Body",
       {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable", "Body:OnDisable"},
       true},
      {"AFigureThatHidesItsArm",
       "",
       "Body/Arm",
       {"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    GameObject* figure = BuildFigure();
    auto* actor = Find(figure, c.actor)->GetComponent<Listener>();
    GameObject* target = Find(figure, c.target);
    actor->onEnable = [target](Listener&) { target->SetActive(false); };
    figure->SetActive(true);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(figure->activeInHierarchy(), c.figureShown);
    ExpectPartsFollow(figure);
    engine::Destroy(figure);
    StepFrames(1);
  }
}

TEST_F(ActivationTest, AFigureHiddenFromOnDisableAndShownAgainFromItEndsShown) {
  GameObject* figure = BuildFigure();
  figure->SetActive(true);
  auto* hand = Find(figure, "Body/Arm/Hand")->GetComponent<Listener>();
  hand->onDisable = [figure](Listener& self) {
    self.onDisable = nullptr;
    figure->SetActive(true);
  };
  log.clear();
  figure->SetActive(false);
  // The whole hide is heard before the show that Hand asked for, because Hand is the last part to
  // be disabled. No Awake returns, as the first show already woke these parts.
  EXPECT_EQ(log, (Journal{"Figure:OnDisable", "Body:OnDisable", "Hand:OnDisable", "Figure:OnEnable",
                          "Body:OnEnable", "Hand:OnEnable"}));
  EXPECT_TRUE(figure->activeInHierarchy());
  ExpectPartsFollow(figure);
}

TEST_F(ActivationTest, EachHookIsHeardAloneAndTheRestStaySilent) {
  GameObject* object = GameObject::Create("Part");
  object->SetActive(false);
  object->AddComponent<OnlyAwake>();
  object->AddComponent<OnlyEnable>();
  object->AddComponent<OnlyDisable>();
  object->AddComponent<OnlyDestroy>();
  object->AddComponent<HiddenDestroy>();
  object->AddComponent<Plain>();
  EXPECT_TRUE(log.empty()) << "nothing is heard before the object is first shown";
  object->SetActive(true);
  object->SetActive(false);
  object->SetActive(true);
  engine::Destroy(object);
  StepFrames(1);
  // The first show gives Awake and OnEnable, the hide OnDisable, the second show OnEnable alone.
  // Destroying the shown object disables it first and then runs the destroy hooks in the order the
  // parts were added. Plain adds nothing.
  EXPECT_EQ(log,
            (Journal{"Part:OnlyAwake", "Part:OnlyEnable", "Part:OnlyDisable", "Part:OnlyEnable",
                     "Part:OnlyDisable", "Part:OnlyDestroy", "Part:HiddenDestroy"}));
}

// OnDestroy is the counterpart of Awake: a part that was never woken has nothing to undo, so
// neither the public nor the protected override is called.
TEST_F(ActivationTest, ANeverShownPartIsDestroyedWithoutItsHook) {
  GameObject* object = GameObject::Create("Part");
  object->SetActive(false);
  object->AddComponent<OnlyDestroy>();
  object->AddComponent<HiddenDestroy>();
  engine::Destroy(object);
  StepFrames(1);
  EXPECT_TRUE(log.empty());
}

TEST_F(ActivationTest, APlainTransformAnswersAsItsObjectThroughDisablingAndDestroying) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent->transform());
  engine::Transform* place = child->transform();
  EXPECT_TRUE(place->isActiveAndEnabled());
  parent->SetActive(false);
  EXPECT_FALSE(place->isActiveAndEnabled());
  parent->SetActive(true);
  // A part's own switch counts as well as its object's: the object stays active here, yet the
  // answer turns false.
  place->SetEnabled(false);
  EXPECT_FALSE(place->isActiveAndEnabled());
  place->SetEnabled(true);
  EXPECT_TRUE(place->isActiveAndEnabled());
  engine::Ref<engine::Transform> kept(place);
  engine::Destroy(child);
  StepFrames(1);
  EXPECT_FALSE(kept);
}

TEST_F(ActivationTest, ATransformThatKeepsAConnectionEndsItWhenHidden) {
  GameObject* object = GameObject::Create("Part");
  int ended = 0;
  // The connection calls its function when it ends, so ended counts how often that happens: hiding
  // must do it exactly once.
  object->transform()->KeepWhileEnabled(engine::Connection([&ended] { ++ended; }));
  EXPECT_TRUE(object->transform()->isActiveAndEnabled());
  object->SetActive(false);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(object->transform()->isActiveAndEnabled());
  object->SetActive(true);
  EXPECT_TRUE(object->transform()->isActiveAndEnabled());
}

engine::Routine CountFrames(int* frames) {
  while (true) {
    // Counts before waiting, so each resume adds exactly one. The loop has no end of its own and
    // stops when the engine drops the routine; the int behind frames must outlive it.
    ++*frames;
    co_await engine::NextFrame();
  }
}

TEST_F(ActivationTest, ATransformsRoutineStopsWhenItsObjectIsHidden) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* object = GameObject::Create("Part", parent->transform());
  int frames = 0;
  object->transform()->StartRoutine(CountFrames(&frames));
  StepFrames(2);
  // Taken as a baseline instead of a fixed number, so the test does not depend on whether starting
  // the routine already counts once.
  const int counted = frames;
  EXPECT_GT(counted, 0);
  // The parent is hidden, not the object that runs the routine, so the stop has to reach down the
  // tree.
  parent->SetActive(false);
  StepFrames(3);
  EXPECT_EQ(frames, counted);
  EXPECT_FALSE(object->transform()->isActiveAndEnabled());
}

TEST_F(ActivationTest, ACopyOfAHiddenFigureAnswersAsItsOwnObjects) {
  GameObject* figure = BuildFigure();
  figure->SetActive(true);
  // Leaves the original hidden but already woken, so the Awake calls expected from the copy below
  // show that this state is not copied.
  figure->SetActive(false);
  log.clear();
  GameObject* copy = engine::Instantiate(*figure, nullptr);
  EXPECT_TRUE(log.empty()) << "a copy of a hidden figure stays hidden";
  ExpectPartsFollow(copy);
  copy->SetActive(true);
  EXPECT_EQ(log, (Journal{"Figure:Awake", "Figure:OnEnable", "Body:Awake", "Body:OnEnable",
                          "Hand:Awake", "Hand:OnEnable"}));
  ExpectPartsFollow(copy);
  ExpectPartsFollow(figure);
}

// GetComponent through the per-class memory of the cast: the same answers as dynamic_cast,
// whatever order the questions come in.
class Base : public engine::Component {};
class Derived : public Base {};
class Other : public engine::Component {};

TEST_F(ActivationTest, GetComponentFindsTheFirstPartOfTheKindAskedFor) {
  GameObject* both = GameObject::Create("Both");
  Other* other = both->AddComponent<Other>();
  // Added before the plain Base on purpose of order: a search for Base must stop at this part,
  // since a Derived is a Base as well.
  Derived* derived = both->AddComponent<Derived>();
  Base* base = both->AddComponent<Base>();
  GameObject* baseOnly = GameObject::Create("BaseOnly");
  Base* lone = baseOnly->AddComponent<Base>();
  // The second round repeats the questions after the first has filled the memory, so a remembered
  // answer must match the one first given.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(both->GetComponent<Base>(), derived);
    EXPECT_EQ(both->GetComponent<Derived>(), derived);
    EXPECT_EQ(both->GetComponent<Other>(), other);
    EXPECT_EQ(baseOnly->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(baseOnly->GetComponent<Base>(), lone);
    EXPECT_EQ(baseOnly->GetComponent<Other>(), nullptr);
    EXPECT_EQ(both->GetComponents<Base>(), (std::vector<Base*>{derived, base}));
    EXPECT_EQ(both->GetComponent<engine::Transform>(), both->transform());
  }
}

}  // namespace
