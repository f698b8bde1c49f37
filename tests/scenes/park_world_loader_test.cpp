// The park's scene files are checked at start-up: a damaged or mistaken one stops the game
// with one line naming the file and the field, before any scene runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "scenes/game_content.h"
#include "scenes/world/park_world_loader.h"
#include "scenes/world/park_world_parser.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

// A file that cannot be opened gives an empty string instead of an error; json::parse in the test
// body then throws on it, so the case still fails.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One way to spoil a good scene file. `what` becomes the test's name, `damage` edits the parsed
// document in place, and `expected` is a fragment of the message, not the whole of it.
struct LoaderCase {
  const char* what;
  std::function<void(json&)> damage;
  const char* expected;
};

// The content is loaded once for the whole suite, because the cases only read the settings from
// it. What they damage is their own freshly parsed copy of the scene file, so no case sees
// another's edits.
class ParkWorldLoaderTest : public ::testing::TestWithParam<LoaderCase> {
 protected:
  static void SetUpTestSuite() {
    auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
    ASSERT_EQ(loaded.error, "");
    content = new scenes::GameContent(std::move(loaded.content));
  }
  static void TearDownTestSuite() {
    delete content;
    content = nullptr;
  }
  static inline scenes::GameContent* content = nullptr;
};

TEST_P(ParkWorldLoaderTest, RefusesWithAMessageNamingTheFault) {
  json document =
      json::parse(ReadText(SPLASHFALL_SOURCE_DIR "/content/park/scene/location_0.json"));
  // The edit is made on the JSON tree and dumped back to text, since the parser takes text. The
  // document stays valid JSON that way, and only the chosen field is at fault.
  GetParam().damage(document);
  scenes::ParkWorldResult parsed = scenes::ParseParkWorld(document.dump(), "scene/location_0.json");
  std::string error = parsed.error;
  // Refusal can come from two stages: parsing, then a check of the parsed world against the
  // settings of location 0. The second runs only when the first found nothing, and a case passes
  // whichever stage speaks up.
  if (error.empty()) {
    error = scenes::CheckParkWorld(parsed.world, content->park.locationSettings[0],
                                   "scene/location_0.json");
  }
  // If neither stage refuses the document, the error is empty and both searches fail, so damage
  // that goes unnoticed cannot pass.
  EXPECT_NE(error.find("scene/location_0.json"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, ParkWorldLoaderTest,
    ::testing::Values(
        LoaderCase{"missing", [](json& d) { d.erase("camera"); }, "\"camera\" is missing"},
        LoaderCase{"misspelt", [](json& d) { d["sunn"] = d["sun"]; }, "\"sunn\" is not a field"},
        LoaderCase{"nested misspelt", [](json& d) { d["pool"]["rimWith"] = 1; },
                   "pool: \"rimWith\" is not a field"},
        LoaderCase{"colour", [](json& d) { d["pool"]["rimColor"] = "blue"; },
                   "\"rimColor\" must be a colour"},
        LoaderCase{"point",
                   [](json& d) {
                     d["spawnPoint"] = json::array({1, 2});
                   },
                   "\"spawnPoint\" must be an array of 3 numbers"},
        LoaderCase{"far coordinate",
                   [](json& d) { d["slidePacks"][0]["slides"][0]["entrance"][0][0] = 1e9; },
                   "\"entrance\" holds a number beyond ±10000"},
        LoaderCase{"far negative coordinate", [](json& d) { d["spawnPoint"][2] = -1e9; },
                   "\"spawnPoint\" holds a number beyond ±10000"},
        LoaderCase{"endless path",
                   [](json& d) {
                     // The loop ends at 1025 points, the first count over the limit. Repeating a
                     // point the file already holds keeps each entry well formed, which leaves the
                     // length as the only fault.
                     auto& path = d["slidePacks"][0]["slides"][0]["entrance"];
                     while (path.size() <= 1024) {
                       path.push_back(path[0]);
                     }
                   },
                   "\"entrance\" holds more than 1024 points"},
        LoaderCase{"location", [](json& d) { d["locationNumber"] = 2; },
                   "\"locationNumber\" must be 0"},
        LoaderCase{"two packs", [](json& d) { d["slidePacks"].erase(2); }, "must hold 3 packs"},
        LoaderCase{"missing slide",
                   [](json& d) {
                     // Only slide 0 stays, so index 1 is the first one that no longer leads to a
                     // slide.
                     auto& slides = d["slidePacks"][0]["slides"];
                     slides.erase(slides.begin() + 1, slides.end());
                   },
                   "uses slide 1 of slide pack 0, which has only 1 slides"},
        LoaderCase{"short climb",
                   [](json& d) { d["slidePacks"][1]["slides"][0]["entrance"].erase(1); },
                   "slides[0] needs at least 2 entrance points"},
        LoaderCase{"too few ornament places",
                   [](json& d) {
                     // Places 0 to 2 stay, three in all, while the message counts levels up to 7.
                     auto& places = d["ornaments"]["Palm"]["places"];
                     places.erase(places.begin() + 3, places.end());
                   },
                   "ornament \"Palm\" has 3 places but can be bought up to level 7"},
        LoaderCase{"unknown ornament",
                   [](json& d) { d["ornaments"]["Fountain"] = d["ornaments"]["Palm"]; },
                   "\"Fountain\" is not an ornament of this location"},
        LoaderCase{"unknown prop", [](json& d) { d["decor"][0]["kind"] = "statue"; },
                   "unknown kind \"statue\""},
        LoaderCase{"no figures", [](json& d) { d["figures"]["templates"] = 0; },
                   "figures.templates must be at least 1"},
        LoaderCase{"empty palette", [](json& d) { d["figures"]["skins"] = json::array(); },
                   "\"skins\" must be a non-empty array of colours"}),
    [](const ::testing::TestParamInfo<LoaderCase>& info) {
      // Test names may hold only letters, digits and underscores, so "far negative coordinate"
      // becomes "far_negative_coordinate". Names must also differ from each other within the
      // suite, so a new case needs its own `what`.
      std::string name = info.param.what;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// Covers the two faults the table above cannot express, as its cases start from a file that was
// read and parsed.
TEST(ParkWorldLoaderFileTest, NotJsonAndMissingFilesAreRefusedToo) {
  EXPECT_EQ(scenes::ParseParkWorld("{ not json", "scene/location_0.json").error,
            "scene/location_0.json: is not valid JSON");
  // A content folder with the tuning but without the scene files.
  testing_support::TempDir folder;
  // Works on a copy so that the removal below leaves the shipped folder alone. The recursive
  // option is needed to bring the subfolders along, among them the one holding the scene files.
  std::filesystem::copy(SPLASHFALL_SOURCE_DIR "/content", folder.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder / "park" / "scene" / "location_2.json");
  auto loaded = scenes::LoadGameContent(folder.path());
  EXPECT_NE(loaded.error.find("scene/location_2.json: cannot be read"), std::string::npos)
      << loaded.error;
}

}  // namespace
