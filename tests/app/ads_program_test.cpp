// Ads played through the program as a player meets them, driven by scripts and read back
// from UI dumps: the consent form on a fresh data folder, a rewarded ad watched to its
// reward, and one closed early.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "support/game_program.h"

namespace {

using Outcome = testing_support::ProgramOutcome;
using testing_support::DumpNode;
using testing_support::DumpText;

// Services that fill at once, after one second, and never fail to display.
constexpr const char* kReliableAds =
    "SPLASHFALL_ADS_FILL=1 SPLASHFALL_ADS_LATENCY=1 SPLASHFALL_ADS_DISPLAY_FAILURE_RATE=0 ";

using AdsProgramTest = testing_support::GameProgramTest;

// Both runs use the fixture's one data folder, so the answer tapped in the first is what the
// second must find. The empty first argument sets no consent through the environment, unlike the
// tests below, so the form has a reason to appear.
TEST_F(AdsProgramTest, TheConsentFormAsksOnceAndItsTappedAnswerIsKeptAfterARestart) {
  const std::string script = Script("consent", "at 3.0 dump-ui " + Dump("asking") +
                                                   "\n"
                                                   "at 3.5 tap Accept\n"
                                                   "at 4.5 dump-ui " +
                                                   Dump("answered") + "\n");
  Outcome first = Run("", "--script " + script);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const nlohmann::json asking = ReadDump("asking");
  const nlohmann::json* dialog = DumpNode(asking, "/Ads Canvas/Consent/Dialog");
  ASSERT_NE(dialog, nullptr) << asking.dump(1);
  EXPECT_EQ(DumpText(asking, "/Consent/Dialog/Title"), "Your privacy matters");
  const nlohmann::json* accept = DumpNode(asking, "/Consent/Dialog/Buttons/Accept");
  ASSERT_NE(accept, nullptr);
  EXPECT_TRUE(accept->value("interactable", false));
  // The node pointer is only compared with null here, so the dump may be a temporary; the nodes
  // read above need the named dump to stay alive.
  EXPECT_EQ(DumpNode(ReadDump("answered"), "/Ads Canvas/Consent"), nullptr);
  // An unreadable file becomes an empty string, so the search below fails as an expectation
  // instead of reading an empty optional.
  const std::string prefs = engine::ReadTextFile(data / "prefs.json").value_or("");
  EXPECT_NE(prefs.find("\"granted\""), std::string::npos) << prefs;

  // Without a script the dump is written at the end of the run. Five seconds is past the 3.0 at
  // which the first run already showed the form, so its absence is not just a matter of looking
  // too early.
  Outcome second = Run("", "--seconds 5 --dump-ui " + Dump("restarted"));
  ASSERT_EQ(second.exitCode, 0) << second.output;
  const nlohmann::json restarted = ReadDump("restarted");
  ASSERT_TRUE(restarted.is_object());
  EXPECT_EQ(DumpNode(restarted, "/Ads Canvas/Consent"), nullptr);
  // The dump shows only the last moment; the log also catches a form that came up and went away
  // before it.
  EXPECT_EQ(second.output.find("consent form shown"), std::string::npos);
}

// The display still says 4 s at 10.0, so the Close tap at 14.0 comes when the countdown has run
// out, and the ad closes with its reward earned.
TEST_F(AdsProgramTest, ARewardedAdCountsDownOnScreenAndItsRewardArrives) {
  // The same point of the park is tapped twice, at 9.0 under the ad and at 14.5 after it has
  // closed; only the second tap may leave a marker.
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
  // The constant ends in a space, so one more setting can be appended directly.
  Outcome run = Run(std::string(kReliableAds) + "SPLASHFALL_ADS_CONSENT=granted",
                    "--scene ads_lab --script " + script);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json counting = ReadDump("counting");
  EXPECT_EQ(DumpText(counting, "/Full Screen Ad/Status"), "Reward in 4 s") << counting.dump(1);
  EXPECT_EQ(DumpText(counting, "/Countdown/Seconds"), "4");
  const nlohmann::json* cover = DumpNode(counting, "/Ads Canvas/Full Screen Ad");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ((*cover)["rect"], nlohmann::json::array({0.0, 0.0, 540.0, 960.0}));
  EXPECT_EQ(DumpNode(counting, "/TapMarker"), nullptr) << "a tap under the ad reached the park";
  // This is the counterpart of the check above: the point does make a marker once the ad is gone,
  // so the missing marker under the ad means the tap was stopped there.
  EXPECT_NE(DumpNode(ReadDump("tapped"), "/TapMarker"), nullptr) << "the park hears taps again";
  const nlohmann::json after = ReadDump("after");
  EXPECT_EQ(DumpNode(after, "/Full Screen Ad"), nullptr);
  // The space after the figure keeps a count such as 10 or 12 from passing as 1.
  EXPECT_NE(DumpText(after, "/Panel/Status").find("Rewards: 1 "), std::string::npos)
      << DumpText(after, "/Panel/Status");
  const auto sent = SentToA();
  // Counting instead of searching makes a reward that is reported twice fail as well.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "total_reward"), 1);
}

// Close is tapped at 9.0, well inside a countdown that the test above finds at 4 s a second later.
// The last dump waits until 17.0, past the time the full reward would have come, so a late payment
// would still show.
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
  EXPECT_EQ(DumpText(asked, "/Forfeit/Dialog/Message"),
            "If you close it now, you will not get your reward.");
  const nlohmann::json after = ReadDump("after");
  EXPECT_EQ(DumpNode(after, "/Full Screen Ad"), nullptr);
  const std::string status = DumpText(after, "/Panel/Status");
  EXPECT_NE(status.find("Rewards: 0 "), std::string::npos) << status;
  // Zero rewards would also be the status of an ad that never played; the closed count tells the
  // two apart.
  EXPECT_NE(status.find("Closed: 1"), std::string::npos) << status;
  const auto sent = SentToA();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "total_reward"), 0);
}

}  // namespace
