/*
 * Builds the ad services and the ad manager for the park tests, and reads back the events sent to
 * attribution service A and those heard by the recorder. The constructor fills in the settings and
 * BeforeStart passes them to Configure, so a derived constructor can still change them in between.
 */
#include "park/ads/ads_fixture.h"

#include <algorithm>

#include "platform/analytics/attribution_a.h"
#include "platform/json_lines.h"

AdsFixture::AdsFixture() {
  settings.mediationFill.fill(1.0f);
  settings.mobileAdsFill.fill(1.0f);
  settings.latencyMin = settings.latencyMax = 1.0f;
  settings.displayFailureRate = 0.0f;
  settings.seed = 11;
  settings.consent = platform::ConsentAnswer::Granted;
  AdvertisementManager::_totalAdsCount = 0;
}

void AdsFixture::BeforeStart() {
  engine::GameObject* platformObject = engine::GameObject::Create("AdServices");
  // Both objects are built inactive and the services configured before either is activated; the
  // services go first, ahead of the manager.
  platformObject->SetActive(false);
  services = platformObject->AddComponent<platform::AdServices>();
  services->Configure(settings);
  engine::GameObject* manager = engine::GameObject::Create("AdvertisementManager");
  manager->SetActive(false);
  ads = manager->AddComponent<AdvertisementManager>();
  platformObject->SetActive(true);
  manager->SetActive(true);
}

void AdsFixture::TearDown() {
  ParkSceneFixture::TearDown();
  // The count is static and would otherwise carry over into the next test.
  AdvertisementManager::_totalAdsCount = 0;
}

void AdsFixture::WatchToTheEnd() {
  StepSeconds(settings.rewardedSeconds + 0.1);
  ASSERT_NE(OnScreen(), nullptr);
  OnScreen()->Close();
  StepFrames(2);
}

std::vector<std::string> AdsFixture::SentToA() const {
  return testing_support::EventNames(platform::AttributionA::file().path());
}

int AdsFixture::Heard(EventKind kind) const {
  return static_cast<int>(std::count(recorder->heard.begin(), recorder->heard.end(), kind));
}
