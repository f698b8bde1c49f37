// Every damaged, hostile or mistaken input the game and the save tool are known to meet, run
// as a player would meet it: each gives its clear message and exit code, keeps the bad file
// aside (never destroyed), and loses nothing else.
//
// Each case starts from a data folder holding a good save (4321 coins) and good preferences
// (player level 7), then damages one thing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/serial/stream_builder.h"
#include "park/core/data_serializer.h"
#include "reliability/game_runs.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace reliability;

constexpr uint64_t kSavedCoins = 4321;
constexpr int kSavedLevel = 7;

// The program a case starts. Only the game gets default arguments; the tools run with just what
// the case lists.
enum class Program { Game, SaveTool, LevelTool };
// What besides the damaged file must come through whole.
enum class Keeps { SaveAndPrefs, Save, Prefs };

// One row of the table. Rows are filled by position, so the order of the fields matters, and
// fields left off at the end take the defaults given here.
struct BadInput {
  const char* name;
  // Gets the data folder after the good files are in place. It may be null, and the case then runs
  // on undamaged data.
  std::function<void(const fs::path& data)> damage;
  Program program = Program::Game;
  std::vector<std::string> arguments;  // after the game's "--headless --fast --data-dir DATA";
                                       // DATA in an argument stands for the data folder
  int exitCode = 0;
  // An empty text is found in any output, so such a case rests on its exit code and on what is
  // kept.
  const char* message = "";     // in the program's output
  const char* aside = nullptr;  // what the bad file is moved to (a name's start), if anything
  // Names what the case itself leaves whole: a case that damages the save can only ask for the
  // preferences, and the other way round.
  Keeps keeps = Keeps::SaveAndPrefs;
};

// ---- damage ----

void Write(const fs::path& file, std::string_view bytes) {
  // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
  // before a program is started. Old content is dropped, and the parent folder must exist already.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
  Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Clears the name first, because a pipe or folder cannot be made where a file stands. Removing a
// name that is not there, such as config.json, is no error.
void Replace(const fs::path& file, const std::function<void(const fs::path&)>& make) {
  fs::remove(file);
  make(file);
}

// Opening a pipe for reading waits until something opens it for writing, and here nothing does. A
// program that opens the path without looking at its kind would hang.
void MakeFifo(const fs::path& file) {
  Replace(file, [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); });
}

void MakeFolder(const fs::path& file) {
  Replace(file, [](const fs::path& f) { fs::create_directory(f); });
}

// Encodes with the binding alone, so a case can change the bytes before they reach a file.
std::vector<uint8_t> SaveBytes(const PlayerData& record) {
  return PlayerDataBinding::Get().Encode(record);
}

// The default record has a location at index 0; its coins are the mark that ExpectSaveKept looks
// for afterwards.
PlayerData GoodRecord() {
  PlayerData record = PlayerData::GetDefaultPlayerData();
  record.locationProgressList[0].softCurrency = kSavedCoins;
  return record;
}

// A save whose list item array is a class record named as the list, which once crashed the
// reader on every start.
std::vector<uint8_t> ItemsArrayAsClassRecord() {
  std::vector<uint8_t> bytes = SaveBytes(GoodRecord());
  // Adding 15 on the left, rather than taking it from the size, avoids unsigned wrap-around on a
  // short buffer and keeps at + 14 within range.
  for (size_t at = 0; at + 15 < bytes.size(); ++at) {
    // The bytes are compared together because a lone 7 can turn up in ordinary data. The four
    // after the first are left out of the test since they differ from array to array.
    const bool binaryArray = bytes[at] == 7 && bytes[at + 5] == 0 && bytes[at + 6] == 1 &&
                             bytes[at + 7] == 0 && bytes[at + 14] == 4;
    if (binaryArray) {
      nrbf_test::StreamBuilder tail;
      tail.Record(engine::nrbf::RecordType::SystemClassWithMembersAndTypes);
      // The same four bytes follow the new record's type, so the list's reference to its items now
      // leads to the class record.
      tail.bytes.insert(tail.bytes.end(), bytes.begin() + at + 1, bytes.begin() + at + 5);
      tail.Text(std::string("System.Collections.Generic.List`1[[LocationData, ") +
                PlayerDataBinding::kLibrary + "]]");
      tail.I32(0).End();
      // All from the array onwards is replaced, so the stream stays as the encoder wrote it up to
      // that point.
      bytes.resize(at);
      bytes.insert(bytes.end(), tail.bytes.begin(), tail.bytes.end());
      return bytes;
    }
  }
  // The function returns a value, so a fatal assertion cannot be used; the failure is recorded and
  // the unchanged bytes go back.
  ADD_FAILURE() << "no list item array in the save";
  return bytes;
}

