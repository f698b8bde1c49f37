// The park's answers to the player's touch: the tap boost, the tap markers, the castle tap
// and the coin burst.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_transform.h"
#include "park/game_manager/park_scene_fixture.h"
#include "park/sim/coin_splash_effect.h"
#include "park/sim/scene_tap_listerner.h"
#include "park/sim/screen_tap/screen_tap.h"
#include "park/sim/speed_booster_query.h"
#include "park/sim/speed_controller.h"
#include "platform/haptics/haptics.h"

namespace {

// Objects are built switched off with Make, wired by the test, then turned on together by
// Activate. Count then reads what the recorder has heard.
class TapFeedbackTest : public ParkSceneFixture {
 protected:
  // The time scale and the booster source are static, so they outlive the fixture. Without this
  // reset a boosted scale or a booster answer would carry over into the next test.
  void TearDown() override {
    ParkSceneFixture::TearDown();
    engine::Time::timeScale = 1.0f;
    SpeedBoosterQuery::SetSource({});
  }
  template <class T>
  T* Make(const char* name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    // The object stays inactive while the test fills in its component's fields, so a component is
    // not switched on before references such as boostBtn are in place.
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    pending.push_back(object);
    return component;
  }
  // Objects come alive in the order Make created them. The list is cleared so that a second call
  // leaves them alone, and one frame runs before the test goes on.
  void Activate() {
    for (engine::GameObject* object : pending) {
      object->SetActive(true);
    }
    pending.clear();
    StepFrames(1);
  }
  // Counts from the last heard.clear(), so a test that checks twice sees a running total.
  size_t Count(EventKind kind) const {
    return static_cast<size_t>(std::count(recorder->heard.begin(), recorder->heard.end(), kind));
  }
  engine::input::Input& input() { return loop.Service<engine::input::Input>(); }

  std::vector<engine::GameObject*> pending;
};

// The two scales are the expected Time::timeScale during the boost and after it has run out.
struct BoostCase {
  int32_t slidingPeriodLevel;
  bool speedBooster;
  float boostedScale;
  float afterScale;
};

class TapBoostTest : public TapFeedbackTest, public ::testing::WithParamInterface<BoostCase> {
 protected:
  void SetUp() override {
    TapFeedbackTest::SetUp();
    button = Make<engine::ui::Button>("BoostButton");
    controller = Make<SpeedController>("SpeedController");
    controller->boostBtn = button;
    tapClip = std::make_shared<engine::audio::AudioClip>();
    // The clip needs samples for isPlaying() to be still true right after the tap.
    tapClip->samples.assign(48000, 0.25f);
    controller->tapToSpeedUpSfx = tapClip;
    Activate();
    // Level and booster are set after activation, so the expected scales hold only if the
    // controller reads them later than its own start-up.
    location().slidingPeriodLevel = GetParam().slidingPeriodLevel;
    bool booster = GetParam().speedBooster;
    SpeedBoosterQuery::SetSource([booster] { return booster; });
    recorder->heard.clear();
  }

  engine::ui::Button* button = nullptr;
  SpeedController* controller = nullptr;
  std::shared_ptr<engine::audio::AudioClip> tapClip;
};

TEST_P(TapBoostTest, TapSpeedsTheParkUpForThreeGameSeconds) {
  const BoostCase& c = GetParam();
  button->onClick.Invoke();
  EXPECT_TRUE(controller->boosted);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, c.boostedScale);
  EXPECT_EQ(Count(EventKind::START_BOOST), 1u);
  EXPECT_TRUE(sfxSource->isPlaying());
  ASSERT_EQ(platform::Haptics::played().size(), 1u);
  EXPECT_EQ(platform::Haptics::played()[0].pattern, platform::HapticPattern::MediumImpact);

