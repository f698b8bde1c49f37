/*
 * Builds the booster part of the test scene by hand, on top of what AdsFixture provides.
 * BeforeStart lets the base set up first, sets the player level and then adds the ten-minute
 * button, the round-booster offer and the drone. Each of these three groups is assembled under an
 * inactive root that is switched on last, once its references are filled in. The pointers kept in
 * the fixture are what the tests use to drive and inspect the objects. TearDown resets the static
 * values that boosters change.
 */
#include "park/boosters/boosters_fixture.h"

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "park/boosters/shining_stars.h"
#include "park/sim/customer_spawner.h"

using namespace General::RoundBooster;

namespace {

// Without a parent the object becomes a root of the scene. The RectTransform is added first, as UI
// components and anchored positions depend on it.
engine::GameObject* UiObject(const char* name, engine::GameObject* parent = nullptr) {
  engine::GameObject* object =
      engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
  object->AddComponent<engine::ui::RectTransform>();
  return object;
}

template <class T>
T* UiComponent(const char* name, engine::GameObject* parent) {
  return UiObject(name, parent)->AddComponent<T>();
}

// The badge starts hidden with its text as a child, so showing or hiding TimerIndicator takes the
// text along. The caller's root must still be inactive at this point.
template <class T>
T* Booster(const char* name, engine::GameObject* parent, float duration) {
  engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
  T* booster = object->AddComponent<T>();
  booster->Duration = duration;
  booster->TimerIndicator = UiObject("TimerIndicator", object);
  booster->TimerIndicator->SetActive(false);
  booster->TimerText = UiComponent<engine::ui::Text>("TimerText", booster->TimerIndicator.get());
  return booster;
}

}  // namespace

std::shared_ptr<const engine::anim::AnimatorController> TriggerController(
    std::initializer_list<const char*> triggers) {
  auto controller = std::make_shared<engine::anim::AnimatorController>();
  for (const char* trigger : triggers) {
    controller->AddTrigger(trigger);
  }
  // The state leaves the pose alone. No transitions are added either, so a fired trigger stays set
  // and tests can read it back through TriggerSet.
  controller->AddState("still", [](engine::anim::Pose&, float, const engine::anim::Animator&) {});
  return controller;
}

void BoostersFixture::BeforeStart() {
  AdsFixture::BeforeStart();
  // Set before the boosters are added, so that their first frame already sees this level.
  GameManager::currentPlayLv = startLevel;
  AddBoostButtons();
  AddRoundBoosters();
  AddDrone();
}

void BoostersFixture::TearDown() {
  AdsFixture::TearDown();
  // The time scale and the cash multiplier are static and outlive the scene; left at 2, they would
  // change the next test's timings and sums.
  engine::Time::timeScale = 1.0f;
  BoostButtons::SetCashMultiplier(1);
}

void BoostersFixture::AddBoostButtons() {
  engine::GameObject* root = UiObject("BoostButtons");
  // Inactive until the button, badge and text are assigned, so the component does not start with
  // null references.
  root->SetActive(false);
  boostButtons = root->AddComponent<BoostButtons>();
  boostButtons->doubleProfit10MinsBtn =
      UiComponent<engine::ui::Button>("doubleProfit10MinsBtn", root);
  boostButtons->doubleTimer = UiObject("doubleTimer", root);
  boostButtons->doubleTimer->SetActive(false);
  boostButtons->double10MinTxt =
      UiComponent<engine::ui::Text>("double10MinTxt", boostButtons->doubleTimer.get());
  root->SetActive(true);
}