// Builds a complete stream of its own whose root class is called Other, so the reader gets as far
// as the root's name before it finds something wrong.
std::vector<uint8_t> WrongRoot() {
  nrbf_test::StreamBuilder b;
  b.Header(1).Library(2, PlayerDataBinding::kLibrary).Class(1, "Other", {nrbf_test::Prim("x")}, 2);
  return b.I32(1).End().bytes;
}

// The version is passed as JSON, not as a number, so that a case can store one of the wrong type.
// The whole file is replaced.
void WritePrefs(const fs::path& data, const nlohmann::json& version, int level, float exp) {
  nlohmann::json prefs = {{"version", version},
                          {"entries",
                           {{"USER_LEVEL_KEY", {{"type", "int"}, {"value", level}}},
                            {"USER_EXP_KEY", {{"type", "float"}, {"value", exp}}}}}};
  Write(data / "prefs.json", prefs.dump());
}

// Leaves the level at 7 and alters nothing but the version.
void PrefsVersion(const fs::path& data, const nlohmann::json& version) {
  WritePrefs(data, version, kSavedLevel, 0.0f);
}

pid_t EndedProcessId() {
  // The child leaves through _exit, which skips exit handlers and buffered output inherited from
  // the test program.
  pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  // The child has been waited for, so its id no longer belongs to a process; without the wait it
  // would linger as a zombie and still seem to exist.
  return child;
}

// A copy of the shipped content in DATA/content, changed by `change`.
void ContentCopy(const fs::path& data, const std::function<void(const fs::path&)>& change) {
  // Works on a copy, so the shipped content stays untouched. The test body looks for DATA/content
  // after the damage and points the program at it.
  fs::copy(SPLASHFALL_SOURCE_DIR "/content", data / "content", fs::copy_options::recursive);
  change(data / "content");
}

void EditJson(const fs::path& file, const std::function<void(nlohmann::json&)>& edit) {
  // Parsing throws if the file is not JSON, so a case fails at once when the shipped file is not
  // what it expects.
  nlohmann::json document = nlohmann::json::parse(Text(file));
  edit(document);
  Write(file, document.dump());
}

// The puzzle's catalogue in a content copy, one of its files changed by `change`.
void PuzzleCopy(const fs::path& data, const std::function<void(const fs::path& puzzle)>& change) {
  // The outer callback gets the content folder and passes on its puzzle folder, so paths such as
  // kLevel are relative to that.
  ContentCopy(data, [&](const fs::path& c) { change(c / "puzzle"); });
}

const fs::path kLevel = "levels/p1/c1/l02.json";
// Must stay above the table: globals in one file are initialised from top to bottom, and kCases
// copies this list while it is being built.
const std::vector<std::string> kCheckPuzzle = {"--check", "--out", "DATA/content/puzzle"};

// ---- the table ----

const fs::path kSave = "SaveGame/data.bin";

