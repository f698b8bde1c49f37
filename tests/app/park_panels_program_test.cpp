// The park's panels played through the program as a player meets them, through the HUD's
// real buttons: each panel opened and closed, an ornament bought with a rewarded ad and
// shown in the park, a second location visited and left, and the rating prompt after a
// new slide's panel.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"
#include "support/game_program.h"

namespace {

using testing_support::DumpNode;
using testing_support::DumpText;

// Consent answered ahead; ads that fill after a second, never fail, and pay at once.
constexpr const char* kPlayer =
    "SPLASHFALL_ADS_CONSENT=granted SPLASHFALL_ADS_FILL=1 SPLASHFALL_ADS_LATENCY=1 "
    "SPLASHFALL_ADS_DISPLAY_FAILURE_RATE=0 SPLASHFALL_ADS_REWARD_AT_ONCE=1";

// The ornaments and the settings both live under menuPanel, so a path to the panel alone could not
// tell them apart. The settings are recognised by their sound row instead of a title.
constexpr const char* kOrnaments = "/ParkPanelsCanvas/menuPanel/Dialog/Title";
constexpr const char* kLocations = "/ParkPanelsCanvas/panel/Dialog/Title";
constexpr const char* kSettings = "/ParkPanelsCanvas/menuPanel/Dialog/SoundRow";
constexpr const char* kRate = "/ParkPanelsCanvas/ratePanel/Dialog/Title";
constexpr const char* kEntries = "/ParkPanelsCanvas/panel/Dialog/Entries/";
constexpr const char* kBuoys = "/ParkPanelsCanvas/menuPanel/Dialog/Scroll/menuScroll/Buoys";

// Each test writes any starting level first, then plays one script to its end, and only then reads
// the dumps back by name. The checks therefore run after the program has exited and cannot
// influence it.
class ParkPanelsProgramTest : public testing_support::GameProgramTest {
 protected:
  Outcome Play(const std::string& name, const std::string& steps) {
    return Run(kPlayer, "--script " + Script(name, steps));
  }
  // Builds one script line, with the time written to six decimals: TapAt(2.0, "closeBtn") gives at
  // 2.000000 tap "closeBtn". The quotes are needed for targets with a space, such as "Location 2".
  static std::string TapAt(double time, const std::string& target) {
    return "at " + std::to_string(time) + " tap \"" + target + "\"\n";
  }
  // A player of the given level, with the fresh park's purse.
  void AtLevel(int level) {
    // Stores the level alone, so everything else keeps its starting value. It has to run before
    // Play, because the program reads the file when it starts.
    const auto written = engine::WriteFileAtomically(
        data / "prefs.json", R"({"version": 1, "entries": {"USER_LEVEL_KEY": {"type": "int",
        "value": )" + std::to_string(level) +
                                 "}}}");
    ASSERT_TRUE(written.ok);
  }
  // The location whose world is shown, read from its on-screen markers.
  static std::string ShownWorld(const nlohmann::json& dump) {
    // Stays empty when no marker is on screen. If markers of several worlds were in the dump, the
    // last one would win.
    std::string shown;
    // A dump that could not be parsed contains no such key either, so it ends here and gives a
    // text that no expected name matches.
    if (!dump.contains("nodes")) {
      return "<no dump>";
    }
    for (const nlohmann::json& node : dump["nodes"]) {
      const std::string path = node["path"];
      if (path.starts_with("/ParkWorlds/")) {
        // The prefix "/ParkWorlds/" is 12 characters long. For "/ParkWorlds/Location 1/Gate" the
        // next slash is at 22, so 10 characters are taken: "Location 1".
        shown = path.substr(12, path.find('/', 12) - 12);
      }
    }
    return shown;
  }
};

