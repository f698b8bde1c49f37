// Level events and revenue milestones: every tenth level reports "LV<level>" to both
// attribution services; levels in the milestone table also report their event to B once
// the player has seen five ads and more than ten minutes have passed since installation.
#include <gtest/gtest.h>

#include "park/ads/ads_fixture.h"
#include "platform/analytics/attribution_b.h"
#include "platform/json_lines.h"

namespace {

using Names = std::vector<std::string>;

struct MilestoneCase {
  int level;
  int adsShown;
  double secondsSinceInstall;
  Names toB;  // in any order
  Names toA;
};

class MilestoneEventsTest : public AdsFixture, public ::testing::WithParamInterface<MilestoneCase> {
 protected:
  static Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
  }
  Names SentToB() const {
    return Sorted(testing_support::EventNames(platform::AttributionB::file().path()));
  }
};

TEST_P(MilestoneEventsTest, SendsTheLevelEventAndTheMilestoneWhenEnoughAdsWereSeen) {
  const MilestoneCase& c = GetParam();
  AdvertisementManager::_totalAdsCount = c.adsShown;
  clock.Advance(c.secondsSinceInstall);
  analytics->OnSendOfferEvent(c.level);
  StepSeconds(4.1);
  EXPECT_EQ(SentToB(), Sorted(c.toB));
  EXPECT_EQ(SentToA(), c.toA);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, MilestoneEventsTest,
    ::testing::Values(MilestoneCase{25, 5, 900, {}, {}}, MilestoneCase{7, 5, 900, {}, {}},
                      MilestoneCase{10, 5, 900, {"LV10"}, {"LV10"}},
                      MilestoneCase{20, 4, 900, {"LV20"}, {"LV20"}},
                      MilestoneCase{20, 5, 600, {"LV20"}, {"LV20"}},
                      MilestoneCase{20, 5, 601, {"LV20", "A3NUbo_USER_20"}, {"LV20"}},
                      MilestoneCase{90, 6, 3600, {"LV90", "B0Nlbo_USER_90"}, {"LV90"}},
                      MilestoneCase{130, 5, 900, {"LV130", "I3NlyUbo_USER_130"}, {"LV130"}},
                      MilestoneCase{140, 5, 900, {"LV140"}, {"LV140"}}));

TEST_F(AdsFixture, TheMilestoneTableHasTwelveLevelsFromTwentyToOneThirty) {
  ASSERT_EQ(analytics->keyValuePairs.size(), 12u);
  EXPECT_EQ(analytics->keyValuePairs.begin()->first, 20);
  EXPECT_EQ(analytics->keyValuePairs.rbegin()->first, 130);
  EXPECT_EQ(analytics->keyValuePairs.at(50), "D3NlyUbo_USER_50");
}

}  // namespace
