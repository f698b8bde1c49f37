/*
 * Checks how the records of registered components are gathered into one save.json, read back by
 * id, and protected when a file is damaged or a write fails. Components hand over their record
 * when the manager saves; LoadSave answers from the file's content, not from the components. The
 * tests work in the fixture's data directory and compare exact file text. A fixed clock and a
 * write fault hook, both global, make file names and failures repeatable.
 */
#include "puzzle/framework/save/save_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/atomic_file.h"
#include "engine/core/date_time.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "support/loop_fixture.h"

namespace {

using quillon::JsonRecord;
using quillon::SaveManager;

// A component that saves whatever record the test gives it.
class Recorded : public engine::Component, public quillon::ISaveable {
 public:
  std::string id;
  JsonRecord record = JsonRecord::object();

  std::string SaveId() const override { return id; }
  JsonRecord Save() override { return record; }
};

// Holds time still so that the name given to a damaged file is known in advance. The zero offset
// makes local time equal to UTC on any machine.
class FixedClock final : public engine::WallClock {
 public:
  double UnixSeconds() const override { return 1704164645.0; }  // 2024-01-02 03:04:05 UTC
  double UtcOffsetSeconds(double) const override { return 0.0; }
};

class SaveManagerTest : public testing_support::LoopFixture {
 protected:
  SaveManagerTest() {
    manager = engine::GameObject::Create("save")->AddComponent<SaveManager>();
    engine::WallClock::Set(&clock);
  }
  // Both settings are global and would outlive the test; without the reset, the engine would keep
  // a pointer to a clock that is gone.
  ~SaveManagerTest() override {
    engine::WallClock::Set(nullptr);
    engine::SetWriteFaultHook({});
  }
  // Creates the component on an object of its own and registers it. Tests change the record
  // through the returned pointer, and the next save picks that up.
  Recorded* Add(const std::string& id, JsonRecord record) {
    auto* saveable = engine::GameObject::Create(id)->AddComponent<Recorded>();
    saveable->id = id;
    saveable->record = std::move(record);
    manager->Register(saveable);
    return saveable;
  }
  static JsonRecord SoundRecord(bool music, bool effects) {
    JsonRecord record = JsonRecord::object();
    record["is_music_on"] = music;
    record["is_sound_effects_on"] = effects;
    return record;
  }
  std::string FileText() { return engine::ReadTextFile(dataDir / "save.json").value_or("<none>"); }
  void WriteFile(const std::string& text) {
    ASSERT_TRUE(engine::WriteFileAtomically(dataDir / "save.json", text));
  }
  std::vector<std::string> DataFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.path())) {
      names.push_back(entry.path().filename().string());
    }
    // Directory entries come in no fixed order, so they are sorted before being compared.
    std::sort(names.begin(), names.end());
    return names;
  }

  FixedClock clock;
  // Belongs to its game object; the fixture only points to it.
  SaveManager* manager;
};

