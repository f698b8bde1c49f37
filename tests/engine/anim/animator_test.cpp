/*
 * Tests the Animator by stepping whole frames of the engine loop and reading back state names,
 * state times and the local transforms of a small figure. Controllers supply parameters, states
 * and transitions; a state's pose function turns or moves parts by name, and the animator blends
 * those poses during a fade. A typical test sets a parameter, steps some frames and compares the
 * angles with hand-worked values. The order matters: a parameter takes effect only when a later
 * frame looks at the transitions.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/components/render_pass.h"
#include "engine/render/null_device.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Transform;
using engine::anim::Animator;
using engine::anim::AnimatorCondition;
using engine::anim::AnimatorController;
using engine::anim::Pose;

// At the usual 0.1 s per frame a fade spans two steps after the frame that starts it, so there is
// one frame exactly halfway to check.
constexpr float kFade = 0.2f;

// Degrees a part is turned away from its rest rotation (the identity here).
float Turned(Transform* part) {
  // Only the size of the turn is left; the axis is lost, so 40° about x and 40° about z read the
  // same.
  return glm::degrees(glm::angle(part->localRotation()));
}

// A customer figure's controller, driven by "State": idle stands still, walking swings the
// left arm to 60° (constant, so blends are easy to read) and lifts the body with time,
// sliding tilts the head.
std::shared_ptr<AnimatorController> CustomerController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddInteger("State");
  c->AddFloat("Speed", 1.0f);
  c->AddBool("Happy");
  c->AddTrigger("Cheer");
  // With no pose function the state leaves its parts at rest. The state added first is also the
  // one an animator starts in, as no default is set here.
  c->AddState("idle", nullptr);
  c->AddState("walking", [](Pose& pose, float time, const Animator& a) {
    pose["armL"].Rotate({60, 0, 0});
    // The offset is added to the rest position, and grows by 0.1 per second at Speed 1.
    pose["body"].Move({0, 0.1f * time * a.GetFloat("Speed"), 0});
  });
  c->AddState("sliding", [](Pose& pose, float, const Animator&) {
    pose["head"].Rotate({0, 0, 40});
  });
  // Each value of "State" leads to its own state, with the same fade for every change.
  c->AddIntegerStates("State", {{0, "idle"}, {1, "walking"}, {2, "sliding"}}, kFade);
  return c;
}

// Cheering raises the right arm on a trigger, for a second, then goes back to idle.
std::shared_ptr<AnimatorController> CheeringController() {
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Cheer");
  c->AddState("idle", nullptr);
  c->AddState("cheering", [](Pose& pose, float, const Animator&) {
    pose["armR"].Rotate({90, 0, 0});
  });
  // The zero fade shows the full pose on the very frame the trigger is used.
  c->AddAnyStateTransition("cheering", {AnimatorCondition::If("Cheer")}, 0.0f);
  // With no conditions, the exit time of 1 s alone decides when cheering ends.
  c->AddTransition("cheering", "idle", {}, 0.0f, 1.0f);
  return c;
}

// Builds a fresh figure for each test: a body with a head and two arms below it. Pose functions
// address the parts by these object names.
class AnimatorTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override {
    figure = GameObject::Create("Customer");
    body = GameObject::Create("body", figure->transform())->transform();
    // A rest height other than zero shows whether a pose moves the body from its rest position or
    // overwrites it.
    body->SetLocalPosition({0, 1, 0});
    head = GameObject::Create("head", body)->transform();
    armL = GameObject::Create("armL", body)->transform();
    armR = GameObject::Create("armR", body)->transform();
    animator = figure->AddComponent<Animator>(CustomerController());
  }

  void Frames(int count, float dt = 0.1f) { StepFrames(count, dt); }

  GameObject* figure;
  Transform* body;
  Transform* head;
  Transform* armL;
  Transform* armR;
  Animator* animator;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepWhatIsSet) {
  EXPECT_EQ(animator->GetInteger("State"), 0);
  EXPECT_EQ(animator->GetFloat("Speed"), 1.0f);
  EXPECT_FALSE(animator->GetBool("Happy"));
  // GetBool reads triggers too, which lets the tests see whether one is still pending.
  EXPECT_FALSE(animator->GetBool("Cheer"));
  animator->SetInteger("State", 3);
  animator->SetFloat("Speed", 2.5f);
  animator->SetBool("Happy", true);
  EXPECT_EQ(animator->GetInteger("State"), 3);
  EXPECT_EQ(animator->GetFloat("Speed"), 2.5f);
  EXPECT_TRUE(animator->GetBool("Happy"));
  // A float could not hold this value and would give back 2147483648.
  animator->SetInteger("State", 2147483647);  // every int survives the round trip
  EXPECT_EQ(animator->GetInteger("State"), 2147483647);
}

// Each case makes one wrong call and then checks that the parameters with similar names or types
// still hold their defaults. The last case reads instead of writing, and gets zero.
TEST_F(AnimatorTest, UnknownNamesAndWrongTypesAreLoggedAndChangeNothing) {
  struct Case {
    const char* what;
    std::function<void(Animator&)> act;
    const char* logged;
  };
  const Case cases[] = {
      {"unknown int", [](Animator& a) { a.SetInteger("Mood", 4); }, "no parameter \"Mood\""},
      {"float as int", [](Animator& a) { a.SetInteger("Speed", 4); }, "not an integer"},
      {"int as float", [](Animator& a) { a.SetFloat("State", 4); }, "not a float"},
      {"int as bool", [](Animator& a) { a.SetBool("State", true); }, "not a bool"},
      {"bool as trigger", [](Animator& a) { a.SetTrigger("Happy"); }, "not a trigger"},
      {"read unknown", [](Animator& a) { EXPECT_EQ(a.GetFloat("Mood"), 0.0f); }, "no parameter"},
  };
  for (const Case& c : cases) {
    // A new capture per case keeps a warning from an earlier case from satisfying this one.
    engine::Log::Capture log;
    c.act(*animator);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator]", c.logged)) << c.what;
    EXPECT_EQ(animator->GetInteger("State"), 0) << c.what;
    EXPECT_EQ(animator->GetFloat("Speed"), 1.0f) << c.what;
    EXPECT_FALSE(animator->GetBool("Happy")) << c.what;
  }
}

TEST_F(AnimatorTest, FiguresStartInTheDefaultStateAtRest) {
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "idle");
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_EQ(body->localPosition(), glm::vec3(0, 1, 0));
}

// Follows one fade there and back. The frame that takes the transition ends at state time 0, so
// the next frames stand at 0.1 s and 0.2 s, giving weights of 0, one half and 1.
TEST_F(AnimatorTest, IntegerStateCrossfadesToTheNewPose) {
  Frames(1);
  animator->SetInteger("State", 1);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "walking");
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_NEAR(Turned(armL), 0.0f, 0.01f);  // the fade starts from where the figure stood
  Frames(1);
  EXPECT_NEAR(Turned(armL), 30.0f, 0.01f);  // halfway through the 0.2 s fade
  Frames(1);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_NEAR(Turned(armL), 60.0f, 0.01f);
  EXPECT_NEAR(body->localPosition().y, 1.0f + 0.1f * 0.2f, 1e-4);  // the pose runs on time

  // Back to idle: the arm the idle pose never touches returns to rest with the fade.
  animator->SetInteger("State", 0);
  // Again the first frame only starts the fade and the second brings it halfway, from 60° down to
  // 30°.
  Frames(2);
  EXPECT_NEAR(Turned(armL), 30.0f, 0.01f);
  Frames(1);
  EXPECT_NEAR(Turned(armL), 0.0f, 0.01f);
  EXPECT_EQ(body->localPosition(), glm::vec3(0, 1, 0));
}

TEST_F(AnimatorTest, ATransitionDuringAFadeStartsFromTheBlendedPose) {
  Frames(1);
  animator->SetInteger("State", 1);
  Frames(2);  // arm at 30°
  animator->SetInteger("State", 2);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "sliding");
  // Had the new fade started from the full walking pose, the arm would jump to 60° here.
  EXPECT_NEAR(Turned(armL), 30.0f, 0.01f);
  Frames(1);
  // Halfway through the second fade, the arm has gone from 30° half the way to rest, while the
  // head has gone half the way from rest to 40°.
  EXPECT_NEAR(Turned(armL), 15.0f, 0.01f);
  EXPECT_NEAR(Turned(head), 20.0f, 0.01f);
}

TEST_F(AnimatorTest, SettingTheSameStateAgainDoesNotRestartIt) {
  animator->SetInteger("State", 1);
  Frames(5);
  // The time is taken in the middle of the state, so a restart would show as a drop instead of a
  // 0.1 s gain.
  float time = animator->stateTime();
  animator->SetInteger("State", 1);
  Frames(1);
  EXPECT_NEAR(animator->stateTime(), time + 0.1f, 1e-5);
}

TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsUsedUp) {
  animator->SetController(CheeringController());
  Frames(1);
  animator->SetTrigger("Cheer");
  EXPECT_TRUE(animator->GetBool("Cheer"));
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "cheering");
  EXPECT_FALSE(animator->GetBool("Cheer"));
  EXPECT_NEAR(Turned(armR), 90.0f, 0.01f);
  Frames(9);  // 0.9 s in: the exit time has not come
  EXPECT_EQ(animator->currentStateName(), "cheering");
  // Two frames, not one: adding 0.1 as a float ten times need not land exactly on 1 s, but eleven
  // steps are clearly past it.
  Frames(2);
  EXPECT_EQ(animator->currentStateName(), "idle");
  EXPECT_NEAR(Turned(armR), 0.0f, 0.01f);
  Frames(20);
  EXPECT_EQ(animator->currentStateName(), "idle");  // no trigger left to cheer again
}

TEST_F(AnimatorTest, TriggerStaysSetUntilUsedOrReset) {
  auto c = std::make_shared<AnimatorController>();
  c->AddBool("Ready");
  c->AddTrigger("Go");
  c->AddState("wait", nullptr);
  c->AddState("run", nullptr);
  // Both conditions must hold on the same look. "Go" alone neither fires the transition nor gets
  // used up.
  c->AddAnyStateTransition("run", {AnimatorCondition::If("Ready"), AnimatorCondition::If("Go")},
                           0.0f);
  animator->SetController(c);
  animator->SetTrigger("Go");
  Frames(3);
  EXPECT_EQ(animator->currentStateName(), "wait");
  EXPECT_TRUE(animator->GetBool("Go"));  // waits for the other condition
  animator->ResetTrigger("Go");
  // The reset has to win here: with "Ready" now true, a trigger still pending would start the run.
  animator->SetBool("Ready", true);
  Frames(3);
  EXPECT_EQ(animator->currentStateName(), "wait");
  animator->SetTrigger("Go");
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "run");
}

// Both comparisons are strict, so a speed of exactly 2.0 keeps standing. The value 1.0 appears
// twice with different results because it lies between the two thresholds: it is too slow to start
// running and too fast to stop.
TEST_F(AnimatorTest, FloatConditionsCompareWithTheirThreshold) {
  auto c = std::make_shared<AnimatorController>();
  c->AddFloat("Speed");
  c->AddState("stand", nullptr);
  c->AddState("run", nullptr);
  c->AddTransition("stand", "run", {AnimatorCondition::Greater("Speed", 2.0f)}, 0.0f);
  c->AddTransition("run", "stand", {AnimatorCondition::Less("Speed", 0.5f)}, 0.0f);
  animator->SetController(c);
  for (auto [speed, state] :
       {std::pair{1.0f, "stand"}, std::pair{2.0f, "stand"}, std::pair{2.1f, "run"},
        std::pair{1.0f, "run"}, std::pair{0.4f, "stand"}}) {
    animator->SetFloat("Speed", speed);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), state) << speed;
  }
}

TEST_F(AnimatorTest, StateTimeFollowsScaledTimeAndTheAnimatorsSpeed) {
  animator->SetInteger("State", 1);
  Frames(1);
  engine::Time::timeScale = 2.0f;
  Frames(5);
  // Five frames of 0.1 s at double time scale add 1 s to the 0 s left by the frame that took the
  // transition.
  EXPECT_NEAR(animator->stateTime(), 1.0f, 1e-4);
  animator->speed = 0.5f;
  Frames(5);
  // The two factors multiply: 5 × 0.1 × 2 × 0.5 adds 0.5 s.
  EXPECT_NEAR(animator->stateTime(), 1.5f, 1e-4);
  engine::Time::timeScale = 0.0f;
  Frames(5);
  EXPECT_NEAR(animator->stateTime(), 1.5f, 1e-4);
}

TEST_F(AnimatorTest, PlayAndCrossFadeGoToANamedState) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("idle", nullptr);
  c->AddState("sliding", [](Pose& pose, float, const Animator&) {
    pose["head"].Rotate({0, 0, 40});
  });
  c->AddState("waving", [](Pose& pose, float, const Animator&) {
    pose["armR"].Rotate({0, 0, 80});
  });
  animator->SetController(c);
  // Play needs no transition between the states and no fade, so one frame shows the full 40°.
  animator->Play("sliding");
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "sliding");
  EXPECT_NEAR(Turned(head), 40.0f, 0.01f);
  animator->CrossFade("waving", 0.4f);
  // This fade begins with the call and not inside a frame, so both frames count: 0.2 s of 0.4 s is
  // halfway. A transition found during a frame would be only a quarter of the way.
  Frames(2);
  EXPECT_EQ(animator->currentStateName(), "waving");
  EXPECT_NEAR(Turned(head), 20.0f, 0.01f);
  EXPECT_NEAR(Turned(armR), 40.0f, 0.01f);
  engine::Log::Capture log;
  animator->Play("flying");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator]", "no state \"flying\""));
  EXPECT_EQ(animator->currentStateName(), "waving");
}

TEST_F(AnimatorTest, HiddenFigureKeepsItsStateAndParameters) {
  animator->SetInteger("State", 1);
  Frames(3);
  figure->SetActive(false);
  // The parameter is stored while the figure is hidden, but no transition acts on it until the
  // figure is active again and a frame runs.
  animator->SetInteger("State", 2);
  Frames(3);
  EXPECT_EQ(animator->currentStateName(), "walking");  // not animated while hidden
  figure->SetActive(true);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "sliding");
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesThePartsAlone) {
  animator->SetEnabled(false);
  animator->SetInteger("State", 1);
  Frames(5);
  EXPECT_NEAR(Turned(armL), 0.0f, 0.01f);
}

TEST_F(AnimatorTest, CopiesShareTheControllerAndMoveTheirOwnParts) {
  animator->SetInteger("State", 1);
  Frames(3);
  // The copy is made while the original's arm is held at 60°. It takes over the parameter values
  // but not the playing state.
  GameObject* copy = engine::Instantiate(*figure);
  auto* copied = copy->GetComponent<Animator>();
  EXPECT_EQ(copied->controller(), animator->controller());
  EXPECT_EQ(copied->GetInteger("State"), 1);
  // This is set before the copy's first frame, so the copy goes from idle straight to sliding and
  // never walks.
  copied->SetInteger("State", 2);
  Frames(3);
  Transform* copyHead = copy->transform()->Find("body/head");
  Transform* copyArm = copy->transform()->Find("body/armL");
  EXPECT_EQ(copied->currentStateName(), "sliding");
  EXPECT_NEAR(Turned(copyHead), 40.0f, 0.01f);
  // A zero here also shows that the copy's rest pose is not the swung arm it was copied with.
  EXPECT_NEAR(Turned(copyArm), 0.0f, 0.01f);  // it started in idle, then faded to sliding
  EXPECT_EQ(animator->currentStateName(), "walking");
  EXPECT_NEAR(Turned(head), 0.0f, 0.01f);
  EXPECT_NEAR(Turned(armL), 60.0f, 0.01f);
}

TEST_F(AnimatorTest, AMissingPartIsReportedOnceAndTheOthersStillMove) {
  auto c = std::make_shared<AnimatorController>();
  // The missing part comes first, so the right arm moves only if the pose function carries on
  // after it.
  c->AddState("wave", [](Pose& pose, float, const Animator&) {
    pose["tail"].Rotate({0, 30, 0});
    pose["armR"].Rotate({45, 0, 0});
  });
  engine::Log::Capture log;
  animator->SetController(c);
  // The pose is evaluated on several frames, which would give several reports if they were not
  // limited to one.
  Frames(5);
  int reports = 0;
  for (const auto& entry : log.entries()) {
    reports += entry.message.find("\"tail\"") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(reports, 1);
  EXPECT_NEAR(Turned(armR), 45.0f, 0.01f);
}

TEST_F(AnimatorTest, ControllerMistakesAreReported) {
  engine::Log::Capture log;
  AnimatorController c;
  c.AddInteger("State");
  c.AddInteger("State");
  c.AddState("idle", nullptr);
  c.AddTransition("idle", "gone", {}, 0.1f);
  c.AddAnyStateTransition("idle", {AnimatorCondition::Equals("Stat", 1)}, 0.1f);
  c.SetDefaultState("nowhere");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator]", "declared twice"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator]", "missing state"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator]", "\"Stat\" never holds"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Animator]", "\"nowhere\""));
  // The second declaration is dropped, not added beside the first.
  EXPECT_EQ(c.parameters().size(), 1u);
  // The transition to a missing state is refused. The one naming "Stat" stays, since a parameter
  // may still be declared after the transitions that use it.
  EXPECT_EQ(c.transitions().size(), 1u);
}

// A transition keeps to the parameters by name: one declared after it still moves it, and
// triggers it names are used up by their own slot.
TEST_F(AnimatorTest, ConditionsFindParametersDeclaredAfterThem) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("idle", nullptr);
  c->AddState("walking", nullptr);
  c->AddState("cheering", nullptr);
  c->AddAnyStateTransition("walking", {AnimatorCondition::Equals("Late", 1)}, 0.0f);
  c->AddTransition("walking", "cheering", {AnimatorCondition::If("Go")}, 0.0f);
  // Declared in the opposite order to their use above, so matching conditions to parameters by
  // position would mix them up.
  c->AddTrigger("Go");
  c->AddInteger("Late");
  animator->SetController(c);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "idle");
  animator->SetInteger("Late", 1);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "walking");
  // With "Late" back at 0, the any-state transition cannot hold and only "Go" can move the figure
  // on this frame.
  animator->SetInteger("Late", 0);
  animator->SetTrigger("Go");
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "cheering");
  EXPECT_EQ(animator->GetBool("Go"), false) << "the trigger was used up";
}

// A controller that gains a parameter after an animator took it: the animator reads it at its
// default, keeps what is set and is moved by it.
TEST_F(AnimatorTest, AParameterDeclaredAfterTheAnimatorTookTheControllerWorks) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("idle", nullptr);
  c->AddState("waving", nullptr);
  animator->SetController(c);
  Frames(1);
  c->AddFloat("Wave", 0.5f);
  c->AddTransition("idle", "waving", {AnimatorCondition::Greater("Wave", 1.0f)}, 0.0f);
  // Read before another frame has run, so the new parameter must be there at once and not only
  // after an update.
  EXPECT_EQ(animator->GetFloat("Wave"), 0.5f);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "idle");
  animator->SetFloat("Wave", 2.0f);
  EXPECT_EQ(animator->GetFloat("Wave"), 2.0f);
  Frames(1);
  EXPECT_EQ(animator->currentStateName(), "waving");
}

TEST_F(AnimatorTest, UndrawnFramesOfAHeadlessRunRunTheStatesButWriteNoPose) {
  auto& pass = engine::render::RenderPass::Current();
  pass.skipPictureWorkWhenUndrawn = true;  // and no device: nothing will be drawn
  Frames(1);
  animator->SetInteger("State", 1);
  // Enough frames to start and finish the fade, so the state machine is done while the parts have
  // not moved.
  Frames(3);
  EXPECT_EQ(animator->currentStateName(), "walking");
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_NEAR(Turned(armL), 0.0f, 0.01f);
  EXPECT_EQ(body->localPosition(), glm::vec3(0, 1, 0));

  // A frame that will be drawn (a screenshot asks for it) gets the pose of its moment.
  engine::render::NullDevice device({64, 64});
  // With a device set but drawEveryFrame off, it is the screenshot request that makes the next
  // frame a drawn one.
  pass.SetDevice(&device);
  pass.drawEveryFrame = false;
  pass.RequestScreenshot(dataDir.path() / "frame.png");
  Frames(1);
  EXPECT_NEAR(Turned(armL), 60.0f, 0.01f);
  // State time kept running through the undrawn frames: 0, 0.1, 0.2 and now 0.3 s, which lifts the
  // body to 1.03.
  EXPECT_NEAR(body->localPosition().y, 1.0f + 0.1f * 0.3f, 1e-4);
  // The device lives on this test's stack, so the shared pass must let go of it before the test
  // returns.
  pass.SetDevice(nullptr);
}

}  // namespace
