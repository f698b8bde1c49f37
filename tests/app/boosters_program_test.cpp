// The boosters played through the program as a player at level 6 meets them, driven by
// scripts with the ads services filling at once and paying at once, and read back from UI
// dumps and the run report: a round booster taken through a rewarded ad, the ten-minute
// doubling, and the drone tapped in flight.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/json_output.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using Outcome = testing_support::ProgramOutcome;

constexpr const char* kInstantAds =
    "SPLASHFALL_ADS_FILL=1 SPLASHFALL_ADS_LATENCY=1 SPLASHFALL_ADS_DISPLAY_FAILURE_RATE=0 "
    "SPLASHFALL_ADS_CONSENT=granted SPLASHFALL_ADS_REWARD_AT_ONCE=1 ";

class BoostersProgramTest : public ::testing::Test {
 protected:
  // A player of level 6: round boosters are offered from above level 5.
  void SetUp() override {
    std::ofstream(data / "prefs.json")
        << R"({"entries": {"USER_LEVEL_KEY": {"type": "int", "value": 6}}, "version": 1})";
  }
  Outcome Run(const std::string& script) {
    const auto file = data / "script.txt";
    std::ofstream(file) << script;
    return testing_support::RunProgram(std::string("env SDL_AUDIODRIVER=dummy ") + kInstantAds +
                                       " timeout 120 " SPLASHFALL_BINARY_DIR
                                       "/src/app/splashfall --headless --fast --seed 3 "
                                       "--report --data-dir " +
                                       data.path().string() + " --script " + file.string());
  }
  std::string Dump(const std::string& name) const { return (data / (name + ".json")).string(); }
  nlohmann::json ReadDump(const std::string& name) const {
    return testing_support::ReadJsonFile(Dump(name));
  }

  testing_support::TempDir data;
};

// The node whose path ends in `suffix`, or null.
const nlohmann::json* Find(const nlohmann::json& dump, const std::string& suffix) {
  for (const nlohmann::json& node : dump["nodes"]) {
    if (node["path"].get<std::string>().ends_with(suffix)) {
      return &node;
    }
  }
  return nullptr;
}

std::string Text(const nlohmann::json& dump, const std::string& suffix) {
  const nlohmann::json* node = Find(dump, suffix);
  return node ? node->value("text", std::string()) : "<no node " + suffix + ">";
}

// The first offer (40 s after the tuning arrives) is the speed booster.
TEST_F(BoostersProgramTest, ARoundBoosterTakenThroughARewardedAdSpeedsTheParkUpAndCountsDown) {
  Outcome run = Run("at 41.5 dump-ui " + Dump("offered") +
                    "\n"
                    "at 42.0 tap offerBtn\n"
                    "at 44.0 dump-ui " +
                    Dump("early") + "\nat 50.0 dump-ui " + Dump("later") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json offered = ReadDump("offered");
  const nlohmann::json* offer = Find(offered, "/RoundBooster/parent/Slide/Pulse/offerBtn");
  ASSERT_NE(offer, nullptr) << offered.dump(1);
  EXPECT_TRUE(offer->value("interactable", false));
  EXPECT_EQ(Find(offered, "/SpeedBooster/TimerIndicator"), nullptr);
  const std::string badge = "/RoundBooster/Badges/SpeedBooster/TimerIndicator/TimerText";
  EXPECT_EQ(Text(ReadDump("early"), badge), "00:28");
  EXPECT_EQ(Text(ReadDump("later"), badge), "00:22");
  // Game time ran at twice the real time for the booster's 8 seconds.
  const nlohmann::json report = testing_support::RunReport(run.output);
  ASSERT_TRUE(report.is_object()) << run.output;
  EXPECT_NEAR(report["scaled_game_seconds"].get<double>() - report["game_seconds"].get<double>(),
              8.0, 0.2);
}

TEST_F(BoostersProgramTest, TheTenMinuteDoublingIsTakenAndCountsDownOnItsBadge) {
  Outcome run =
      Run("at 10.0 tap doubleProfit10MinsBtn\n"
          "at 12.0 dump-ui " +
          Dump("taken") + "\nat 20.0 dump-ui " + Dump("later") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json taken = ReadDump("taken");
  const nlohmann::json* button = Find(taken, "/BoostButtons/doubleProfit10MinsBtn");
  ASSERT_NE(button, nullptr) << taken.dump(1);
  EXPECT_FALSE(button->value("interactable", true));
  const std::string badge = "/doubleProfit10MinsBtn/doubleTimer/double10MinTxt";
  EXPECT_EQ(Text(taken, badge), "09:58");
  EXPECT_EQ(Text(ReadDump("later"), badge), "09:50");
}

// The drone takes off after 90 s of play; at level 6 a tap opens the ten-fold offer.
TEST_F(BoostersProgramTest, TheDroneFliesAcrossIsTappedAndPaysTenFoldAfterAnAd) {
  Outcome run = Run("at 89.0 dump-ui " + Dump("home") + "\nat 91.3 dump-ui " + Dump("flying") +
                    "\nat 91.3 tap droneBtn\nat 92.0 dump-ui " + Dump("panel") +
                    "\nat 92.5 tap get10xRewardBtn\nat 95.0 dump-ui " + Dump("paid") + "\n");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::string drone = "/Drone/DroneLayer/droneBtn";
  const nlohmann::json homeDump = ReadDump("home");
  const nlohmann::json flyingDump = ReadDump("flying");
  const nlohmann::json* home = Find(homeDump, drone);
  const nlohmann::json* flying = Find(flyingDump, drone);
  ASSERT_NE(home, nullptr);
  ASSERT_NE(flying, nullptr);
  EXPECT_FALSE(home->value("interactable", true));
  EXPECT_GE((*home)["rect"][0].get<double>(), 540.0) << "waits beyond the right edge";
  EXPECT_TRUE(flying->value("interactable", false));
  EXPECT_LT((*flying)["rect"][0].get<double>(), 430.0) << "over the park";
  const nlohmann::json panel = ReadDump("panel");
  const std::string tenth = Text(panel, "/close10xRewardBtn/Price/rewardOriginalTxt");
  const std::string all = Text(panel, "/Dialog/Reward/reward10xTxt");
  EXPECT_EQ(all, tenth + "0") << "ten times the tenth";
  const nlohmann::json paid = ReadDump("paid");
  EXPECT_EQ(Find(paid, "/DroneReward/droneReward10xPanel"), nullptr);
  EXPECT_NE(Text(paid, "/TopBar/Coins/coinsTxt"), Text(panel, "/TopBar/Coins/coinsTxt"));
  const nlohmann::json report = testing_support::RunReport(run.output);
  ASSERT_TRUE(report.is_object()) << run.output;
  EXPECT_GE(report["coins"][0].get<double>(), 10.0 * std::stod(tenth));
}

}  // namespace
