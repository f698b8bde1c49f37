// Ads played through the program as a player meets them, driven by scripts and read back
// from UI dumps: the consent form on a fresh data folder, a rewarded ad watched to its
// reward, and one closed early.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "platform/json_lines.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/ui_dump.h"

namespace {

using Outcome = testing_support::ProgramOutcome;

// Services that fill at once, after one second, and never fail to display.
constexpr const char* kReliableAds =
    "SPLASHFALL_ADS_FILL=1 SPLASHFALL_ADS_LATENCY=1 SPLASHFALL_ADS_DISPLAY_FAILURE_RATE=0 ";

class AdsProgramTest : public ::testing::Test {
 protected:
  Outcome Run(const std::string& environment, const std::string& arguments) {
    return testing_support::RunProgram("env SDL_AUDIODRIVER=dummy " + environment +
                                       " timeout 120 " SPLASHFALL_BINARY_DIR
                                       "/src/app/splashfall --headless --fast --seed 3 "
                                       "--data-dir " +
                                       data.path().string() + " " + arguments);
  }
  std::string Script(const std::string& name, const std::string& text) {
    const auto file = data / (name + ".txt");
    std::ofstream(file) << text;
    return file.string();
  }
  std::string Dump(const std::string& name) const { return (data / (name + ".json")).string(); }
  nlohmann::json ReadDump(const std::string& name) const {
    std::optional<std::string> text = engine::ReadTextFile(Dump(name));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }
  std::vector<std::string> SentToA() const {
    return testing_support::EventNames(data / "analytics" / "attribution_a.jsonl");
  }

  testing_support::TempDir data;
};

const nlohmann::json* Node(const nlohmann::json& dump, const std::string& suffix) {
  return testing_support::DumpNode(dump, suffix);
}

std::string TextOf(const nlohmann::json& dump, const std::string& suffix) {
  return testing_support::DumpText(dump, suffix);
}

TEST_F(AdsProgramTest, TheConsentFormAsksOnceAndItsTappedAnswerIsKeptAfterARestart) {
  const std::string script = Script("consent", "at 3.0 dump-ui " + Dump("asking") +
                                                   "\n"
                                                   "at 3.5 tap Accept\n"
                                                   "at 4.5 dump-ui " +
                                                   Dump("answered") + "\n");
  Outcome first = Run("", "--script " + script);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const nlohmann::json asking = ReadDump("asking");
  const nlohmann::json* dialog = Node(asking, "/Ads Canvas/Consent/Dialog");
  ASSERT_NE(dialog, nullptr) << asking.dump(1);
  EXPECT_EQ(TextOf(asking, "/Consent/Dialog/Title"), "Your privacy matters");
  const nlohmann::json* accept = Node(asking, "/Consent/Dialog/Buttons/Accept");
  ASSERT_NE(accept, nullptr);
  EXPECT_TRUE(accept->value("interactable", false));
  EXPECT_EQ(Node(ReadDump("answered"), "/Ads Canvas/Consent"), nullptr);
  const std::string prefs = engine::ReadTextFile(data / "prefs.json").value_or("");
  EXPECT_NE(prefs.find("\"granted\""), std::string::npos) << prefs;

  Outcome second = Run("", "--seconds 5 --dump-ui " + Dump("restarted"));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const nlohmann::json restarted = ReadDump("restarted");
  ASSERT_TRUE(restarted.is_object());
  EXPECT_EQ(Node(restarted, "/Ads Canvas/Consent"), nullptr);
  EXPECT_EQ(second.output.find("consent form shown"), std::string::npos);
}

TEST_F(AdsProgramTest, ARewardedAdCountsDownOnScreenAndItsRewardArrives) {
  const std::string script = Script("watch",
                                    "at 8.0 tap Rewarded\n"
                                    "at 9.0 tap 270 700\n"
                                    "at 10.0 dump-ui " +
                                        Dump("counting") +
                                        "\n"
                                        "at 14.0 tap Close\n"
                                        "at 14.5 tap 270 700\n"
                                        "at 14.6 dump-ui " +
                                        Dump("tapped") +
                                        "\n"
                                        "at 15.0 dump-ui " +
                                        Dump("after") + "\n");
  Outcome run = Run(std::string(kReliableAds) + "SPLASHFALL_ADS_CONSENT=granted",
                    "--scene ads_lab --script " + script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json counting = ReadDump("counting");
  EXPECT_EQ(TextOf(counting, "/Full Screen Ad/Status"), "Reward in 4 s") << counting.dump(1);
  EXPECT_EQ(TextOf(counting, "/Countdown/Seconds"), "4");
  const nlohmann::json* cover = Node(counting, "/Ads Canvas/Full Screen Ad");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ((*cover)["rect"], nlohmann::json::array({0.0, 0.0, 540.0, 960.0}));
  EXPECT_EQ(Node(counting, "/TapMarker"), nullptr) << "a tap under the ad reached the park";
  EXPECT_NE(Node(ReadDump("tapped"), "/TapMarker"), nullptr) << "the park hears taps again";
  const nlohmann::json after = ReadDump("after");
  EXPECT_EQ(Node(after, "/Full Screen Ad"), nullptr);
  EXPECT_NE(TextOf(after, "/Panel/Status").find("Rewards: 1 "), std::string::npos)
      << TextOf(after, "/Panel/Status");
  const auto sent = SentToA();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "total_reward"), 1);
}

TEST_F(AdsProgramTest, ClosingARewardedAdEarlyAsksFirstThenPaysNothing) {
  const std::string script = Script("leave",
                                    "at 8.0 tap Rewarded\n"
                                    "at 9.0 tap Close\n"
                                    "at 9.5 dump-ui " +
                                        Dump("asked") +
                                        "\n"
                                        "at 10.0 tap Leave\n"
                                        "at 17.0 dump-ui " +
                                        Dump("after") + "\n");
  Outcome run = Run(std::string(kReliableAds) + "SPLASHFALL_ADS_CONSENT=granted",
                    "--scene ads_lab --script " + script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json asked = ReadDump("asked");
  EXPECT_EQ(TextOf(asked, "/Forfeit/Dialog/Message"),
            "If you close it now, you will not get your reward.");
  const nlohmann::json after = ReadDump("after");
  EXPECT_EQ(Node(after, "/Full Screen Ad"), nullptr);
  const std::string status = TextOf(after, "/Panel/Status");
  EXPECT_NE(status.find("Rewards: 0 "), std::string::npos) << status;
  EXPECT_NE(status.find("Closed: 1"), std::string::npos) << status;
  const auto sent = SentToA();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "total_reward"), 0);
}

}  // namespace