TEST_F(ParkPanelsProgramTest, EveryPanelOpensFromItsButtonAndCloses) {
  // Each dump comes 0.6 seconds after its tap, which leaves a panel time to open or close. The
  // locations panel is closed by a tap at a bare screen position instead of a button, so that step
  // depends on the window size and the layout.
  Outcome run = Play("panels", TapAt(2.0, "ornamentBtn") + DumpAt(2.6, "ornaments") +
                                   TapAt(2.8, "closeBtn") + DumpAt(3.4, "ornamentsClosed") +
                                   TapAt(3.6, "locationsBtn") + DumpAt(4.2, "locations") +
                                   "at 4.4 tap 270 120\n" + DumpAt(5.0, "locationsClosed") +
                                   TapAt(5.2, "settingsBtn") + DumpAt(5.8, "settings") +
                                   TapAt(6.0, "closeBtn") + DumpAt(6.6, "settingsClosed"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json ornaments = ReadDump("ornaments");
  EXPECT_EQ(DumpText(ornaments, kOrnaments), "Ornaments");
  EXPECT_EQ(DumpText(ornaments, "/menuScroll/IceCream/nameTXT"), "Ice-Cream Stands");
  EXPECT_EQ(DumpText(ornaments, "/menuScroll/IceCream/button/Lock/Text"), "Level 3")
      << "a new player is below the first stand's level";
  EXPECT_EQ(DumpNode(ReadDump("ornamentsClosed"), kOrnaments), nullptr);
  const nlohmann::json locations = ReadDump("locations");
  EXPECT_EQ(DumpText(locations, kLocations), "Locations");
  EXPECT_EQ(DumpText(locations, "/Location 1/Name"), "Splashfall");
  EXPECT_EQ(DumpText(locations, "/Location 2/Name"), "Palm Lagoon") << "the castle's name";
  // The amount is left open; it is enough that the current location shows an income per second.
  EXPECT_NE(DumpText(locations, "/Location 1/Info/infoTxt").find("/sec"), std::string::npos);
  EXPECT_EQ(DumpText(locations, "/Location 2/buttonlockedPanel/levelTxt"), "Level 20");
  EXPECT_EQ(DumpText(locations, "/Location 3/buttonlockedPanel/levelTxt"), "Level 35");
  EXPECT_EQ(DumpNode(ReadDump("locationsClosed"), kLocations), nullptr);
  EXPECT_NE(DumpNode(ReadDump("settings"), kSettings), nullptr);
  EXPECT_EQ(DumpNode(ReadDump("settingsClosed"), kSettings), nullptr);
}

TEST_F(ParkPanelsProgramTest, AnOrnamentBoughtWithARewardedAdAppearsWhenThePanelCloses) {
  AtLevel(12);  // from level 10 an unaffordable ornament offers the ad
  // The ad takes a second to fill, and the dump after the purchase waits 1.2 seconds from the tap.
  // Shortening that gap risks reading the panel before the reward has arrived.
  Outcome run = Play("ornament", TapAt(8.0, "ornamentBtn") + DumpAt(8.6, "offer") +
                                     TapAt(8.8, std::string(kBuoys) + "/button") +
                                     DumpAt(10.0, "bought") + TapAt(10.2, "closeBtn"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json offer = ReadDump("offer");
  // The rest of the test needs the ad offer, so its absence ends the test here and prints the
  // whole dump for diagnosis.
  ASSERT_NE(DumpNode(offer, std::string(kBuoys) + "/adImage"), nullptr) << offer.dump(1);
  // The price of 12000 is far above the purse of 1000 checked below, which is what makes this
  // ornament unaffordable and brings up the ad.
  EXPECT_EQ(DumpText(offer, std::string(kBuoys) + "/button/Price"), "12.00 K");
  const nlohmann::json bought = ReadDump("bought");
  EXPECT_EQ(DumpText(bought, std::string(kBuoys) + "/descriptionTXT"),
            "A first buoy bobs in the water. +1% experience.");
  // A filled pip marks the first level of the ornament as owned.
  EXPECT_NE(DumpNode(bought, std::string(kBuoys) + "/levelParent/Pip/Fill"), nullptr);
  EXPECT_EQ(DumpText(bought, "/TopBar/Coins/coinsTxt"), "1000") << "the ad paid for it";
}

TEST_F(ParkPanelsProgramTest, ASecondLocationIsVisitedAndLeftFromThePanel) {
  AtLevel(25);
  // The last dump, "sent", is not read. It keeps the program running past the final switch, so
  // that the events checked at the end can still go out.
  Outcome run = Play("switch", DumpAt(1.5, "home") + TapAt(2.0, "locationsBtn") +
                                   TapAt(2.6, std::string(kEntries) + "Location 2/button") +
                                   DumpAt(3.4, "away") + TapAt(3.6, "locationsBtn") +
                                   DumpAt(4.2, "awayPanel") +
                                   TapAt(4.4, std::string(kEntries) + "Location 1/button") +
                                   DumpAt(5.2, "back") + DumpAt(7.5, "sent"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The worlds are numbered from 0 but the entries in the panel from 1, so the entry "Location 2"
  // leads to the world "Location 1".
  EXPECT_EQ(ShownWorld(ReadDump("home")), "Location 0");
  const nlohmann::json away = ReadDump("away");
  EXPECT_EQ(ShownWorld(away), "Location 1");
  EXPECT_EQ(DumpNode(away, kLocations), nullptr) << "the panel closes after the switch";
  const nlohmann::json awayPanel = ReadDump("awayPanel");
  const nlohmann::json* current = DumpNode(awayPanel, "/Location 2/button");
  ASSERT_NE(current, nullptr);
  // The default of true makes a missing field fail here, the opposite of a check that expects a
  // button to be usable.
  EXPECT_FALSE(current->value("interactable", true)) << "the current location's entry";
  EXPECT_EQ(ShownWorld(ReadDump("back")), "Location 0");
  std::vector<std::string> switches;
  // Keeps the events whose name ends in _location, whatever comes before it. An event of another
  // kind about locations would also land in the list and break the comparison below, which is
  // intended to cover order and number as well.
  for (const std::string& event : SentToA()) {
    if (event.find("_location ") != std::string::npos) {
      switches.push_back(event);
    }
  }
  // Opening the panel at level 25 made location 1's progress, so the first press switches.
  EXPECT_EQ(switches, (std::vector<std::string>{"switch_location 1", "switch_location 0"}));
}

TEST_F(ParkPanelsProgramTest, TheRatingPromptFollowsANewSlidesPanelAndLaterClosesIt) {
  AtLevel(5);
  // The slide panel is closed at 4.0 seconds. The prompt must be absent at 8.5, 4.5 seconds later,
  // and present at 9.5, 5.5 seconds later, which pins the delay of five seconds to within half a
  // second on either side.
  Outcome run = Play("rate", TapAt(2.0, "upgradeSlidesBtn") +
                                 TapAt(4.0, "/HUD Canvas/NewSlide/lvlUpPanel/Dialog/closeBtn") +
                                 DumpAt(8.5, "waiting") + DumpAt(9.5, "prompt") +
                                 TapAt(9.8, "laterBtn") + DumpAt(10.4, "later"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(DumpNode(ReadDump("waiting"), kRate), nullptr) << "five seconds after the close";
  const nlohmann::json prompt = ReadDump("prompt");
  EXPECT_EQ(DumpText(prompt, kRate), "Enjoying your park?");
  EXPECT_EQ(DumpText(prompt, "/ratePanel/Dialog/laterBtn/Label"), "Later");
  EXPECT_EQ(DumpNode(ReadDump("later"), kRate), nullptr);
}

}  // namespace
