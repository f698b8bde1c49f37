// An animator looks for a transition again only when something it reads has changed since a
// look that found none, or an exit time has come. These cases change each such thing after
// quiet frames and hold the state frame by frame to where a look on every frame would take it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::anim::Animator;
using engine::anim::AnimatorCondition;
using engine::anim::AnimatorController;

// A quarter second is exact in binary, so exit times are reached on a known frame.
constexpr float kQuarter = 0.25f;

// idle <-> happy on "Happy"; idle <-> running on "Speed"; any state -> cheering on "Cheer";
// cheering -> waving at 0.5 s if "Wave", else -> idle at 1 s.
std::shared_ptr<AnimatorController> FigureController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Cheer");
  c->AddBool("Happy");
  c->AddBool("Wave");
  c->AddFloat("Speed");
  // "idle" comes first and is therefore the starting state. None of the states has a pose, because
  // only the state names are checked.
  for (const char* state : {"idle", "happy", "running", "cheering", "waving"}) {
    c->AddState(state, nullptr);
  }
  c->AddAnyStateTransition("cheering", {AnimatorCondition::If("Cheer")}, 0.0f);
  c->AddTransition("idle", "happy", {AnimatorCondition::If("Happy")}, 0.0f);
  c->AddTransition("happy", "idle", {AnimatorCondition::IfNot("Happy")}, 0.0f);
  c->AddTransition("idle", "running", {AnimatorCondition::Greater("Speed", 2.0f)}, 0.0f);
  c->AddTransition("running", "idle", {AnimatorCondition::Less("Speed", 0.5f)}, 0.0f);
  // The exit time is the earliest moment, not the only one: if "Wave" turns true at 0.75 s, the
  // transition is still taken then, before the 1 s exit to idle.
  c->AddTransition("cheering", "waving", {AnimatorCondition::If("Wave")}, 0.0f, 0.5f);
  c->AddTransition("cheering", "idle", {}, 0.0f, 1.0f);
  return c;
}

// Another figure's controller: it rests until "Cheer", then jumps.
std::shared_ptr<AnimatorController> JumperController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Cheer");
  c->AddState("rest", nullptr);
  c->AddState("jump", nullptr);
  c->AddTransition("rest", "jump", {AnimatorCondition::If("Cheer")}, 0.0f);
  return c;
}

using Action = void (*)(Animator& animator, AnimatorController& controller);

// A quiet frame: nothing is written, so only passing time can cause a transition.
void Nothing(Animator&, AnimatorController&) {}
void Cheer(Animator& a, AnimatorController&) {
  a.SetTrigger("Cheer");
}

// Before a frame, `act`; after it, the animator plays `state`.
struct Step {
  // A plain function pointer, so the lambdas in the table cannot capture; they reach everything
  // through the two arguments.
  Action act;
  const char* state;
};