  // The boost timer runs in game time, so the real wait is the boost length divided by the scale.
  // Three seconds at 1.75 last about 1.71 real seconds; the checks fall at about 1.61 and 1.81,
  // one on each side of the end.
  double realSeconds = SpeedController::kBoostSeconds / c.boostedScale;
  StepSeconds(realSeconds - 0.1);
  EXPECT_TRUE(controller->boosted);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, c.boostedScale);
  EXPECT_EQ(Count(EventKind::STOP_BOOST), 0u);
  StepSeconds(0.2);
  EXPECT_FALSE(controller->boosted);
  EXPECT_EQ(controller->boostTimer, 0.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, c.afterScale);
  EXPECT_EQ(Count(EventKind::STOP_BOOST), 1u);
}

TEST_P(TapBoostTest, TapDuringABoostStartsItOver) {
  button->onClick.Invoke();
  StepSeconds(1.0);
  // One real second takes 1.4 or 1.75 from the timer, leaving 1.6 or 1.25. At scale 3.5 the boost
  // is already over after about 0.86 seconds, so there the second tap starts from zero; both paths
  // must give a full timer.
  EXPECT_LT(controller->boostTimer, 2.0f);
  button->onClick.Invoke();
  EXPECT_EQ(controller->boostTimer, SpeedController::kBoostSeconds);
  EXPECT_EQ(Count(EventKind::START_BOOST), 2u);
}

TEST_P(TapBoostTest, DisabledControllerLetsGoOfItsButton) {
  controller->SetEnabled(false);
  // The listener count shows that the controller unsubscribed, and the tap below shows that no
  // other route starts a boost.
  EXPECT_EQ(button->onClick.ListenerCount(), 0u);
  button->onClick.Invoke();
  EXPECT_FALSE(controller->boosted);
}

// The boosted scale falls from 1.75 to 1.4 at level 20. The booster doubles both phases: 1.75 × 2
// = 3.5 during the boost and 1 × 2 = 2 after it, so the end of a boost must not simply set the
// scale to 1.
INSTANTIATE_TEST_SUITE_P(Scales, TapBoostTest,
                         ::testing::Values(BoostCase{19, false, 1.75f, 1.0f},
                                           BoostCase{20, false, 1.4f, 1.0f},
                                           BoostCase{19, true, 3.5f, 2.0f}));

// The second number is the expected size of the marker pool once all the taps have landed.
struct MarkerCase {
  int taps;
  size_t markers;
};

class ScreenTapTest : public TapFeedbackTest, public ::testing::WithParamInterface<MarkerCase> {
 protected:
  void SetUp() override {
    TapFeedbackTest::SetUp();
    auto* canvasRect = engine::ui::RectTransform::Create("HUD");
    canvasRect->gameObject()->AddComponent<engine::ui::Canvas>();
    controller = std::make_shared<engine::anim::AnimatorController>();
    controller->AddTrigger("Start");
    // The one state leaves the pose alone and no transition is added, so nothing uses up the
    // "Start" trigger and the test can still read it.
    controller->AddState("idle", [](engine::anim::Pose&, float, const engine::anim::Animator&) {});
    auto* templateRect = engine::ui::RectTransform::Create("TapMarker", canvasRect);
    // The template itself stays hidden; the markers that the test looks at are the ones in the
    // objects list of ScreenTap.
    templateRect->gameObject()->SetActive(false);
    auto* marker = templateRect->gameObject()->AddComponent<Features::ScreenTap::ScreenTapObject>();
    marker->animator = templateRect->gameObject()->AddComponent<engine::anim::Animator>(controller);
    taps = Make<Features::ScreenTap::ScreenTap>("ScreenTap");
    taps->tapObj = marker;
    taps->canvasTransform = canvasRect;
    Activate();
  }

  std::shared_ptr<engine::anim::AnimatorController> controller;
  Features::ScreenTap::ScreenTap* taps = nullptr;
};

