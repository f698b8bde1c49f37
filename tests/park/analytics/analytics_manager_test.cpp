// Delayed analytics sends: each routine initialises its service, waits a random time on
// game time and only then hands the event over; the events land in the stand-ins' files.
#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "park/game_manager/park_scene_fixture.h"
#include "platform/analytics/attribution_a.h"
#include "platform/analytics/attribution_b.h"
#include "platform/json_lines.h"

namespace {

using Names = std::vector<std::string>;
using platform::AttributionA;
using platform::AttributionB;
using testing_support::EventNames;

// Reads back the event names that each attribution service wrote to its file, on top of the park's
// running managers.
class AnalyticsManagerTest : public ParkSceneFixture {
 protected:
  Names SentToA() const { return EventNames(AttributionA::file().path()); }
  Names SentToB() const { return EventNames(AttributionB::file().path()); }
};

// Starting the manager sets up service A only. Service B has no instance until the first send to
// it.
TEST_F(AnalyticsManagerTest, StartInitialisesAndStartsServiceA) {
  EXPECT_TRUE(analytics->fireAttributionAInitialized);
  EXPECT_FALSE(analytics->fireAttributionBInitialized);
  EXPECT_TRUE(AttributionA::started());
  EXPECT_EQ(AttributionA::initCount(), 1);
  EXPECT_EQ(AttributionB::instanceCount(), 0u);
}

TEST_F(AnalyticsManagerTest, KeysComeFromTheEnvironment) {
  // The fixture supplies the test keys, and the manager has already read them when the test
  // begins.
  EXPECT_EQ(analytics->ATTRIBUTION_A_DEV_KEY, kTestKeyA);
  EXPECT_EQ(analytics->ATTRIBUTION_B_API_KEY, kTestKeyB);
}

// Seeds give different random delays; each must stay within its window.
class DelayWindowTest : public AnalyticsManagerTest, public ::testing::WithParamInterface<int> {
 protected:
  // Seeds the generator before the managers start, so that the delay drawn later depends on the
  // test's parameter.
  void BeforeStart() override { engine::Random::InitState(GetParam()); }
};

TEST_P(DelayWindowTest, ServiceAHearsTheEventBetweenOneAndTwoSeconds) {
  analytics->OnDelaySendAttributionAEvent("speedButton_LevelUp");
  // Just short of the shortest delay; with the next step the total is 2.04 s, just past the
  // longest. Together they hold the send between one and two seconds whatever the seed.
  StepSeconds(0.98);
  EXPECT_TRUE(SentToA().empty());
  StepSeconds(1.06);
  ASSERT_EQ(SentToA(), Names{"speedButton_LevelUp"});
  const nlohmann::json line = testing_support::ReadJsonLines(AttributionA::file().path())[0];
  // An event for service A carries its own name as the single key, with the string "1" as its
  // value.
  EXPECT_EQ(line["values"], (nlohmann::json{{"speedButton_LevelUp", "1"}}));
  EXPECT_GE(line["realtime"].get<double>(), 1.0);
  // A wait can only end on a frame, hence the two frames of allowance above 2 s.
  EXPECT_LE(line["realtime"].get<double>(), 2.0 + 2 * kFrame);
}

TEST_P(DelayWindowTest, ServiceBHearsTheEventBetweenTwoAndFourSeconds) {
  analytics->OnDelaySendAttributionBEvent("LV10");
  // The same check for the longer window: 1.98 s is just before the earliest send, 4.04 s just
  // after the latest.
  StepSeconds(1.98);
  EXPECT_TRUE(SentToB().empty());
  StepSeconds(2.06);
  ASSERT_EQ(SentToB(), Names{"LV10"});
  const nlohmann::json line = testing_support::ReadJsonLines(AttributionB::file().path())[0];
  // Unlike service A, service B gets the event with an empty set of values.
  EXPECT_EQ(line["values"], nlohmann::json::object());
}

// Each seed runs both window tests, so eight seeds make sixteen cases.
INSTANTIATE_TEST_SUITE_P(Seeds, DelayWindowTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

TEST_F(AnalyticsManagerTest, DelaysRunOnScaledGameTime) {
  engine::Time::timeScale = 2.0f;
  analytics->OnDelaySendAttributionAEvent("profitBooster_video");
  // At double speed 1.05 s is 2.1 s of game time, beyond the longest delay of two seconds. Waits
  // on real time could still be pending here.
  StepSeconds(1.05);  // at least two seconds of game time
  EXPECT_EQ(SentToA(), Names{"profitBooster_video"});
}

TEST_F(AnalyticsManagerTest, EverySendInitialisesItsServiceAgainAtOnce) {
  analytics->OnDelaySendAttributionAEvent("a");
  analytics->OnDelaySendAttributionAEvent("b");
  // One initialisation from the manager's start and one for each of the two sends. No time has
  // passed, so they happen before the random delay and not after it.
  EXPECT_EQ(AttributionA::initCount(), 3);
  EXPECT_EQ(AttributionA::startCount(), 3);
  analytics->OnDelaySendAttributionBEvent("c");
  analytics->OnDelaySendAttributionBEvent("d");
  // The same key gives back the instance that the manager uses, which is why the count below stays
  // at one.
  AttributionB& b = AttributionB::GetInstance(kTestKeyB);
  // Service B is not set up at start, so its two connections come from the two sends alone.
  EXPECT_EQ(b.connectCount(), 2);
  EXPECT_TRUE(analytics->fireAttributionBInitialized);
  // The list holds each parameter once although the service was initialised twice.
  EXPECT_EQ(b.optInParameters(), (Names{"ip_address", "advertising_id", "developer_device_id",
                                        "limit_ad_tracking", "referrer"}));
  EXPECT_EQ(AttributionB::instanceCount(), 1u);
}

TEST_F(AnalyticsManagerTest, IndependentSendsAllArrive) {
  for (const char* name : {"a", "b", "c", "d"}) {
    analytics->OnDelaySendAttributionAEvent(name);
  }
  StepSeconds(2.1);
  Names sent = SentToA();
  // Each send draws its own delay, so the order of arrival is open; sorting leaves only the
  // question of whether all four came.
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (Names{"a", "b", "c", "d"}));
}

TEST_F(AnalyticsManagerTest, EachDelayedSendLogsItsNameWhenItGoesOut) {
  engine::Log::Capture log;
  analytics->OnDelaySendAttributionAEvent("appearFlyingDuck");
  analytics->OnDelaySendAttributionBEvent("A3NUbo_USER_20");
  // Before the earliest send at one second, so nothing may be logged yet; the second step brings
  // the total to 4.1 s, past the latest send to service B.
  StepSeconds(0.9);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "[AnalyticsManager]", "appearFlyingDuck"));
  StepSeconds(3.2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[AnalyticsManager]", "appearFlyingDuck"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[AnalyticsManager]", "A3NUbo_USER_20"));
}