// The names become test names, so they must be unique and hold only letters, digits and
// underscores. The row order has no effect, as each case has its own folders.
const BadInput kCases[] = {
    // The save file.
    {"SaveTruncated",
     [](const fs::path& d) { fs::resize_file(d / kSave, fs::file_size(d / kSave) / 2); },
     Program::Game,
     {},
     0,
     "cannot be used",
     "SaveGame/data.bin.unreadable-",
     Keeps::Prefs},
    {"SaveGarbage",
     [](const fs::path& d) { Write(d / kSave, "not a save at all"); },
     Program::Game,
     {},
     0,
     "stream starts with",
     "SaveGame/data.bin.unreadable-",
     Keeps::Prefs},
    {"SaveEmpty",
     [](const fs::path& d) { Write(d / kSave, ""); },
     Program::Game,
     {},
     0,
     "cannot be used",
     "SaveGame/data.bin.unreadable-",
     Keeps::Prefs},
    {"SaveWithAnotherRoot",
     [](const fs::path& d) { WriteBytes(d / kSave, WrongRoot()); },
     Program::Game,
     {},
     0,
     "expected 'PlayerData'",
     "SaveGame/data.bin.unreadable-",
     Keeps::Prefs},
    {"SaveItemArrayAsClassRecord",
     [](const fs::path& d) { WriteBytes(d / kSave, ItemsArrayAsClassRecord()); },
     Program::Game,
     {},
     0,
     "a class record where a list array is expected",
     "SaveGame/data.bin.unreadable-",
     Keeps::Prefs},
    {"SaveIsAFolder",
     [](const fs::path& d) { MakeFolder(d / kSave); },
     Program::Game,
     {},
     0,
     "not a regular file",
     "SaveGame/data.bin.unreadable-",
     Keeps::Prefs},
    {"SaveIsAPipe",
     [](const fs::path& d) { MakeFifo(d / kSave); },
     Program::Game,
     {},
     0,
     "not a regular file",
     "SaveGame/data.bin.unreadable-",
     Keeps::Prefs},
    {"SaveTooLarge",
     [](const fs::path& d) { Write(d / kSave, std::string(17u << 20, 'x')); },
     Program::Game,
     {},
     0,
     "too large for a save",
     "SaveGame/data.bin.unreadable-",
     Keeps::Prefs},
    {"SaveAtALocationPastTheContent",
     [](const fs::path& d) {
       // The record itself is in order and only points past the content, so nothing is moved aside
       // and both files must be kept.
       PlayerData newer = GoodRecord();
       for (int32_t n = 1; n <= 5; ++n) {
         newer.AddLocationProgress(n);
       }
       newer.currentLocation = 5;
       WriteBytes(d / kSave, SaveBytes(newer));
     },
     Program::Game,
     {},
     0,
     "the saved location 5 is not in this version's content"},
    {"StaleTemporaryOfAKilledSave",
     [](const fs::path& d) {
       // The name carries the id of a process that has ended, as a save cut off halfway would
       // leave it. The body's search for .tmp- names also fails if the file is still there.
       Write(d / "SaveGame" / (".data.bin.tmp-" + std::to_string(EndedProcessId()) + "-0"), "x");
     },
     Program::Game,
     {},
     0,
     "removed 1 temporary files"},
    {"SaveFolderBlocked",
     [](const fs::path& d) {
       // A plain file takes the folder's name, so no save can be written below it. The good save
       // goes with the folder, which is why the case only asks for the preferences.
       fs::remove_all(d / "SaveGame");
       Write(d / "SaveGame", "in the way");
     },
     Program::Game,
     {},
     1,
     "the progress could not be saved",
     nullptr,
     Keeps::Prefs},
    // The preferences.
    {"PrefsVersionIsAString",
     [](const fs::path& d) { PrefsVersion(d, "1"); },
     Program::Game,
     {},
     0,
     "unreadable",
     "prefs.json.unreadable-",
     Keeps::Save},
    {"PrefsVersionIsNull",
     [](const fs::path& d) { PrefsVersion(d, nullptr); },
     Program::Game,
     {},
     0,
     "unreadable",
     "prefs.json.unreadable-",
     Keeps::Save},
    {"PrefsVersionIsAnArray",
     [](const fs::path& d) { PrefsVersion(d, {1}); },
     Program::Game,
     {},
     0,
     "unreadable",
     "prefs.json.unreadable-",
     Keeps::Save},
    {"PrefsVersionIsAnObject",
     [](const fs::path& d) {
       // The double braces make an object with the key v; the single pair in the case above makes
       // an array.
       PrefsVersion(d, {{"v", 1}});
     },
     Program::Game,
     {},
     0,
     "unreadable",
     "prefs.json.unreadable-",
     Keeps::Save},
    {"PrefsGarbage",
     [](const fs::path& d) { Write(d / "prefs.json", "{\"version\":"); },
     Program::Game,
     {},
     0,
     "unreadable",
     "prefs.json.unreadable-",
     Keeps::Save},
    {"PrefsIsAPipe",
     [](const fs::path& d) { MakeFifo(d / "prefs.json"); },
     Program::Game,
     {},
     0,
     "unreadable",
     "prefs.json.unreadable-",
     Keeps::Save},
    {"PrefsIsAFolder",
     [](const fs::path& d) { MakeFolder(d / "prefs.json"); },
     Program::Game,
     {},
     0,
     "unreadable",
     "prefs.json.unreadable-",
     Keeps::Save},
    {"PlayerLevelAtTheTopOfInt32",
     [](const fs::path& d) { WritePrefs(d, 1, 2147483647, 88799.0f); },
     Program::Game,
     {},
     0,
     "",
     nullptr,
     Keeps::Save},
    // The optional settings file.
    {"ConfigIsAPipe",
     [](const fs::path& d) { MakeFifo(d / "config.json"); },
     Program::Game,
     {},
     0,
     "config.json is not a readable JSON object"},
    {"ConfigGarbage",
     [](const fs::path& d) { Write(d / "config.json", "{\"font_regular\""); },
     Program::Game,
     {},
     0,
     "config.json is not a readable JSON object"},
    {"FontSettingNamesAFolder",
     [](const fs::path& d) {
       // The settings are valid JSON here and only the path is wrong, so the run ends with 1
       // instead of carrying on as with unreadable settings.
       fs::create_directory(d / "fonts");
       Write(d / "config.json", nlohmann::json{{"font_regular", (d / "fonts").string()}}.dump());
     },
     Program::Game,
     {},
     1,
     "splashfall: cannot read the font "},
    // The data folder.
    {"DataFolderIsAFile",
     [](const fs::path& d) { Write(d / "file", "x"); },
     Program::Game,
     {"--data-dir", "DATA/file"},
     1,
     "cannot use the data folder"},
    // The content.
    {"SceneCoordinateFarAway",
     [](const fs::path& d) {
       ContentCopy(d, [](const fs::path& c) {
         EditJson(c / "park/scene/location_0.json", [](nlohmann::json& j) {
           // Changes a single number in valid JSON, so the content has to be checked by value and
           // not just by form.
           j["slidePacks"][0]["slides"][0]["entrance"][0][0] = 1e9;
         });
       });
     },
     Program::Game,
     {},
     1,
     "content error: scene/location_0.json"},
    {"SoundPatchWithAnEndlessHold",
     [](const fs::path& d) {
       ContentCopy(d, [](const fs::path& c) {
         std::string pattern = "A4";
         // The dots after the one note stretch the pattern past the 60 seconds named in the
         // message. Only this patch is skipped, so the run still ends with 0.
         for (int i = 0; i < 20000; ++i) {
           pattern += " .";
         }
         Write(c / "sounds/endless.json",
               nlohmann::json{{"layers", {{{"step", 0.25}, {"pattern", pattern}}}}}.dump());
       });
     },
     Program::Game,
     {},
     0,
     "skipping sound patch endless.json: \"pattern\" runs past 60 seconds"},
    // The puzzle controller's record in the puzzle's save file, and its legacy file.
    {"PuzzleRecordOfWrongTypes",
     [](const fs::path& d) {
       // The JSON is valid but the fields are not usable as they stand: text for the version and
       // the levels, a number of coins beyond any 64-bit integer, and negative points.
       Write(d / "save.json",
             R"({"lexigrid":{"version":"2","levels":"none","coins":1e40,"game_points":-3}})");
     },
     Program::Game, {}, 0, ""},
    {"PuzzleRecordWithDamagedLevels",
     [](const fs::path& d) {
       // The version is a number here, so the damage lies deeper: a level that is no object, an id
       // that is a number, and a level with wrong types in its data.
       Write(d / "save.json",
             R"({"lexigrid":{"version":2,"levels":[1,{"id":5},{"id":"p1c1l01","data":)"
             R"({"found_words":[7],"hint_indices":"x","character_grid":[[1e99],"row"]}}]}})");
     },
     Program::Game, {}, 0, ""},
    {"PuzzleRecordOfAnOldVersion",
     [](const fs::path& d) {
       // A level id that is not in the catalogue, under version 1; the run must end normally.
       Write(d / "save.json",
             R"({"lexigrid":{"version":1,"levels":[{"id":"nowhere","data":{"completed":true}}]}})");
     },
     Program::Game, {}, 0, ""},
    {"PuzzleLegacyFileNotJson",
     [](const fs::path& d) { Write(d / "lexigrid.json", R"({"version":2,"coins":)"); },
     Program::Game,
     {},
     0,
     "cannot be read; it is moved aside",
     "lexigrid.json.unreadable"},
    {"PuzzleLegacyFileIsAFolder",
     [](const fs::path& d) { fs::create_directory(d / "lexigrid.json"); },
     Program::Game,
     {},
     0,
     "cannot be read; it is moved aside",
     "lexigrid.json.unreadable"},
    // The puzzle's level files, as the level tool's check reads them (the game's own reader).
    {"LevelFileMissing",
     [](const fs::path& d) { PuzzleCopy(d, [](const fs::path& p) { fs::remove(p / kLevel); }); },
     Program::LevelTool, kCheckPuzzle, 1, "level file levels/p1/c1/l02.json cannot be read"},
    {"LevelFileIsAFolder",
     [](const fs::path& d) { PuzzleCopy(d, [](const fs::path& p) { MakeFolder(p / kLevel); }); },
     Program::LevelTool, kCheckPuzzle, 1, "level file levels/p1/c1/l02.json cannot be read"},
    {"LevelFileTruncated",
     [](const fs::path& d) {
       PuzzleCopy(d, [](const fs::path& p) {
         // Half of a JSON object lacks its closing brace, so the file cannot be parsed.
         fs::resize_file(p / kLevel, fs::file_size(p / kLevel) / 2);
       });
     },
     Program::LevelTool, kCheckPuzzle, 1, "level file levels/p1/c1/l02.json is not a JSON object"},
    {"LevelFileWordOffTheGrid",
     [](const fs::path& d) {
       PuzzleCopy(d, [](const fs::path& p) {
         // This is the largest int32, so adding even 1 to it in 32 bits would overflow. The bounds
         // check has to cope with that to report the word.
         EditJson(p / kLevel, [](nlohmann::json& j) { j["words"][0]["rowIndex"] = 2147483647; });
       });
     },
     Program::LevelTool, kCheckPuzzle, 1, "outside its"},
    {"LevelFileHugeGrid",
     [](const fs::path& d) {
       PuzzleCopy(d, [](const fs::path& p) {
         // Only the row count changes; the words still lie where they were, so the size itself
         // must be refused.
         EditJson(p / kLevel, [](nlohmann::json& j) { j["rowCount"] = 1000000; });
       });
     },
     Program::LevelTool, kCheckPuzzle, 1, "has a 1000000 x"},
    {"LevelFileWordsTouch",
     [](const fs::path& d) {
       PuzzleCopy(d, [](const fs::path& p) {
         EditJson(p / kLevel, [](nlohmann::json& j) {
           for (auto& word : j["words"]) {  // every word one cell further: the runs change
             // Only vertical words move, by one column; horizontal ones get 0 added. The crossings
             // no longer line up, and letters meet in runs that are no word.
             word["colIndex"] = word["colIndex"].get<int>() + (word["vertical"] ? 1 : 0);
           }
           // One more column keeps a word moved out of the last one inside the grid; otherwise the
           // case could end with the message about words outside it.
           j["colCount"] = j["colCount"].get<int>() + 1;
         });
       });
     },
     Program::LevelTool, kCheckPuzzle, 1, "which is no placed word (words touch)"},
    {"PuzzleCatalogueGarbage",
     [](const fs::path& d) {
       PuzzleCopy(d, [](const fs::path& p) { Write(p / "catalogue.json", "{\"packs\": ["); });
     },
     Program::LevelTool, kCheckPuzzle, 1, "the catalogue is not a JSON object"},
    // The command line.
    {"WindowTooSmall", nullptr, Program::Game, {"--window", "10x10"}, 2, "--window"},
    {"NegativeSeconds", nullptr, Program::Game, {"--seconds", "-1"}, 2, "--seconds"},
    {"UnknownOption", nullptr, Program::Game, {"--frobnicate"}, 2, "--frobnicate"},
    // The save tool.
    {"ToolOnAFolder", nullptr, Program::SaveTool, {"check", "DATA/SaveGame"}, 1, "cannot read"},
    {"ToolOnAPipe",
     [](const fs::path& d) { MakeFifo(d / kSave); },
     Program::SaveTool,
     {"check", "DATA/SaveGame/data.bin"},
     1,
     "cannot read",
     nullptr,
     Keeps::Prefs},
    {"ToolOnItemArrayAsClassRecord",
     [](const fs::path& d) { WriteBytes(d / kSave, ItemsArrayAsClassRecord()); },
     Program::SaveTool,
     {"check", "DATA/SaveGame/data.bin"},
     1,
     "a class record where a list array is expected",
     nullptr,
     Keeps::Prefs},
    {"ToolOnATruncatedSave",
     [](const fs::path& d) { fs::resize_file(d / kSave, 40); },
     Program::SaveTool,
     {"check", "DATA/SaveGame/data.bin"},
     1,
     "the game cannot read it",
     nullptr,
     Keeps::Prefs},
    {"ToolWithoutAFile", nullptr, Program::SaveTool, {"check"}, 2, "usage"},
};