TEST_P(ScreenTapTest, EveryTouchShowsAMarkerForFourTenthsOfASecond) {
  // Ten hidden markers stand ready before the first touch, each with the template's name
  // unchanged.
  ASSERT_EQ(taps->objects.size(), 10u);
  for (const auto& marker : taps->objects) {
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    EXPECT_EQ(marker->gameObject()->name, "TapMarker");
  }
  // One new finger a frame: all of them inside 0.4 seconds.
  for (int i = 0; i < GetParam().taps; ++i) {
    // Each touch gets its own pointer id and an x 10 further right, so marker i can be matched to
    // touch i by its position.
    input().InjectPointerDown({100.0f + 10.0f * static_cast<float>(i), 200.0f}, i + 1);
  }
  StepFrames(GetParam().taps);
  ASSERT_EQ(taps->objects.size(), GetParam().markers);
  for (int i = 0; i < GetParam().taps; ++i) {
    Features::ScreenTap::ScreenTapObject* marker = taps->objects[i].get();
    EXPECT_TRUE(marker->gameObject()->activeSelf()) << "marker " << i;
    EXPECT_EQ(glm::vec2(marker->transform()->position()),
              glm::vec2(100.0f + 10.0f * static_cast<float>(i), 200.0f));
    EXPECT_TRUE(marker->animator->GetBool("Start"));
  }
  // Longer than the 0.4 seconds of the newest marker, so even the last one shown must be hidden
  // again.
  StepSeconds(0.45);
  for (const auto& marker : taps->objects) {
    EXPECT_FALSE(marker->gameObject()->activeSelf());
  }
}

// Ten touches just fill the prepared markers; the eleventh finds them all in use and makes the
// list grow to 11.
INSTANTIATE_TEST_SUITE_P(Touches, ScreenTapTest,
                         ::testing::Values(MarkerCase{10, 10}, MarkerCase{11, 11}));

TEST_F(TapFeedbackTest, TapOnTheCastleOpensTheCastleMenu) {
  engine::GameObject* castle = engine::GameObject::Create("Castle");
  castle->transform()->SetPosition({0.0f, 0.0f, 20.0f});
  castle->AddComponent<engine::input::BoxCollider>()->size = {6.0f, 6.0f, 6.0f};
  castle->AddComponent<SceneTapListerner>();
  engine::render::Camera view;
  view.viewportSize = {1080.0f, 1920.0f};
  // Pointer points have y up from the bottom; the camera's screen has y down.
  engine::ui::EventSystem::Current().SetSceneRay([view](glm::vec2 point) {
    // The flip turns a pointer y of 20 into 1900 on the camera's screen, while the centre, 960,
    // stays 960. The camera is captured by value, so the stored function does not depend on this
    // test's local variable.
    return std::optional(view.ScreenPointToRay({point.x, view.viewportSize.y - point.y}));
  });
  recorder->heard.clear();
  input().InjectClick({540.0f, 960.0f});
  StepFrames(3);
  EXPECT_EQ(Count(EventKind::OPEN_CASTLE_MENU), 1u);
  input().InjectClick({20.0f, 20.0f});  // open sky
  StepFrames(3);
  // Still 1, because the count includes the first click: the second one has added nothing.
  EXPECT_EQ(Count(EventKind::OPEN_CASTLE_MENU), 1u);
}

struct SplashCase {
  bool enabled;
  bool plays;
};

class CoinSplashTest : public TapFeedbackTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(CoinSplashTest, CoinGrantPlaysTheBurstWhileEnabled) {
  auto* particles = Make<engine::particles::ParticleSystem>("CoinBurst");
  // With play-on-awake off, activation cannot start the particles, so isPlaying() can be put down
  // to the event.
  particles->main.playOnAwake = false;
  particles->main.looping = false;
  auto* effect = particles->gameObject()->AddComponent<CoinSplashEffect>();
  effect->particles = particles;
  Activate();
  // Switched off only after activation, so the false row covers an effect that was already live
  // when it was disabled.
  effect->SetEnabled(GetParam().enabled);
  EventManager::TriggerEvent(EventKind::SHOW_COIN_SPLASH);
  EXPECT_EQ(particles->isPlaying(), GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(States, CoinSplashTest,
                         ::testing::Values(SplashCase{true, true}, SplashCase{false, false}));

}  // namespace
