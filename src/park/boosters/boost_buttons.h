#pragma once
// The park's profit multiplier and the button that doubles profit for ten minutes.
//
// Every ride's ticket is multiplied by the static cashMultiplier: 1 normally, doubled by each
// running doubling. Two sources double it — the ten-minute doubling bought with a rewarded ad
// on `doubleProfit10MinsBtn`, and the profit round booster (PROFIT_DOUBLED_30SECS and its
// _ENDED) — so it is 4 while both run, 2 when one of them ends and 1 after both; halving never
// goes below 1. The ten-minute countdown runs on real time, so a faster park (time scale 2)
// does not shorten it; each frame subtracts before it writes, so its first text is "09:59".
// Below player level 5 the button is hidden.
//
// Set in the scene: `doubleProfit10MinsBtn`, `doubleTimer`, `double10MinTxt`,
// `buttonClickSfx` (may be empty).
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class BoostButtons : public engine::Component {
 public:
  static constexpr float kDoublingSeconds = 600.0f;
  // The button shows from the player level above this one.
  static constexpr int32_t kHiddenUpToLevel = 4;

  BoostButtons() = default;
  BoostButtons(const BoostButtons&) = default;

  static int32_t cashMultiplier();
  static void SetCashMultiplier(int32_t value);

  engine::Ref<engine::ui::Button> doubleProfit10MinsBtn;
  engine::Ref<engine::GameObject> doubleTimer;
  engine::Ref<engine::ui::Text> double10MinTxt;
  std::shared_ptr<const engine::audio::AudioClip> buttonClickSfx;
  bool boosted10Min = false;
  float double10minTimer = 0.0f;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void DoubleProfit10Mins();
  void DoubleProfit10MinsSuccess();
  static void ProfitDoubled();
  static void ProfitDoubleStopped();

 private:
  void CountDown();
  void EndDoubling();

  static inline int32_t cashMultiplier_ = 1;
};