TEST_F(SaveManagerTest, TheSoundRecordIsWrittenByteForByte) {
  Add("sound_manager", SoundRecord(true, false));
  manager->Save();
  EXPECT_EQ(FileText(), R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
}

// The keys version, levels and coins are not in alphabetical order, so the text shows that both
// the records and the keys inside them keep the order in which they were added.
TEST_F(SaveManagerTest, RecordsFollowRegistrationOrder) {
  JsonRecord controller = JsonRecord::object();
  controller["version"] = 2;
  controller["levels"] = JsonRecord::array({JsonRecord::object({{"id", "1"}, {"data", "x"}})});
  controller["coins"] = -5;
  Add("game_controller", controller);
  Add("sound_manager", SoundRecord(false, true));
  manager->Save();
  EXPECT_EQ(FileText(),
            R"({"game_controller":{"version":2,"levels":[{"id":"1","data":"x"}],"coins":-5},)"
            R"("sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
}

TEST_F(SaveManagerTest, NothingRegisteredWritesAnEmptyObject) {
  // Still writes a file, holding an object without keys.
  manager->Save();
  EXPECT_EQ(FileText(), "{}");
}

TEST_F(SaveManagerTest, ARecordIsFoundByIdAndAMissingIdGivesNone) {
  WriteFile(R"({"a":{"n":1},"b":{"n":2}})");
  // An absent id gives an empty optional, which callers can tell from a stored but empty record.
  EXPECT_FALSE(manager->LoadSave("c").has_value());
  EXPECT_EQ(manager->LoadSave("b"), JsonRecord::parse(R"({"n":2})"));
  EXPECT_EQ(manager->LoadSave("a"), JsonRecord::parse(R"({"n":1})"));
}

TEST_F(SaveManagerTest, TheFileIsReadOncePerRun) {
  WriteFile(R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})");
  Recorded* sound = Add("sound_manager", SoundRecord(false, false));
  EXPECT_EQ(manager->LoadSave(sound), SoundRecord(true, true));
  manager->Save();
  EXPECT_EQ(FileText(), R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":false}})");
  // Saving does not refresh what was loaded: the file now says false, yet the manager still
  // answers with the true values it read first.
  EXPECT_EQ(manager->LoadSave(sound), SoundRecord(true, true));
}

TEST_F(SaveManagerTest, WithNoFileEveryRequestLooksAgain) {
  // A missing file is not remembered as an empty result, so the file written next is found by the
  // same manager.
  EXPECT_FALSE(manager->LoadSave("sound_manager").has_value());
  WriteFile(R"({"sound_manager":{}})");
  EXPECT_EQ(manager->LoadSave("sound_manager"), JsonRecord::object());
}

TEST_F(SaveManagerTest, QuotesAndBackslashesSurviveARoundTrip) {
  JsonRecord record = JsonRecord::object();
  record["word \"list\""] = "C:\\puzzle\\\"x\"";
  Add("odd \\ id", record);
  manager->Save();
  // The raw string shows the escapes as they stand in the file, in the id and the key as well as
  // in the value.
  EXPECT_EQ(FileText(), R"({"odd \\ id":{"word \"list\"":"C:\\puzzle\\\"x\""}})");
  SaveManager fresh;  // reads the file as the next run would
  EXPECT_EQ(fresh.LoadSave("odd \\ id"), record);
}

TEST_F(SaveManagerTest, DamagedFilesAreMovedAsideAndTreatedAsNoFile) {
  // Valid JSON such as [1,2], 42 or null counts as damaged too, because the top level must be an
  // object. The text with a zero byte gives its length, 7, since the string would otherwise end at
  // that byte. The object holding 100 nested arrays is well formed and is refused for its depth.
  const std::vector<std::string> damaged{
      "",
      "{",
      R"({"sound_manager":{"is_music_on":tru})",
      "[1,2]",
      "\"text\"",
      "42",
      "null",
      std::string("{\"a\":\0}", 7),
      std::string(100, '[') + std::string(100, ']'),
      "{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}",
      "\xEF\xBB\xBF\xFF\xFE",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(testing::PrintToString(text));
    // With the clock fixed, every round moves its file to the same name, so the directory is
    // emptied first and holds only this round's file.
    std::filesystem::remove_all(dataDir.path());
    std::filesystem::create_directories(dataDir.path());
    WriteFile(text);
    // A new manager each round, so nothing remembered from an earlier load can answer.
    SaveManager reader;
    engine::Log::Capture log;
    EXPECT_FALSE(reader.LoadSave("sound_manager").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SaveManager]",
                             "moved to save.json.unreadable-20240102-030405"));
    EXPECT_EQ(DataFiles(), (std::vector<std::string>{"save.json.unreadable-20240102-030405"}));
    // The moved file keeps its exact bytes, so the player's data is not lost.
    EXPECT_EQ(engine::ReadTextFile(dataDir / "save.json.unreadable-20240102-030405"), text);
  }
}

