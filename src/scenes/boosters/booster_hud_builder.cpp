/*
 * Adds the booster components to nodes of a ready-made HUD and fills their fields by path lookup.
 * The three parts are independent: each looks for its own root and adds nothing when that is
 * missing. For the round boosters the order matters, since the boosters must exist before the
 * manager and the sprite painter can list them, and the offer is bound last to the manager. Paths
 * are spelled out from the HUD's root, so renaming a node means changing them here too.
 */
#include "scenes/boosters/booster_hud_builder.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "park/boosters/boost_buttons.h"
#include "park/boosters/config_handler.h"
#include "park/boosters/customers_bus_booster.h"
#include "park/boosters/drone.h"
#include "park/boosters/profit_booster.h"
#include "park/boosters/round_booster_manager.h"
#include "park/boosters/round_booster_timer.h"
#include "park/boosters/speed_booster.h"
#include "scenes/boosters/booster_sprites.h"
#include "scenes/boosters/offer_animations.h"
#include "scenes/boosters/pixel_layer.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::ui::Button;
using engine::ui::IconShape;
using engine::ui::Image;
using engine::ui::TemplateView;
using engine::ui::Text;
using namespace General::RoundBooster;

// The bus brings its customers at once; its badge only says a bus is in the park.
constexpr float kBusBoosterSeconds = 20.0f;
constexpr float kDronePeriodSeconds = 90.0f;
constexpr float kStarRangeX = 110.0f;
constexpr float kStarRangeY = 110.0f;

void BindBoostButtons(const TemplateView& v, const GameContent& content) {
  GameObject* root = v.FindObject("BoostButtons");
  if (root == nullptr) {
    return;
  }
  auto* buttons = root->AddComponent<BoostButtons>();
  // The paths below are built on this one, as the timer and its text are nested in the button's
  // node. Only the root is checked, so a missing child leaves its field empty.
  const std::string button = "BoostButtons/doubleProfit10MinsBtn";
  buttons->doubleProfit10MinsBtn = v.Find<Button>(button);
  buttons->doubleTimer = v.FindObject(button + "/doubleTimer");
  buttons->double10MinTxt = v.Find<Text>(button + "/doubleTimer/double10MinTxt");
  buttons->buttonClickSfx = content.sounds.Get("click");
}

template <class T>
T* AddBooster(const TemplateView& v, const std::string& name, float duration) {
  // The component goes on the badge's own node, with the countdown nested below it: "SpeedBooster"
  // gives "RoundBooster/Badges/SpeedBooster/TimerIndicator/TimerText". A missing badge yields
  // null, which the caller has to skip.
  const std::string path = "RoundBooster/Badges/" + name;
  GameObject* object = v.FindObject(path);
  if (object == nullptr) {
    return nullptr;
  }
  T* booster = object->AddComponent<T>();
  booster->Duration = duration;
  booster->TimerIndicator = v.FindObject(path + "/TimerIndicator");
  booster->TimerText = v.Find<Text>(path + "/TimerIndicator/TimerText");
  return booster;
}

void BindOffer(const TemplateView& v, RoundBoosterManager& manager) {
  const std::string slide = "RoundBooster/parent/Slide";
  GameObject* parent = v.FindObject("RoundBooster/parent");
  GameObject* slideObject = v.FindObject(slide);
  if (parent == nullptr || slideObject == nullptr) {
    return;
  }
  // Two animators on nested nodes keep the motions apart. The one on `parent` moves its "Slide"
  // node, and the one on Slide scales its "Pulse" node, so sliding and bouncing can run together
  // without overwriting each other. The controllers find these nodes by name.
  parent->AddComponent<engine::anim::Animator>(OfferSlideController());
  manager.parent = parent;
  manager.pulseAnimator =
      slideObject->AddComponent<engine::anim::Animator>(OfferBounceController());
  const std::string button = slide + "/Pulse/offerBtn";
  manager.videoWaitingProgressbar = v.Find<Image>(button + "/videoWaitingProgressbar");
  manager.iconImage1 = v.Find<Image>(button + "/iconImage1");
  manager.iconImage2 = v.Find<Image>(slide + "/Pulse/Tag/iconImage2");
  if (auto* offer = v.Find<Button>(button)) {
    // The handler keeps a Ref and not the `manager` reference, so a click after the manager is
    // gone does nothing.
    offer->onClick.AddListener([ref = engine::Ref<RoundBoosterManager>(&manager)] {
      if (ref) {
        ref->OnClick_WatchVideo();
      }
    });
  }
  // The star component sits on the manager's object, but its stars are given the sliding node as
  // parent.
  auto* stars = manager.gameObject()->AddComponent<ShiningStars>();
  stars->parent = slideObject;
  stars->starTemplate = v.FindObject(slide + "/starTemplate");
  stars->rangeX = kStarRangeX;
  stars->rangeY = kStarRangeY;
  manager.shiningStars = stars;
}

