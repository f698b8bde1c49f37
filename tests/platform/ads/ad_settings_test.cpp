// Ad settings from config.json's "ads" section and the SPLASHFALL_ADS_* variables.
#include <map>

#include <gtest/gtest.h>

#include "platform/ads/ad_settings.h"

namespace {

using platform::AdFormat;
using platform::AdService;
using platform::AdSettings;
using platform::ConsentAnswer;

// Builds ad settings from a JSON text and a map that stands for the environment, then checks
// defaults, section values, environment overrides and refused values. Read parses the section and
// passes a lookup over the map, so no test touches the real process environment. The environment
// is applied over the section, and a value that cannot be used leaves the default in place. The
// parameterised suite at the end covers that last rule with one bad value per case.
AdSettings Read(const char* section, std::map<std::string, std::string> env = {}) {
  return AdSettings::Read(nlohmann::json::parse(section),
                          [&env](const char* name) -> std::optional<std::string> {
                            auto it = env.find(name);
                            if (it == env.end()) {
                              // An unset variable is reported as no value, which keeps it distinct
                              // from one set to an empty string.
                              return std::nullopt;
                            }
                            return it->second;
                          });
}

TEST(AdSettings, DefaultsFillMostRequestsAfterOneToThreeSeconds) {
  const AdSettings s = Read("{}");
  for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
    EXPECT_GE(s.Fill(AdService::Mediation, format), 0.8f);
    EXPECT_GE(s.Fill(AdService::MobileAds, format), 0.8f);
  }
  EXPECT_FLOAT_EQ(s.latencyMin, 1.0f);
  EXPECT_FLOAT_EQ(s.latencyMax, 3.0f);
  EXPECT_FALSE(s.rewardAtOnce);
  EXPECT_EQ(s.consent, ConsentAnswer::Unknown);
}

TEST(AdSettings, TheSectionSetsEachValue) {
  const AdSettings s = Read(R"({"fill": {"mediation": {"rewarded": 0.25, "app_open": 0},
                                          "mobile_ads": {"banner": 1}},
                                 "latency": [0.5, 2], "display_failure_rate": 0.1, "seed": 7,
                                 "reward_at_once": true, "consent": "denied"})");
  EXPECT_FLOAT_EQ(s.Fill(AdService::Mediation, AdFormat::Rewarded), 0.25f);
  // Zero is a real setting here, not a missing one: it switches fills off for this format.
  EXPECT_FLOAT_EQ(s.Fill(AdService::Mediation, AdFormat::AppOpen), 0.0f);
  EXPECT_FLOAT_EQ(s.Fill(AdService::MobileAds, AdFormat::Banner), 1.0f);
  // The section does not name this format, so it keeps its default of 0.9 although its neighbours
  // were changed.
  EXPECT_FLOAT_EQ(s.Fill(AdService::Mediation, AdFormat::Interstitial), 0.9f);
  EXPECT_FLOAT_EQ(s.latencyMin, 0.5f);
  EXPECT_FLOAT_EQ(s.latencyMax, 2.0f);
  EXPECT_FLOAT_EQ(s.displayFailureRate, 0.1f);
  EXPECT_EQ(s.seed, 7u);
  EXPECT_TRUE(s.rewardAtOnce);
  EXPECT_EQ(s.consent, ConsentAnswer::Denied);
}