// Runs one row of the table in folders of its own, so no case sees another's damage.
class BadInputTest : public ::testing::TestWithParam<BadInput> {
 protected:
  void SetUp() override {
    // Saved through the game's own serializer. If this fails, the fatal assertion keeps the test
    // body from running on a folder without a save.
    ASSERT_TRUE(DataSerializer(data.path(), [] {}).Save(GoodRecord(), "data"));
    WritePrefs(data.path(), 1, kSavedLevel, 0.0f);
  }

  std::vector<std::string> Arguments() const {
    const BadInput& c = GetParam();
    std::vector<std::string> arguments;
    if (c.program == Program::Game) {
      arguments = {kGame, "--headless", "--fast", "--seconds", "1"};
      // DataFolderIsAFile names its own data folder, and then the default one is left out.
      const bool ownDataDir =
          std::find(c.arguments.begin(), c.arguments.end(), "--data-dir") != c.arguments.end();
      if (!ownDataDir) {
        arguments.insert(arguments.end(), {"--data-dir", data.path().string()});
      }
    } else {
      arguments = {c.program == Program::SaveTool ? kSaveTool : kLevelTool};
    }
    // Taken by value, because the text is changed below and the table is const. The case's
    // arguments come last, so NegativeSeconds passes --seconds twice, first 1 and then -1.
    for (std::string argument : c.arguments) {
      if (argument.starts_with("DATA")) {
        // Only a leading DATA is replaced: DATA/file becomes the folder's path followed by /file.
        argument.replace(0, 4, data.path().string());
      }
      arguments.push_back(argument);
    }
    return arguments;
  }