void BoostersFixture::AddRoundBoosters() {
  engine::GameObject* root = UiObject("RoundBooster");
  root->SetActive(false);
  speed = Booster<SpeedBooster>("SpeedBooster", root, 30.0f);
  profit = Booster<ProfitBooster>("ProfitBooster", root, 30.0f);
  bus = Booster<CustomersBusBooster>("CustomersBusBooster", root, 20.0f);
  manager = root->AddComponent<RoundBoosterManager>();
  roundTimer = root->AddComponent<RoundBoosterTimer>();
  auto* stars = root->AddComponent<ShiningStars>();
  engine::GameObject* parent = UiObject("parent", root);
  // The offer panel starts hidden, and the pulse, ring and icons below it are hidden with it.
  parent->SetActive(false);
  slideAnimator =
      parent->AddComponent<engine::anim::Animator>(TriggerController({"SlideIn", "SlideOut"}));
  pulse =
      UiObject("pulse", parent)
          ->AddComponent<engine::anim::Animator>(TriggerController({"StartBounce", "StopBounce"}));
  ring = UiComponent<engine::ui::Image>("videoWaitingProgressbar", parent);
  stars->parent = parent;
  // The template hangs under the root and not under the offer panel, so counting "star" children
  // of the panel finds copies and not the template itself.
  stars->starTemplate = UiObject("star", root);
  stars->starTemplate->SetActive(false);
  stars->rangeX = stars->rangeY = 50.0f;
  // The order fixes the indices: 0 is speed, 1 profit and 2 bus. The rotation and stacking tests
  // rely on it.
  manager->boosters = {speed, profit, bus};
  manager->parent = parent;
  manager->pulseAnimator = pulse;
  manager->videoWaitingProgressbar = ring;
  manager->iconImage1 = UiComponent<engine::ui::Image>("iconImage1", parent);
  manager->iconImage2 = UiComponent<engine::ui::Image>("iconImage2", parent);
  manager->shiningStars = stars;
  root->SetActive(true);
}

void BoostersFixture::AddDrone() {
  // The spawner only lends the drone its slides table here.
  engine::GameObject* spawnerObject = engine::GameObject::Create("CustomerSpawner");
  auto* spawner = spawnerObject->AddComponent<CustomerSpawner>();
  spawner->SetEnabled(false);
  spawner->locationSettings = game->GetCurrentLocationSettings();
  engine::GameObject* root = UiObject("Drone");
  root->SetActive(false);
  drone = root->AddComponent<Drone>();
  drone->period = 20.0f;
  drone->droneBtn = UiComponent<engine::ui::Button>("droneBtn", root);
  // Not interactable stands for a drone waiting at home; the drone tests read this flag to tell
  // take-off and landing.
  drone->droneBtn->SetInteractable(false);
  drone->droneTransform = drone->droneBtn->transform();
  // Index 0 is home and keeps its initial position, while 1 and 2 are moved apart below.
  // Reordering the names would move the wrong point.
  for (const char* name : {"home", "left", "right"}) {
    drone->waypoints.emplace_back(UiObject(name, root)->transform());
  }
  drone->waypoints[1]->SetLocalPosition({-200.0f, 300.0f, 0.0f});
  drone->waypoints[2]->SetLocalPosition({200.0f, 300.0f, 0.0f});
  drone->droneRewardPanel = UiObject("droneRewardPanel", root);
  drone->droneRewardPanel->SetActive(false);
  drone->closeRewardBtn = UiComponent<engine::ui::Button>("closeRewardBtn", root);
  drone->rewardTxt = UiComponent<engine::ui::Text>("rewardTxt", root);
  drone->droneReward10xPanel = UiObject("droneReward10xPanel", root);
  drone->droneReward10xPanel->SetActive(false);
  drone->close10xRewardBtn = UiComponent<engine::ui::Button>("close10xRewardBtn", root);
  drone->get10xRewardBtn = UiComponent<engine::ui::Button>("get10xRewardBtn", root);
  drone->rewardOriginalTxt = UiComponent<engine::ui::Text>("rewardOriginalTxt", root);
  drone->reward10xTxt = UiComponent<engine::ui::Text>("reward10xTxt", root);
  root->SetActive(true);
}