// One row of the table. The steps build on each other, as all of them run on the same animator.
struct ScanCase {
  const char* what;
  std::vector<Step> steps;
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of its
// raw bytes.
void PrintTo(const ScanCase& c, std::ostream* out) {
  *out << c.what;
}

// Every step is a frame of 0.25 s. A transition found during a frame leaves state time at 0, so
// after "Cheer" four more frames reach 1 s. CrossFade starts the clock before its frame, so that
// frame counts as well and only three more are needed. At speed 2 the steps are 0, 0.5 and 1 s. A
// trigger set while cheering already plays is not used up; it stays pending until another state
// plays. A look takes one transition, so leaving cheering at 1 s shows idle for a frame before the
// trigger fires.
const ScanCase kCases[] = {
    {"TriggerSetAfterQuietFrames", {{Nothing, "idle"}, {Nothing, "idle"}, {Cheer, "cheering"}}},
    {"BoolFlippedBackAndForth",
     {{Nothing, "idle"},
      {[](Animator& a, AnimatorController&) { a.SetBool("Happy", true); }, "happy"},
      {Nothing, "happy"},
      {[](Animator& a, AnimatorController&) { a.SetBool("Happy", false); }, "idle"},
      {Nothing, "idle"},
      {[](Animator& a, AnimatorController&) { a.SetBool("Happy", true); }, "happy"}}},
    {"BoolFlippedAndBackBetweenFrames",
     {{Nothing, "idle"},
      {[](Animator& a, AnimatorController&) {
         // Both writes fall between two looks. The parameter has changed twice but ends at its old
         // value, so the next look must find nothing.
         a.SetBool("Happy", true);
         a.SetBool("Happy", false);
       },
       "idle"},
      {Nothing, "idle"}}},
    {"TriggerSetAndResetBetweenFrames",
     {{Nothing, "idle"},
      {[](Animator& a, AnimatorController&) {
         // The reset takes the trigger back before any frame has seen it, and it must not fire
         // later either.
         a.SetTrigger("Cheer");
         a.ResetTrigger("Cheer");
       },
       "idle"},
      {Nothing, "idle"}}},
    {"FloatCrossesItsThresholds",
     {{[](Animator& a, AnimatorController&) { a.SetFloat("Speed", 1.0f); }, "idle"},
      {[](Animator& a, AnimatorController&) { a.SetFloat("Speed", 2.0f); }, "idle"},
      {[](Animator& a, AnimatorController&) { a.SetFloat("Speed", 2.5f); }, "running"},
      {[](Animator& a, AnimatorController&) { a.SetFloat("Speed", 1.0f); }, "running"},
      {[](Animator& a, AnimatorController&) { a.SetFloat("Speed", 0.4f); }, "idle"}}},
    {"ExitTimeReachedWithNothingWritten",
     {{Nothing, "idle"},
      {Cheer, "cheering"},  // 0 s
      {Nothing, "cheering"},
      {Nothing, "cheering"},  // 0.5 s: waving's time, but no "Wave"
      {Nothing, "cheering"},
      {Nothing, "idle"}}},  // 1 s
    {"TheEarlierOfTwoExitTimesIsNotSkipped",
     {{[](Animator& a, AnimatorController&) { a.SetBool("Wave", true); }, "idle"},
      {Cheer, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "waving"}}},
    {"ConditionMetAfterItsExitTimePassed",
     {{Nothing, "idle"},
      {Cheer, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "cheering"},
      {[](Animator& a, AnimatorController&) { a.SetBool("Wave", true); }, "waving"}}},
    {"FasterPlaybackReachesTheExitTimeSooner",
     {{Nothing, "idle"},
      {Cheer, "cheering"},
      {[](Animator& a, AnimatorController&) { a.speed = 2.0f; }, "cheering"},
      {Nothing, "idle"}}},
    {"StoppedPlaybackNeverReachesTheExitTime",
     {{Nothing, "idle"},
      {Cheer, "cheering"},
      {[](Animator& a, AnimatorController&) { a.speed = 0.0f; }, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "cheering"},
      {[](Animator& a, AnimatorController&) { a.speed = 1.0f; }, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "idle"}}},
    {"StateCrossfadedIntoFromOutside",
     {{Nothing, "idle"},
      {Nothing, "idle"},
      {[](Animator& a, AnimatorController&) { a.CrossFade("cheering", 0.1f); }, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "idle"}}},
    {"TriggerWaitingOnThePlayingStateFiresOncePlayedAway",
     {{Nothing, "idle"},
      {Cheer, "cheering"},
      {Cheer, "cheering"},  // set again, but cheering is already playing
      {Nothing, "cheering"},
      {[](Animator& a, AnimatorController&) { a.Play("idle"); }, "cheering"}}},
    {"TriggerWaitingOnThePlayingStateFiresOnceItExits",
     {{Nothing, "idle"},
      {Cheer, "cheering"},
      {Cheer, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "cheering"},
      {Nothing, "idle"},
      {Nothing, "cheering"}}},
    {"ControllerSwapped",
     {{Nothing, "idle"},
      {[](Animator& a, AnimatorController&) { a.SetController(JumperController()); }, "rest"},
      {Nothing, "rest"},
      {Cheer, "jump"}}},
    {"TransitionAddedToTheSharedController",
     {{Nothing, "idle"},
      {Nothing, "idle"},
      {[](Animator&, AnimatorController& c) { c.AddTransition("idle", "waving", {}, 0.0f); },
       "waving"}}},
    {"TriggerSetWhileDisabled",
     {{Nothing, "idle"},
      {[](Animator& a, AnimatorController&) {
         // Nothing looks at the trigger while the animator is disabled, yet it is kept. The next
         // step enables the animator again, and that same frame must notice the waiting trigger
         // although nothing new is written.
         a.SetEnabled(false);
         a.SetTrigger("Cheer");
       },
       "idle"},
      {[](Animator& a, AnimatorController&) { a.SetEnabled(true); }, "cheering"}}},
};

// Brings the frame loop of the fixture together with one table row per test.
class AnimatorTransitionScanTest : public testing_support::LoopFixture,
                                   public testing::WithParamInterface<ScanCase> {};

TEST_P(AnimatorTransitionScanTest, TakesTheTransitionsOfALookOnEveryFrame) {
  // Built anew for each case, because one of them adds a transition to it. The test keeps its own
  // pointer so that a step can change the controller behind the animator's back.
  std::shared_ptr<AnimatorController> controller = FigureController();
  auto* animator = GameObject::Create("Figure")->AddComponent<Animator>(controller);
  const std::vector<Step>& steps = GetParam().steps;
  for (size_t frame = 0; frame < steps.size(); ++frame) {
    // The action comes before the frame, so its effect is due in the state checked right after.
    steps[frame].act(*animator, *controller);
    StepFrames(1, kQuarter);
    // The first wrong state ends the case, since later steps assume the earlier ones went as
    // listed.
    ASSERT_EQ(animator->currentStateName(), steps[frame].state) << "after frame " << frame;
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, AnimatorTransitionScanTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                           // The text becomes part of the test's name, so it must be unique and
                           // made of letters, digits or underscores.
                           return std::string(info.param.what);
                         });

}  // namespace