// The damaged file must not block later saves: the new one takes the usual name and the old text
// stays beside it.
TEST_F(SaveManagerTest, AfterADamagedFileTheNextSaveWritesAFreshOne) {
  WriteFile("not json");
  Add("sound_manager", SoundRecord(true, true));
  EXPECT_FALSE(manager->LoadSave("sound_manager").has_value());
  manager->Save();
  EXPECT_EQ(FileText(), R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})");
  EXPECT_EQ(engine::ReadTextFile(dataDir / "save.json.unreadable-20240102-030405"), "not json");
}

TEST_F(SaveManagerTest, AFailedWriteKeepsTheOldFileWhole) {
  Recorded* sound = Add("sound_manager", SoundRecord(true, true));
  manager->Save();
  const std::string before = FileText();
  sound->record = SoundRecord(false, false);
  // Returning true makes that step fail. At the rename the new text is already written elsewhere,
  // but save.json has not been replaced yet.
  engine::SetWriteFaultHook(
      [](engine::WriteStep step) { return step == engine::WriteStep::Rename; });
  engine::Log::Capture log;
  manager->Save();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SaveManager]", "cannot write"));
  EXPECT_EQ(FileText(), before);
  // No temporary file may stay behind after the failure.
  EXPECT_EQ(DataFiles(), (std::vector<std::string>{"save.json"}));
}

TEST_F(SaveManagerTest, ARecordWithAnAbsentValueKeepsTheOldSave) {
  Recorded* sound = Add("sound_manager", SoundRecord(true, true));
  manager->Save();
  // A null in one record stops the whole write, so the last good file stays as it was.
  sound->record["is_music_on"] = nullptr;
  manager->Save();
  EXPECT_EQ(FileText(), R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})");
}

TEST_F(SaveManagerTest, PauseQuitAndTheEndOfTheSceneSave) {
  Recorded* sound = Add("sound_manager", SoundRecord(true, true));
  StepFrames(1);
  // false means the game resumes, which must not write anything.
  loop.SendApplicationPause(false);
  EXPECT_EQ(FileText(), "<none>");
  loop.SendApplicationPause(true);
  EXPECT_EQ(FileText(), R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":true}})");
  // The record changes before each event, so the new text proves that this event saved again.
  sound->record = SoundRecord(false, true);
  loop.SendApplicationQuit();
  EXPECT_EQ(FileText(), R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":true}})");
  sound->record = SoundRecord(false, false);
  loop.scenes().UnloadAll();
  EXPECT_EQ(FileText(), R"({"sound_manager":{"is_music_on":false,"is_sound_effects_on":false}})");
}

TEST_F(SaveManagerTest, ASaveableGoneFirstKeepsItsLastRecord) {
  Recorded* sound = Add("sound_manager", SoundRecord(true, false));
  manager->Save();
  engine::Destroy(sound->gameObject());
  // Lets the destruction take effect, after which the component has left the list without the test
  // unregistering it.
  StepFrames(1);
  EXPECT_TRUE(manager->Saveables().empty());
  manager->Save();
  // The record from the earlier save is written again, so a component destroyed before the final
  // save does not lose its data.
  EXPECT_EQ(FileText(), R"({"sound_manager":{"is_music_on":true,"is_sound_effects_on":false}})");
}

// The fixture's manager came first and stays the instance. The second one's Save must leave the
// disk alone, or two managers would overwrite each other.
TEST_F(SaveManagerTest, ADuplicateManagerNeverWrites) {
  engine::Log::Capture log;
  auto* second = engine::GameObject::Create("second")->AddComponent<SaveManager>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SingletonComponent]",
                           "Instance already set for type SaveManager"));
  EXPECT_EQ(SaveManager::Instance(), manager);
  second->Save();
  EXPECT_EQ(FileText(), "<none>");
}

TEST_F(SaveManagerTest, StartLogsThePath) {
  engine::Log::Capture log;
  // The fixture's manager was created before the capture began, so a second one is needed to log
  // the path within it.
  engine::GameObject::Create("other")->AddComponent<SaveManager>();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[SaveManager]",
                           "Save file path: " + (dataDir / "save.json").string()));
}

}  // namespace