TEST_F(AnalyticsManagerTest, ACompletedPuzzleLevelReachesBothServices) {
  analytics->OnSendSlideOfferEvent(7);
  // Service B may take up to four seconds, so this wait covers both services.
  StepSeconds(4.1);
  EXPECT_EQ(SentToA(), Names{"Word_LV7"});
  EXPECT_EQ(SentToB(), Names{"Word_LV7"});
}

// No time is stepped, so a send that waited for its delay would be missing. Service A's file also
// keeps the order of the calls.
TEST_F(AnalyticsManagerTest, DirectSendsGoOutAtOnce) {
  analytics->SendEvent("RateYesPressed");
  AnalyticsManager::onTotalRewardEvent("total_reward");
  analytics->OnSendAttributionAEvent("ShowAppOpenAd");
  analytics->OnSendAttributionBEvent("LV20");
  EXPECT_EQ(SentToA(), (Names{"RateYesPressed", "total_reward", "ShowAppOpenAd"}));
  EXPECT_EQ(SentToB(), Names{"LV20"});
}

// Reads a whole file into one string. A file that cannot be opened gives an empty string, so
// callers must check for that before searching it.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(AnalyticsManagerTest, KeysAppearInNoFileAndNoLogLine) {
  // Debug lines are let through as well, so that a key logged at the lowest level would be caught.
  engine::Log::SetMinimumLevel(engine::LogLevel::Debug);
  engine::Log::Capture log;
  analytics->InitAttributionASDK();
  analytics->OnDelaySendAttributionAEvent("switch_location 1");
  analytics->OnDelaySendAttributionBEvent("unlock_location 1");
  analytics->OnSendAttributionBEvent("LV30");
  StepSeconds(4.1);
  // The level is global, so it is put back before the assertions below, which could leave the test
  // early.
  engine::Log::SetMinimumLevel(engine::LogLevel::Info);

  const std::string a = Slurp(AttributionA::file().path());
  const std::string b = Slurp(AttributionB::file().path());
  // An empty file would pass the search for the keys without proving anything.
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  bool maskedKeyLogged = false;
  for (const std::string& key : {std::string(kTestKeyA), std::string(kTestKeyB)}) {
    EXPECT_EQ(a.find(key), std::string::npos);
    EXPECT_EQ(b.find(key), std::string::npos);
    for (const engine::LogEntry& entry : log.entries()) {
      EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
      // A key may be logged as "****" and its last four characters. One such line for either key
      // is enough, and it shows that the capture did see the key's log lines.
      maskedKeyLogged |=
          entry.message.find("****" + key.substr(key.size() - 4)) != std::string::npos;
    }
  }
  EXPECT_TRUE(maskedKeyLogged);
}

