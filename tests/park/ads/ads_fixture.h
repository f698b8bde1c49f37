#pragma once
// The park's managers with the ad services and the ad manager on top, as "GameScene" has
// them. The services fill every request after exactly one second and never fail to
// display, unless a test changes `settings` before SetUp (in its constructor); consent is
// answered ahead as granted. The wall clock stands at a fixed instant a test can move.
#include <string>
#include <vector>

#include "park/ads/advertisement_manager.h"
#include "park/game_manager/park_scene_fixture.h"
#include "platform/ads/ad_services.h"
#include "support/manual_clock.h"

class AdsFixture : public ParkSceneFixture {
 protected:
  static constexpr double kStartUnixSeconds = 1'798'000'000.0;  // 2026-12-23T04:26:40Z

  AdsFixture();
  void BeforeStart() override;
  void TearDown() override;

  // Steps until the manager's first loads are ready on both services (start-up, 6 s for
  // the mobile-ads loads, their latency).
  void LoadEverything() { StepSeconds(8.0); }
  platform::FullScreenAd* OnScreen() { return services->fullScreenAd(); }
  // Waits out a rewarded ad's countdown, then closes it.
  void WatchToTheEnd();
  std::vector<std::string> SentToA() const;
  int Heard(EventKind kind) const;

  testing_support::ManualClock clock{kStartUnixSeconds};
  platform::AdSettings settings;
  platform::AdServices* services = nullptr;
  AdvertisementManager* ads = nullptr;
};
