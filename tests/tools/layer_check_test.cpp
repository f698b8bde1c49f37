// The layer order of src/ (src/layers.txt) holds on the real tree, and a planted include
// that goes up the order is caught, by the library and by the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "layer_order.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using layer_check::LayerOrder;
using layer_check::Violation;

const fs::path kSourceTree = fs::path(SPLASHFALL_SOURCE_DIR) / "src";
const std::string kProgram = SPLASHFALL_BINARY_DIR "/tools/splashfall-layer-check";

// A file that cannot be opened reads as empty text, which LayerOrder::Parse then refuses with "no
// layers listed".
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Parses the real layers.txt afresh on each call, so the planted trees are judged by the same
// order as src/ itself.
LayerOrder RealOrder() {
  std::string error;
  std::optional<LayerOrder> order = LayerOrder::Parse(ReadFile(kSourceTree / "layers.txt"), error);
  EXPECT_TRUE(order) << error;
  return *order;
}

// Turns violations into their printed lines, so a failed comparison shows the messages themselves
// and the tests can state whole lines as expected.
std::vector<std::string> Described(const std::vector<Violation>& violations) {
  std::vector<std::string> lines;
  for (const Violation& violation : violations) {
    lines.push_back(layer_check::Describe(violation));
  }
  return lines;
}

// A small tree under the real order: each file includes what the case says.
class PlantedTree : public testing::Test {
 protected:
  // Makes the parent folders first, since ofstream does not create them. Writing an existing file
  // replaces its text, and the temporary stream is closed at the end of the statement, so a check
  // that follows sees the new content.
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((dir.path() / file).parent_path());
    std::ofstream(dir.path() / file) << text;
  }
  // Builds a chain in which each file includes only from lower layers: clock.h, mesh.h, bank.h,
  // park.cpp. The include of missing/lib.h matches no layer and no file in the tree, so it must
  // pass as an outside header.
  void SetUp() override {
    fs::copy_file(kSourceTree / "layers.txt", dir.path() / "layers.txt");
    Write("engine/core/clock.h", "#pragma once\n#include <vector>\n");
    Write("engine/render/mesh.h", "#pragma once\n#include \"engine/core/clock.h\"\n");
    Write("park/core/bank.h", "#pragma once\n#include \"engine/render/mesh.h\"\n");
    Write("scenes/park.cpp", "#include \"park/core/bank.h\"\n#include \"missing/lib.h\"\n");
  }
  // Takes the order from the source tree, not from the copy of layers.txt in the temporary folder.
  std::vector<std::string> Check() { return Described(CheckTree(dir.path(), RealOrder())); }
  testing_support::TempDir dir;
};

TEST(LayerCheck, TheSourceTreeKeepsItsLayerOrder) {
  EXPECT_EQ(Described(CheckTree(kSourceTree, RealOrder())), std::vector<std::string>{});
}

TEST_F(PlantedTree, IncludesDownTheOrderPass) {
  EXPECT_EQ(Check(), std::vector<std::string>{});
}

// One case: `file` is added to the planted tree, or replaced there, with `text`, and `expected` is
// the full line that must be reported.
struct Plant {
  std::string name;
  std::string file;
  std::string text;
  std::string expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Plant; without it
// the parameter would not print as its short name.
void PrintTo(const Plant& plant, std::ostream* out) {
  *out << plant.name;
}

class PlantedViolation : public PlantedTree, public testing::WithParamInterface<Plant> {};

// The list must match exactly, so the untouched files of the tree may add no violation of their
// own.
TEST_P(PlantedViolation, IsReportedWithFileAndLine) {
  Write(GetParam().file, GetParam().text);
  EXPECT_EQ(Check(), std::vector<std::string>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlantedViolation,
    testing::Values(Plant{"CoreIncludesPark", "engine/core/clock.h",
                          "#pragma once\n\n#include \"park/core/bank.h\"\n",
                          "engine/core/clock.h:3: includes park/core/bank.h of a higher layer "
                          "(engine/core may not include park)"},
                    Plant{"RendererIncludesUi", "engine/render/pass.cpp",
                          "#include \"engine/render/mesh.h\"\n#include \"engine/ui/canvas.h\"\n",
                          "engine/render/pass.cpp:2: includes engine/ui/canvas.h of a higher layer "
                          "(engine/render may not include engine/ui)"},
                    Plant{"PeersIncludeEachOther", "engine/tween/tween.h",
                          "  #  include \"engine/audio/mixer.h\"\n",
                          "engine/tween/tween.h:1: includes engine/audio/mixer.h of a peer "
                          "(engine/tween may not include engine/audio)"},
                    Plant{"FileOutsideEveryLayer", "tools/helper.cpp", "int x;\n",
                          "tools/helper.cpp: is in no layer"}),
    [](const testing::TestParamInfo<Plant>& info) { return info.param.name; });

// Runs the program twice on one folder, before and after the planted include, so the change of
// exit code from 0 to 1 can come only from that file.
TEST_F(PlantedTree, TheProgramFailsOnAPlantedUpwardIncludeAndPassesWithout) {
  testing_support::ProgramOutcome clean =
      testing_support::RunProgram(kProgram + " " + dir.path().string());
  EXPECT_EQ(clean.exitCode, 0) << clean.output;
  Write("engine/core/clock.h", "#include \"scenes/park.cpp\"\n");
  testing_support::ProgramOutcome broken =
      testing_support::RunProgram(kProgram + " " + dir.path().string());
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_NE(broken.output.find("engine/core/clock.h:1: includes scenes/park.cpp"),
            std::string::npos)
      << broken.output;
}

TEST(LayerCheck, OrdersThatSayNothingOrRepeatAFolderAreRefused) {
  std::string error;
  EXPECT_FALSE(LayerOrder::Parse("# only a comment\n\n", error));
  EXPECT_EQ(error, "no layers listed");
  // The first line gives engine rank 0; on the second, park is accepted and engine is then found
  // already listed, so a repeat is refused across lines too.
  EXPECT_FALSE(LayerOrder::Parse("engine\npark engine\n", error));
  EXPECT_EQ(error, "folder engine is listed twice");
}

// Both puzzle/framework and puzzle hold the first path, and the longer one wins although it is
// listed first or last. In puzzlebox/x.h the character after "puzzle" is b, not a slash, so no
// folder holds it. The ranks here are 1 and 2, following the lines.
TEST(LayerCheck, AFileBelongsToTheLongestFolderHoldingIt) {
  std::string error;
  std::optional<LayerOrder> order = LayerOrder::Parse("park\npuzzle/framework\npuzzle\n", error);
  ASSERT_TRUE(order) << error;
  EXPECT_EQ(order->FolderOf("puzzle/framework/ui/x.h"), "puzzle/framework");
  EXPECT_EQ(order->FolderOf("puzzle/game/x.h"), "puzzle");
  EXPECT_EQ(order->FolderOf("puzzlebox/x.h"), std::nullopt);
  EXPECT_LT(order->RankOf("puzzle/framework"), order->RankOf("puzzle"));
}

}  // namespace