TEST(AdSettings, TheEnvironmentOverridesTheSection) {
  const AdSettings s = Read(R"({"latency": [0.5, 2], "consent": "denied", "seed": 7})",
                            {{"SPLASHFALL_ADS_FILL", "0.5"},
                             {"SPLASHFALL_ADS_LATENCY", "2"},
                             {"SPLASHFALL_ADS_DISPLAY_FAILURE_RATE", "0"},
                             {"SPLASHFALL_ADS_SEED", "99"},
                             {"SPLASHFALL_ADS_REWARD_AT_ONCE", "1"},
                             {"SPLASHFALL_ADS_CONSENT", "granted"}});
  // The one fill variable covers both services and every format, unlike the section, which sets
  // them one by one.
  for (AdFormat format : platform::kAllAdFormats) {
    EXPECT_FLOAT_EQ(s.Fill(AdService::Mediation, format), 0.5f);
    EXPECT_FLOAT_EQ(s.Fill(AdService::MobileAds, format), 0.5f);
  }
  // A single number sets both ends of the range, so the section's 0.5 to 2 becomes 2 to 2.
  EXPECT_FLOAT_EQ(s.latencyMin, 2.0f);
  EXPECT_FLOAT_EQ(s.latencyMax, 2.0f);
  EXPECT_FLOAT_EQ(s.displayFailureRate, 0.0f);
  EXPECT_EQ(s.seed, 99u);
  EXPECT_TRUE(s.rewardAtOnce);
  EXPECT_EQ(s.consent, ConsentAnswer::Granted);
}

// Two numbers joined by a dash give the lower and upper ends, in that order.
TEST(AdSettings, LatencyRangeFromTheEnvironment) {
  const AdSettings s = Read("{}", {{"SPLASHFALL_ADS_LATENCY", "0.25-1.5"}});
  EXPECT_FLOAT_EQ(s.latencyMin, 0.25f);
  EXPECT_FLOAT_EQ(s.latencyMax, 1.5f);
}

// One refused input, placed either in the section or in the environment, with the other left
// empty.
struct BadValue {
  const char* section;
  std::map<std::string, std::string> env;
};

class AdSettingsRefusal : public ::testing::TestWithParam<BadValue> {};

TEST_P(AdSettingsRefusal, AnUnreadableValueKeepsTheDefault) {
  // Comparing with a default-constructed object keeps the test valid if the defaults change.
  // Checking every field also shows that one bad value does not disturb the others.
  const AdSettings defaults;
  const AdSettings s = Read(GetParam().section, GetParam().env);
  EXPECT_EQ(s.mediationFill, defaults.mediationFill);
  EXPECT_EQ(s.mobileAdsFill, defaults.mobileAdsFill);
  EXPECT_FLOAT_EQ(s.latencyMin, defaults.latencyMin);
  EXPECT_FLOAT_EQ(s.latencyMax, defaults.latencyMax);
  EXPECT_FLOAT_EQ(s.displayFailureRate, defaults.displayFailureRate);
  EXPECT_EQ(s.seed, defaults.seed);
  EXPECT_EQ(s.consent, defaults.consent);
  EXPECT_FALSE(s.rewardAtOnce);
}

// Fill rates must lie between 0 and 1, so 1.5 and 2 are refused, and so is a failure rate of -0.1.
// A range must not run backwards, as 3 to 1 does. The accepted forms differ by source: a bare 2 is
// refused as the section's latency but works in the environment, and the reward variable takes "1"
// but not "true".
INSTANTIATE_TEST_SUITE_P(
    Values, AdSettingsRefusal,
    ::testing::Values(BadValue{R"({"fill": {"mediation": {"rewarded": 1.5}}})", {}},
                      BadValue{R"({"fill": {"mobile_ads": {"banner": "most"}}})", {}},
                      BadValue{R"({"latency": [3, 1]})", {}}, BadValue{R"({"latency": 2})", {}},
                      BadValue{R"({"display_failure_rate": -0.1})", {}},
                      BadValue{R"({"seed": -4})", {}}, BadValue{R"({"consent": "maybe"})", {}},
                      BadValue{"{}", {{"SPLASHFALL_ADS_FILL", "lots"}}},
                      BadValue{"{}", {{"SPLASHFALL_ADS_FILL", "2"}}},
                      BadValue{"{}", {{"SPLASHFALL_ADS_LATENCY", "3-1"}}},
                      BadValue{"{}", {{"SPLASHFALL_ADS_LATENCY", "soon"}}},
                      BadValue{"{}", {{"SPLASHFALL_ADS_SEED", "seven"}}},
                      BadValue{"{}", {{"SPLASHFALL_ADS_CONSENT", "yes"}}},
                      BadValue{"{}", {{"SPLASHFALL_ADS_REWARD_AT_ONCE", "true"}}}));

}  // namespace
