#pragma once
// The drone: after `period` seconds of play (scaled time, from player level 2 on, and only
// while a rewarded ad is ready) it takes off from waypoint 0, flies to two random waypoints
// and then to where the player last touched the screen, wiggling after each leg, and flies
// home. The flight runs on real time (about 5.4 s) so a faster park does not hurry it; the
// way home takes 1 s of game time. A tap on it opens a reward panel:
//   - ten-fold path (`droneX10Reward`, or player level 20 and below): the panel offers a
//     tenth of the reward now, or the full reward after a rewarded ad;
//   - plain path (switch off, player level above 20): the ad first, then a panel that pays
//     the full reward when closed.
// The reward is a fraction of the next slide upgrade's price — 1.2 below slides level 4,
// 0.85 up to level 7, 0.45 from level 8 — times the location's multiplier; the price is the
// spawner's slides table entry at position level − 1.
//
// Set in the scene: the references below, `period`, the two sounds (may be empty). The
// drone's rectangle sits on a layer whose units are screen pixels and whose origin is the
// screen centre, so its anchored position and the last touch share one space.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class Drone : public engine::Component {
 public:
  static constexpr float kLegSeconds = 1.0f;
  static constexpr float kWiggleScale = 1.1f;
  static constexpr float kWiggleHalfSeconds = 0.2f;
  static constexpr float kHomeSeconds = 1.0f;
  static constexpr int32_t kFirstFlyingLevel = 2;
  // Above this player level, with the ten-fold switch off, a tap goes straight to the ad.
  static constexpr int32_t kTenFoldUpToLevel = 20;
  static constexpr uint64_t kTenFold = 10;

  Drone() = default;
  Drone(const Drone&) = default;

  engine::Ref<engine::ui::Button> droneBtn;
  engine::Ref<engine::Transform> droneTransform;
  std::vector<engine::Ref<engine::Transform>> waypoints;
  engine::Ref<engine::GameObject> droneRewardPanel;
  engine::Ref<engine::ui::Button> closeRewardBtn;
  engine::Ref<engine::ui::Text> rewardTxt;
  engine::Ref<engine::GameObject> droneReward10xPanel;
  engine::Ref<engine::ui::Button> close10xRewardBtn, get10xRewardBtn;
  engine::Ref<engine::ui::Text> rewardOriginalTxt, reward10xTxt;
  float period = 60.0f;
  std::shared_ptr<const engine::audio::AudioClip> openPanelSfx, closePanelSfx;
  bool droneX10Reward = true;
  float timer = 0.0f;
  engine::tween::Sequence droneSequence;
  uint64_t reward = 0;
  bool timerActive = true;
  glm::vec2 lastTouchPosition{0.0f};

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SendDrone();
  void DOWiggle();
  void DisableDrone();
  void DroneClicked();
  void CalculateReward();
  void WatchAd();
  void AdWatched();
  void ClosePanel();
  void Close10xPanel();
  void SetDroneX10Reward(bool rewardType) { droneX10Reward = rewardType; }

  // The reward factor of slides level `slidesLevel`.
  static float RewardFactor(int32_t slidesLevel);

 private:
  glm::vec3 RandomWaypoint() const;
  void Pay(uint64_t amount);
  static void SetShown(engine::GameObject* panel, bool shown);
};
