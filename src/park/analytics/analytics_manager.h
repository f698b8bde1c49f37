#pragma once
// Fire-and-forget analytics: named events for attribution services A and B. Every event
// goes out after a short random delay from a routine on this manager, and each routine
// initialises its service again just before it waits.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/routine_runner.h"
#include "park/core/single_instance.h"

class AnalyticsManager : public SingleInstance<AnalyticsManager> {
 public:
  // Configuration: "attribution_a_key" / "attribution_b_key" in config.json, or the
  // environment variables below; read when the manager is created.
  static constexpr const char* kAttributionAKeyVariable = "SPLASHFALL_ATTRIBUTION_A_KEY";
  static constexpr const char* kAttributionBKeyVariable = "SPLASHFALL_ATTRIBUTION_B_KEY";
  static constexpr const char* kPlaceholderAttributionAKey = "SplashfallDevKey000000";
  static constexpr const char* kPlaceholderAttributionBKey = "SPLASHFALLAPIKEY0000000000000000";

  std::string ATTRIBUTION_B_API_KEY;
  std::string ATTRIBUTION_A_DEV_KEY;
  bool fireAttributionAInitialized = false;
  bool fireAttributionBInitialized = false;
  // Park level → the revenue-milestone event sent to B for players who have seen enough ads.
  std::map<int32_t, std::string> keyValuePairs = MilestoneTable();

  void Awake() override;
  void Start() override;

  void InitAttributionASDK();
  void InitAttributionBSDK();

  void SendEvent(const std::string& name);
  void OnSendAttributionAEvent(const std::string& name);
  void OnSendAttributionBEvent(const std::string& name);
  static void onTotalRewardEvent(const std::string& name);

  // Start the delayed send on this manager, so it outlives whoever asked for it.
  engine::RoutineHandle OnDelaySendAttributionAEvent(std::string name);
  engine::RoutineHandle OnDelaySendAttributionBEvent(std::string name);

  // A collected level-up reward: "LV<level>" to B and A at every tenth level, and the
  // level's milestone event to B once isVideoCountMeet(1) holds.
  void OnSendOfferEvent(int level);
  // A completed puzzle level: "Word_LV<level>" to A and then to B.
  void OnSendSlideOfferEvent(int level);

 private:
  static std::map<int32_t, std::string> MilestoneTable();
  engine::Routine DelaySendAttributionA(std::string name);
  engine::Routine DelaySendAttributionB(std::string name);
};
