/*
 * Sends named events to two attribution services, directly or after a random delay. Awake reads
 * both keys, so it must run before the services are started; Start then starts service A, while B
 * is connected by the sends that need it. The level-up and puzzle reports build their event names
 * and hand them to the delayed routines, whereas onTotalRewardEvent goes straight to A.
 */
#include "park/analytics/analytics_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "park/ads/advertisement_manager.h"
#include "platform/analytics/attribution_a.h"
#include "platform/analytics/attribution_b.h"

namespace {

constexpr const char* kTag = "[AnalyticsManager]";

// What attribution service B may collect, in the order it expects them.
const std::vector<std::string>& OptInParameters() {
  static const std::vector<std::string> parameters = {
      "ip_address", "advertising_id", "developer_device_id", "limit_ad_tracking", "referrer"};
  return parameters;
}

}  // namespace

void AnalyticsManager::Awake() {
  if (!RegisterSingleInstance()) {
    return;
  }
  ATTRIBUTION_A_DEV_KEY = engine::Settings::GetString("attribution_a_key", kAttributionAKeyVariable,
                                                      kPlaceholderAttributionAKey);
  ATTRIBUTION_B_API_KEY = engine::Settings::GetString("attribution_b_key", kAttributionBKeyVariable,
                                                      kPlaceholderAttributionBKey);
}

void AnalyticsManager::Start() {
  InitAttributionASDK();
}

void AnalyticsManager::InitAttributionASDK() {
  platform::AttributionA::Init(ATTRIBUTION_A_DEV_KEY);
  platform::AttributionA::Start();
  fireAttributionAInitialized = true;
}

void AnalyticsManager::InitAttributionBSDK() {
  platform::AttributionB& service = platform::AttributionB::GetInstance(ATTRIBUTION_B_API_KEY);
  service.SetOptInParameters(OptInParameters());
  service.Connect();
  fireAttributionBInitialized = true;
}

void AnalyticsManager::SendEvent(const std::string& name) {
  OnSendAttributionAEvent(name);
}

void AnalyticsManager::OnSendAttributionAEvent(const std::string& name) {
  // Until InitAttributionASDK has run, the event is dropped without a log line.
  if (fireAttributionAInitialized) {
    platform::AttributionA::SendEvent(name, {{name, "1"}});
  }
}

void AnalyticsManager::OnSendAttributionBEvent(const std::string& name) {
  // Service B is only connected by a delayed send; a direct one connects it first.
  if (!fireAttributionBInitialized) {
    InitAttributionBSDK();
  }
  platform::AttributionB::GetInstance(ATTRIBUTION_B_API_KEY).SendEvent(name);
}

// Static, so callers such as the ad manager need no instance check of their own; with no manager
// the event is logged and dropped.
void AnalyticsManager::onTotalRewardEvent(const std::string& name) {
  if (!Instance) {
    engine::Log::Warning(kTag, "no analytics manager; {} not sent", name);
    return;
  }
  Instance->OnSendAttributionAEvent(name);
}

engine::RoutineHandle AnalyticsManager::OnDelaySendAttributionAEvent(std::string name) {
  return StartRoutine(DelaySendAttributionA(std::move(name)));
}

engine::RoutineHandle AnalyticsManager::OnDelaySendAttributionBEvent(std::string name) {
  return StartRoutine(DelaySendAttributionB(std::move(name)));
}

// The name is taken by value so the suspended routine owns it; a reference could dangle during the
// wait. Initialising first also sets the flag tested after the wait.
engine::Routine AnalyticsManager::DelaySendAttributionA(std::string name) {
  InitAttributionASDK();
  co_await engine::Wait(engine::Random::Range(1.0f, 2.0f));
  if (fireAttributionAInitialized) {
    platform::AttributionA::SendEvent(name, {{name, "1"}});
  }
  engine::Log::Info(kTag, "attribution A event: " + name);
}

engine::Routine AnalyticsManager::DelaySendAttributionB(std::string name) {
  InitAttributionBSDK();
  co_await engine::Wait(engine::Random::Range(2.0f, 4.0f));
  platform::AttributionB::GetInstance(ATTRIBUTION_B_API_KEY).SendEvent(name);
  engine::Log::Info(kTag, "attribution B event: " + name);
}

// Level 7 sends Word_LV7 to both services; unlike OnSendOfferEvent, this filters out no level.
void AnalyticsManager::OnSendSlideOfferEvent(int level) {
  const std::string name = "Word_LV" + std::to_string(level);
  OnDelaySendAttributionAEvent(name);
  OnDelaySendAttributionBEvent(name);
}

// Keys must be multiples of ten, because OnSendOfferEvent looks up no others; an entry for 25
// would not be reached.
std::map<int32_t, std::string> AnalyticsManager::MilestoneTable() {
  return {{20, "A3NUbo_USER_20"},     {30, "B3NUbo_USER_30"},     {40, "A3NlyUbo_USER_40"},
          {50, "D3NlyUbo_USER_50"},   {60, "F3NlyUbo_USER_60"},   {70, "H3NlyUbo_USER_70"},
          {80, "J3NlyUbo_USER_80"},   {90, "B0Nlbo_USER_90"},     {100, "C3NlyUbo_USER_100"},
          {110, "E3NlyUbo_USER_110"}, {120, "G3NlyUbo_USER_120"}, {130, "I3NlyUbo_USER_130"}};
}

void AnalyticsManager::OnSendOfferEvent(int level) {
  // The first test is needed because 0 and negative multiples of ten pass the remainder test.
  if (level < 10 || level % 10 != 0) {
    return;
  }
  const std::string name = "LV" + std::to_string(level);
  OnDelaySendAttributionBEvent(name);
  OnDelaySendAttributionAEvent(name);
  // Levels 10 and 140 send only their LV event, as the table runs from 20 to 130.
  auto milestone = keyValuePairs.find(level);
  if (milestone == keyValuePairs.end()) {
    return;
  }
  if (AdvertisementManager::Instance == nullptr) {
    engine::Log::Warning(kTag, "no ad manager; milestone {} not weighed", milestone->second);
    return;
  }
  // Level 20, for example, sends LV20 to both services, and A3NUbo_USER_20 to B alone if this
  // check holds.
  if (AdvertisementManager::Instance->isVideoCountMeet(1)) {
    OnDelaySendAttributionBEvent(milestone->second);
  }
}
