#pragma once
// The heartbeat of a park location: every wave period it takes waiting customers out of the
// lobby and sends them down the slides of the current slide pack, staggered so that they do
// not collide. It decides which pack and which slides are shown for the location's slides
// level, keeps the per-ride ticket price and fills the exit indicators with the time to the
// next wave. The Queue and the Lobby sit on the same object and take its settings.
//
// Set in the scene:
//   - `locationSettings`: this location's tuning;
//   - `slidesByLevel`: the slide packs, index = slidePackLevel; child k of a pack carries the
//     TORVIK::Slide for slide position k (up to three);
//   - `exitIndicators`: three filled Images, one per slide position;
//   - `discoverNewSlideSfx`: played when a slide is shown after start-up (may be empty).
// The third slide pack widens the main camera's view to 40 degrees.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/image.h"
#include "park/core/location_settings.h"
#include "park/sim/customer.h"
#include "park/sim/lobby.h"
#include "park/sim/slide.h"

class CustomerSpawner : public engine::Component {
 public:
  static constexpr int kSlidePositions = 3;
  // Riders of one slide start this far apart at the standard ride speed...
  static constexpr float kRiderInterval = 0.5f;
  static constexpr float kStandardSlideSpeed = 3.0f;
  // ...unless the period is too short; they then share this part of it, and the ride speed
  // grows so that speed × interval stays kSpeedTimesInterval.
  static constexpr float kPeriodShare = 0.75f;
  static constexpr float kSpeedTimesInterval = 1.5f;
  // The third pack (index 2) needs a wider view.
  static constexpr int32_t kWideViewPack = 2;
  static constexpr float kWideFieldOfView = 40.0f;
  static constexpr float kZoomSeconds = 1.0f;

  CustomerSpawner() = default;
  CustomerSpawner(const CustomerSpawner&) = default;

  LocationSettings locationSettings;
  std::vector<engine::Ref<engine::GameObject>> slidesByLevel;
  std::vector<engine::Ref<engine::ui::Image>> exitIndicators;
  std::shared_ptr<const engine::audio::AudioClip> discoverNewSlideSfx;
  // The slides in use and their riders per wave, in slide position order.
  std::vector<std::pair<engine::Ref<TORVIK::Slide>, int32_t>> customersPerSlide;
  engine::Ref<Lobby> lobby;
  float timer = 0.0f;
  float spawnPeriod = 0.0f;
  int32_t ticketPriceNormal = 0;
  bool firstOpen = true;
  std::vector<engine::Ref<engine::ui::Image>> exitIndicatorsActive;

  const LocationSettings& GetLocationSettings() const { return locationSettings; }

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(slidesByLevel, exitIndicators, lobby);
  }
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void SetSpawnPeriod();
  void SetTicketPrice();
  void UpgradeSlides();
  void SetupCameraZoom();
  void SendCustomersDownTheSlide();
  engine::Routine SendCustomerWithDelay(float delay, TORVIK::Slide* slide, Customer* customer,
                                        float slideSpeed);

 private:
  const SlidesParameters* CurrentSlidesRow() const;
  void ShowPack(int32_t pack);
  void UseSlide(const SlidesParameters& row, int position);
  // Riders whose staggered start has not come yet. When the location is hidden their starts
  // are dropped; on showing again they go back into the lobby instead of standing lost. A
  // pack change sends them back at once, before their slides disappear.
  void ReturnWaitingRiders();

  std::vector<engine::Ref<Customer>> waitingRiders_;
};