  void ExpectSaveKept() {
    auto saved = ReadSave(data.path());
    // Fatal, because the value may only be read from a save that was found and decoded.
    ASSERT_TRUE(saved.has_value() && saved->ok()) << "the save was lost";
    // At least, not exactly: the game may earn coins while it runs.
    EXPECT_GE(saved->value().locationProgressList[0].softCurrency, kSavedCoins);
  }

  void ExpectPrefsKept() {
    // With exceptions off, damaged text gives a discarded value, which is not an object and so
    // fails the next check instead of throwing.
    nlohmann::json prefs = nlohmann::json::parse(Text(data / "prefs.json"), nullptr, false);
    ASSERT_TRUE(prefs.is_object()) << "the preferences were lost";
    EXPECT_GE(prefs["entries"]["USER_LEVEL_KEY"]["value"].get<int>(), kSavedLevel);
  }

  testing_support::TempDir data;
  // Kept apart from the data, so the program's output never shows up among the files checked
  // there.
  testing_support::TempDir logs;
};

TEST_P(BadInputTest, GivesItsMessageAndExitCodeAndKeepsEverythingElse) {
  const BadInput& c = GetParam();
  // Comes before the options are built, since the check for a content folder below depends on what
  // the damage made.
  if (c.damage) {
    c.damage(data.path());
  }
  e2e::ChildProcess::Options options;
  options.arguments = Arguments();
  // SDL's dummy driver lets the game run on a machine without a sound device.
  options.environment = {{"SDL_AUDIODRIVER", "dummy"}};
  if (fs::exists(data / "content")) {
    options.environment.emplace("SPLASHFALL_CONTENT_DIR", (data / "content").string());
  }
  options.output = logs / "output.txt";
  std::string error;
  auto program = e2e::ChildProcess::Start(options, error);
  ASSERT_TRUE(program.has_value()) << error;
  // The output is read only after the program has ended, when it is complete.
  const int status = program->Wait();
  const std::string output = Text(logs / "output.txt");

  // The exit code has a meaning only after a normal exit, so an end by signal is ruled out first
  // and reported with its number.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << output;
  EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << output;
  EXPECT_NE(output.find(c.message), std::string::npos) << output;
  if (c.aside != nullptr) {
    const std::set<std::string> names = Tree(data.path());
    // Compares the start of the name only, because the rest after unreadable is not fixed by the
    // table.
    EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                            [&](const std::string& n) { return n.starts_with(c.aside); }))
        << "nothing moved to " << c.aside;
  }
  // Holds for all cases, whether or not the program managed to save: no temporary file may stay
  // behind.
  for (const std::string& name : Tree(data.path())) {
    EXPECT_EQ(name.find(".tmp-"), std::string::npos) << "stray file " << name;
  }
  // Two of the three values ask for each file, so it is simpler to test for the one that does not.
  if (c.keeps != Keeps::Prefs) {
    ExpectSaveKept();
  }
  if (c.keeps != Keeps::Save) {
    ExpectPrefsKept();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The location the content lacks is shown as the highest it has; the record keeps them all.
TEST(BadInputDetailTest, ASaveFromANewerVersionKeepsEveryLocation) {
  testing_support::TempDir data;
  testing_support::TempDir logs;
  PlayerData newer = GoodRecord();
  for (int32_t n = 1; n <= 5; ++n) {
    newer.AddLocationProgress(n);
    // Gives each added location its own amount, 100 to 500, so that a swapped or lost entry shows.
    newer.locationProgressList.back().softCurrency = 100u * static_cast<uint64_t>(n);
  }
  newer.currentLocation = 5;
  ASSERT_TRUE(DataSerializer(data.path(), [] {}).Save(newer, "data"));
  auto game = StartGame(data.path(), logs / "run.txt", {"--seconds", "1"});
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(WEXITSTATUS(game->Wait()), 0) << Text(logs / "run.txt");
  auto saved = ReadSave(data.path());
  ASSERT_TRUE(saved.has_value() && saved->ok());
  // Location 0 from the default record and the five added ones. List position n therefore holds
  // location n.
  ASSERT_EQ(saved->value().locationProgressList.size(), 6u);
  // Compares locations 1 to 4 exactly; the current location, 5, is covered by the size check
  // above.
  for (int32_t n = 1; n <= 4; ++n) {
    EXPECT_EQ(saved->value().locationProgressList[n].softCurrency, 100u * n) << n;
  }
}

// A stored level at the top of int32 meets a level-up without wrapping round.
TEST(BadInputDetailTest, TheTopPlayerLevelStaysThere) {
  testing_support::TempDir data;
  testing_support::TempDir logs;
  // Only preferences are written here, so the game starts without a save.
  WritePrefs(data.path(), 1, 2147483647, 88799.0f);
  // Runs far longer than the one second of the table's cases, leaving time for the level-up.
  auto game = StartGame(data.path(), logs / "run.txt", {"--seconds", "30"});
  ASSERT_TRUE(game.has_value());
  EXPECT_EQ(WEXITSTATUS(game->Wait()), 0) << Text(logs / "run.txt");
  nlohmann::json prefs = nlohmann::json::parse(Text(data / "prefs.json"));
  // Exact this time: an int32 cannot go higher, and one step more would wrap to -2147483648.
  EXPECT_EQ(prefs["entries"]["USER_LEVEL_KEY"]["value"], 2147483647);
}

}  // namespace