// Tests where the keys come from: the environment first, then the config file, then the
// placeholders. The loaded settings are global, so TearDown clears them.
class AnalyticsKeySourceTest : public ParkSceneFixture {
 protected:
  void SetUpConfig(const std::string& json) {
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Load reads it.
    std::ofstream(dataDir / "config.json") << json;
    engine::Settings::Load(dataDir.path());
  }
  void TearDown() override {
    engine::Settings::Clear();
    ParkSceneFixture::TearDown();
  }
  // A second manager reads the settings afresh once the first is gone.
  AnalyticsManager* Recreate() {
    // The first manager has to be gone before the new one is added, because a later copy removes
    // itself while an instance exists. The frame lets the destruction take effect.
    engine::Destroy(analytics->gameObject());
    StepFrames(1);
    return engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
  }
};

TEST_F(AnalyticsKeySourceTest, ConfigFileIsUsedWithoutEnvironmentOverrides) {
  // Both overrides unset their variable until the end of the test. They must come before Recreate,
  // since the new manager reads its keys when it is created.
  testing_support::EnvOverride noA(AnalyticsManager::kAttributionAKeyVariable, std::nullopt);
  testing_support::EnvOverride noB(AnalyticsManager::kAttributionBKeyVariable, std::nullopt);
  SetUpConfig(R"({"attribution_a_key": "ConfigKeyA", "attribution_b_key": "CONFIGKEYB"})");
  AnalyticsManager* fresh = Recreate();
  EXPECT_EQ(fresh->ATTRIBUTION_A_DEV_KEY, "ConfigKeyA");
  EXPECT_EQ(fresh->ATTRIBUTION_B_API_KEY, "CONFIGKEYB");
}

TEST_F(AnalyticsKeySourceTest, EnvironmentBeatsTheConfigFile) {
  SetUpConfig(R"({"attribution_a_key": "ConfigKeyA"})");
  // The fixture's variable for service A is still set here and wins over the file.
  EXPECT_EQ(Recreate()->ATTRIBUTION_A_DEV_KEY, kTestKeyA);
}

// With the variables unset and no config file written, both keys fall back to the manager's
// placeholder constants.
TEST_F(AnalyticsKeySourceTest, PlaceholdersWhenNothingIsConfigured) {
  testing_support::EnvOverride noA(AnalyticsManager::kAttributionAKeyVariable, std::nullopt);
  testing_support::EnvOverride noB(AnalyticsManager::kAttributionBKeyVariable, std::nullopt);
  AnalyticsManager* fresh = Recreate();
  EXPECT_EQ(fresh->ATTRIBUTION_A_DEV_KEY, AnalyticsManager::kPlaceholderAttributionAKey);
  EXPECT_EQ(fresh->ATTRIBUTION_B_API_KEY, AnalyticsManager::kPlaceholderAttributionBKey);
}

TEST_F(AnalyticsKeySourceTest, ALaterCopyRemovesItself) {
  engine::Ref<AnalyticsManager> duplicate =
      engine::GameObject::Create("AnalyticsManager (2)")->AddComponent<AnalyticsManager>();
  StepFrames(1);
  // The reference turns false once the object it points to is destroyed, so it can be tested after
  // the copy has gone.
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(AnalyticsManager::Instance, analytics);
}

}  // namespace
