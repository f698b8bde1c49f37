#pragma once
// The castle menu: three upgrades of the park's capacity — lobby capacity, queue capacity
// and customer frequency — priced by formula (BalanceMath) and labelled "L/M". It opens on
// OPEN_CASTLE_MENU. Its buttons follow the main buttons' rule (UpgradeOffer). It also runs
// two hints on the park screen, whether or not the menu is open: the castle button's plus
// sign wiggles while a castle upgrade can be taken (from slides level 7 on), and the first
// time it does a one-time notification appears ("CastleNotificationShownBefore").
//
// Set in the scene: the fields below. Each upgrade button's price label is the first text
// in its subtree; `levelUpTemplate` is an inactive object with a text; `castlePlusAnimator`
// has the trigger "Start".
#include <cstdint>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class UpgradeMenu : public engine::Component {
 public:
  static constexpr const char* kNotificationShownKey = "CastleNotificationShownBefore";
  // The plus sign only wiggles from this slides level on.
  static constexpr int32_t kWiggleSlidesLevel = 7;
  static constexpr double kQuietSeconds = 1.0;
  // The floating label: starts this high over its button at double size, shrinks, then
  // rises and fades.
  static constexpr float kLabelStartHeight = 100.0f;
  static constexpr float kLabelEndHeight = 150.0f;
  static constexpr float kLabelShrinkSeconds = 0.3f;
  static constexpr float kLabelRiseSeconds = 0.5f;

  UpgradeMenu() = default;
  UpgradeMenu(const UpgradeMenu&) = default;

  engine::Ref<engine::GameObject> menuPanel;
  engine::Ref<engine::ui::Button> uLobbyCapacityBtn, uQueueCapacityBtn, uQueueFrequencyBtn;
  engine::Ref<engine::GameObject> uLobbyCapacityAdObj, uQueueCapacityAdObj, uQueueFrequencyAdObj;
  engine::Ref<engine::ui::Button> closeBtn, backPanelBtn;
  engine::Ref<engine::ui::Text> lobbyLevel, queueLevel, frequencyLevel;
  engine::Ref<engine::GameObject> levelUpTemplate;
  engine::Ref<engine::anim::Animator> castlePlusAnimator;
  engine::Ref<engine::GameObject> castleUpgradeNotification;
  std::shared_ptr<const engine::audio::AudioClip> openPanelSfx, buttonClickSfx;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void LocationSwitched();
  void OpenPanel();
  void ClosePanel();
  void UpdateButtonStates();
  void UpdateLobbyCapacityPrice();
  void UpdateQueueCapacityPrice();
  void UpdateFrequencyPrice();
  void UpgradeLobbyCapacity();
  void UpgradeQueueCapacity();
  void UpgradeQueueFrequency();
  void SpawnLevelUpText(engine::ui::Button* button);
  void CheckPlusButtonWigging();

 private:
  enum class Track { Lobby, Queue, Frequency };
  struct TrackState {
    int32_t level = 1;
    int32_t cap = 0;
    uint64_t price = 0;
  };
  struct TrackParts {
    engine::ui::Button* button;
    engine::GameObject* badge;
    engine::ui::Text* levelLabel;
  };

  static TrackState StateOf(Track track);
  TrackParts PartsOf(Track track) const;
  void RefreshState(Track track);
  void UpdatePrice(Track track);
};