void BindRoundBoosters(const TemplateView& v) {
  GameObject* root = v.FindObject("RoundBooster");
  if (root == nullptr) {
    return;
  }
  // Each result may be null when its badge is missing from the HUD; the loop below sorts that out.
  auto* speed = AddBooster<SpeedBooster>(v, "SpeedBooster", 30.0f);
  auto* profit = AddBooster<ProfitBooster>(v, "ProfitBooster", 30.0f);
  auto* bus = AddBooster<CustomersBusBooster>(v, "CustomersBusBooster", kBusBoosterSeconds);
  auto* manager = root->AddComponent<RoundBoosterManager>();
  root->AddComponent<RoundBoosterTimer>();
  root->AddComponent<Config::ConfigHandler>();
  auto* sprites = root->AddComponent<BoosterSprites>();
  // The first pair spells out its type so that the three different booster pointers convert to
  // BoosterBase. Both lists are filled in the same step and keep the order speed, profit, bus. A
  // missing booster leaves no gap: without profit, the bus stands at index 1 in both.
  for (auto [booster, icon] : {std::pair<BoosterBase*, IconShape>{speed, IconShape::ArrowRight},
                               {profit, IconShape::Coin},
                               {bus, IconShape::Plus}}) {
    if (booster != nullptr) {
      manager->boosters.emplace_back(booster);
      sprites->boosters.push_back({booster, icon});
    }
  }
  BindOffer(v, *manager);
}

void BindDronePanels(const TemplateView& v, Drone& drone) {
  // The reward panels lie under "DroneReward", outside the "Drone" node that carries the
  // component, so they are bound apart from the flight layer.
  const std::string tenFold = "DroneReward/droneReward10xPanel";
  const std::string plain = "DroneReward/droneRewardPanel";
  drone.droneReward10xPanel = v.FindObject(tenFold);
  drone.get10xRewardBtn = v.Find<Button>(tenFold + "/Dialog/get10xRewardBtn");
  drone.close10xRewardBtn = v.Find<Button>(tenFold + "/Dialog/close10xRewardBtn");
  drone.reward10xTxt = v.Find<Text>(tenFold + "/Dialog/Reward/reward10xTxt");
  // The undoubled amount stands on the ten-fold panel's close button, so this path runs through
  // that button and not through "Reward".
  drone.rewardOriginalTxt =
      v.Find<Text>(tenFold + "/Dialog/close10xRewardBtn/Price/rewardOriginalTxt");
  drone.droneRewardPanel = v.FindObject(plain);
  drone.closeRewardBtn = v.Find<Button>(plain + "/Dialog/closeRewardBtn");
  drone.rewardTxt = v.Find<Text>(plain + "/Dialog/Reward/rewardTxt");
}

void BindDrone(const TemplateView& v, const GameContent& content) {
  GameObject* root = v.FindObject("Drone");
  GameObject* layer = v.FindObject("Drone/DroneLayer");
  if (root == nullptr || layer == nullptr) {
    return;
  }
  auto* pixels = layer->AddComponent<PixelLayer>();
  // The canvas is taken from the HUD's root object, as the layer is only a node inside it.
  pixels->canvas = v.root()->gameObject()->GetComponent<engine::ui::Canvas>();
  auto* drone = root->AddComponent<Drone>();
  drone->droneBtn = v.Find<Button>("Drone/DroneLayer/droneBtn");
  // The button's own rectangle is what the drone is given as its transform, so the click area and
  // the flying picture are one node.
  drone->droneTransform = v.Rect("Drone/DroneLayer/droneBtn");
  // The order here is the order of the list: Home is waypoint 0, and Point1 to Point3 follow as 1
  // to 3.
  for (const char* point : {"Home", "Point1", "Point2", "Point3"}) {
    drone->waypoints.emplace_back(v.Rect(std::string("Drone/DroneLayer/") + point));
  }
  drone->period = kDronePeriodSeconds;
  drone->openPanelSfx = content.sounds.Get("pop");
  drone->closePanelSfx = content.sounds.Get("coin");
  BindDronePanels(v, *drone);
}

}  // namespace

void BuildBoosterHud(const TemplateView& hud, const GameContent& content) {
  BindBoostButtons(hud, content);
  BindRoundBoosters(hud);
  BindDrone(hud, content);
}

}  // namespace scenes
