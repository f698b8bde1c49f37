// The save-file store on a real folder: load, save, reset, damaged files moved aside, and a
// failed save that keeps the previous file.
#include "park/core/data_serializer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/atomic_file.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "park/core/player_data_binding.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A standing clock makes the names of moved files predictable. The offset of one hour shows that
// they carry UTC: local time would read 23:13 and not 22:13.
class FixedClock final : public engine::WallClock {
 public:
  double UnixSeconds() const override { return 1'700'000'000.0; }  // 2023-11-14T22:13:20Z
  double UtcOffsetSeconds(double) const override { return 3600.0; }
};

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  // A file that cannot be opened gives an empty vector, the same as an empty file.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  // The stream is a temporary, so the file is closed and its bytes are written out by the end of
  // this statement. Existing content is replaced.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator promises no order, so the names are sorted before tests compare them with
  // a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

// Covers the less common shapes of a record: a second location that is current, a filled ornament
// map beside a missing one, and a coin count too large for 32 bits. Tests call it again for the
// expected value, so it has to give equal records throughout a test.
PlayerData Sample() {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  data.AddLocationProgress(1);
  data.currentLocation = 1;
  data.locationProgressList[0].ornamentLevels = {{"Palm", 2}, {"Bar", 1}};
  data.locationProgressList[1].ornamentLevels.reset();
  data.locationProgressList[1].softCurrency = 987654321012ull;
  return data;
}

class DataSerializerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::WallClock::Set(&clock_);
    // The tests provoke warnings and errors on purpose. They read them through Log::Capture, which
    // works without the standard error output.
    engine::Log::SetStandardErrorEnabled(false);
  }
  void TearDown() override {
    // The hook is global. Clearing it here as well covers a test that stops early at a failed
    // ASSERT, which would otherwise make saves fail in later tests.
    engine::SetWriteFaultHook({});
    engine::Log::SetStandardErrorEnabled(true);
    engine::WallClock::Set(nullptr);
  }

  DataSerializer Store() {
    // In place of deleting real preferences the callback counts its calls. It captures this, so a
    // store must not outlive the fixture.
    return DataSerializer(root_, [this] { ++prefsDeleted_; });
  }

  FixedClock clock_;
  testing_support::TempDir temp_;
  // Initialised from temp_, which therefore has to be declared before it.
  fs::path root_ = temp_.path();
  int prefsDeleted_ = 0;
};

// Constructing the store is enough to create the folder; no save is needed.
TEST_F(DataSerializerTest, InitCreatesTheSaveFolder) {
  DataSerializer store = Store();
  EXPECT_TRUE(fs::is_directory(root_ / "SaveGame"));
  EXPECT_EQ(store.PathOf("data"), root_ / "SaveGame" / "data.bin");
}

TEST_F(DataSerializerTest, LoadWithoutAFileGivesNone) {
  DataSerializer store = Store();
  EXPECT_FALSE(store.Load("data").has_value());
  // A missing file is no damage, so nothing is moved aside or created.
  EXPECT_TRUE(Names(store.saveFolder()).empty());
}

TEST_F(DataSerializerTest, SaveThenLoadGivesAnEqualRecord) {
  DataSerializer store = Store();
  PlayerData saved = Sample();
  ASSERT_TRUE(store.Save(saved, "data"));
  // The temporary file used while saving must be gone once Save returns.
  EXPECT_EQ(Names(store.saveFolder()), std::vector<std::string>{"data.bin"});
  std::optional<PlayerData> loaded = store.Load("data");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, saved);
  EXPECT_EQ(loaded->lastDate, saved.lastDate);
  // The file holds just the encoded record, with nothing before or after it.
  EXPECT_EQ(ReadBytes(store.PathOf("data")), PlayerDataBinding::Get().Encode(saved));
}

// Reset removes the files lying directly in the folder, whatever their name, and leaves subfolders
// with their contents. The folder itself stays, so the store can be used again.
TEST_F(DataSerializerTest, ResetEmptiesTheFolderAndThePreferences) {
  DataSerializer store = Store();
  ASSERT_TRUE(store.Save(Sample(), "data"));
  WriteBytes(store.saveFolder() / "other.bin", {1, 2, 3});
  fs::create_directory(store.saveFolder() / "keep");
  WriteBytes(store.saveFolder() / "keep" / "inner", {1});
  store.Reset();
  EXPECT_EQ(prefsDeleted_, 1);
  EXPECT_TRUE(fs::is_directory(store.saveFolder()));
  EXPECT_EQ(Names(store.saveFolder()), std::vector<std::string>{"keep"});
  EXPECT_TRUE(fs::exists(store.saveFolder() / "keep" / "inner"));
  EXPECT_FALSE(store.Load("data").has_value());
}

TEST_F(DataSerializerTest, ResetWithoutAFolderStillDeletesThePreferences) {
  DataSerializer store = Store();
  // The folder is removed behind the store's back; Reset has to get past that and still call the
  // callback once.
  fs::remove_all(store.saveFolder());
  store.Reset();
  EXPECT_EQ(prefsDeleted_, 1);
}

// Holds a function and not the bytes, because the table is built before any test runs. The record
// is then made inside the test, when the fixed clock is installed.
struct Unreadable {
  const char* name;
  std::function<std::vector<uint8_t>()> bytes;
};

class DataSerializerUnreadable : public DataSerializerTest,
                                 public ::testing::WithParamInterface<Unreadable> {};

// Damaged or foreign files are kept under a new name, never overwritten, and Load gives none
// so the game starts from the default record.
TEST_P(DataSerializerUnreadable, IsMovedAsideAndLoadGivesNone) {
  DataSerializer store = Store();
  std::vector<uint8_t> bytes = GetParam().bytes();
  WriteBytes(store.PathOf("data"), bytes);
  engine::Log::Capture log;
  EXPECT_FALSE(store.Load("data").has_value());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[DataSerializer]",
                           "moved to data.bin.unreadable-20231114T221320Z"));
  const std::string aside = "data.bin.unreadable-20231114T221320Z";
  EXPECT_EQ(Names(store.saveFolder()), std::vector<std::string>{aside});
  // The moved file keeps its content byte for byte.
  EXPECT_EQ(ReadBytes(store.saveFolder() / aside), bytes);
  // The next save starts a fresh file and leaves the moved one alone.
  ASSERT_TRUE(store.Save(Sample(), "data"));
  EXPECT_EQ(store.Load("data"), Sample());
  EXPECT_EQ(ReadBytes(store.saveFolder() / aside), bytes);
}

std::vector<uint8_t> Valid() {
  return PlayerDataBinding::Get().Encode(Sample());
}

// The first entries cannot be read as a record at all. WrongRoot is well encoded but has another
// class at its root, and the last two decode to a PlayerData whose current location has no entry
// in the list.
const Unreadable kUnreadable[] = {
    {"Empty", [] { return std::vector<uint8_t>{}; }},
    {"Truncated",
     [] {
       std::vector<uint8_t> b = Valid();
       b.resize(b.size() / 2);
       return b;
     }},
    {"Garbage", [] { return std::vector<uint8_t>(300, 0xA5); }},
    {"JsonInstead",
     [] {
       std::string text = R"({"level": 3})";
       return std::vector<uint8_t>(text.begin(), text.end());
     }},
    {"WrongRoot",
     [] {
       engine::nrbf::Schema schema;
       engine::nrbf::ClassMap<LocationData> other(schema, "LocationData",
                                                  PlayerDataBinding::kLibrary);
       // Encodes a LocationData under the same library name as the real binding, so only the class
       // at the root is wrong.
       other.Field("locationNumber", &LocationData::locationNumber).Register();
       return other.Encode(LocationData{}).value();
     }},
    {"NoLocations",
     [] {
       PlayerData empty = Sample();
       empty.locationProgressList.clear();
       // Sample sets this to 1. With 0 the number itself is ordinary and the empty list is what
       // makes the record unusable.
       empty.currentLocation = 0;
       return PlayerDataBinding::Get().playerData().Encode(empty).value();
     }},
    {"CurrentLocationMissing",
     [] {
       PlayerData bad = Sample();
       // Sample has locations 0 and 1, so 2 is the first number without an entry.
       bad.currentLocation = 2;
       return PlayerDataBinding::Get().playerData().Encode(bad).value();
     }},
};

INSTANTIATE_TEST_SUITE_P(All, DataSerializerUnreadable, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixed clock gives both files the same time stamp. The second gets the suffix -1, because
// reusing the name would overwrite the first.
TEST_F(DataSerializerTest, MovingAsideTwiceInOneSecondKeepsBoth) {
  DataSerializer store = Store();
  WriteBytes(store.PathOf("data"), {1});
  EXPECT_FALSE(store.Load("data").has_value());
  WriteBytes(store.PathOf("data"), {2});
  EXPECT_FALSE(store.Load("data").has_value());
  EXPECT_EQ(Names(store.saveFolder()),
            (std::vector<std::string>{"data.bin.unreadable-20231114T221320Z",
                                      "data.bin.unreadable-20231114T221320Z-1"}));
}

class DataSerializerFailedWrite : public DataSerializerTest,
                                  public ::testing::WithParamInterface<engine::WriteStep> {};

// A save that fails at any step (no room for the temporary file, a full disk, a failed flush
// or rename) reports failure, logs it, and leaves the previous save as it was.
TEST_P(DataSerializerFailedWrite, LeavesTheOldFileWhole) {
  DataSerializer store = Store();
  PlayerData first = Sample();
  ASSERT_TRUE(store.Save(first, "data"));
  std::vector<uint8_t> before = ReadBytes(store.PathOf("data"));
  engine::WriteStep failing = GetParam();
  // The hook is asked at each step of a write, and true makes that step fail. Only the chosen step
  // fails, so the ones before it really run.
  engine::SetWriteFaultHook([failing](engine::WriteStep step) { return step == failing; });
  PlayerData second = first;
  // Makes the second record differ from the first, so that a partly finished save could not pass
  // for the old file.
  second.locationProgressList[0].softCurrency = 5;
  engine::Log::Capture log;
  EXPECT_FALSE(store.Save(second, "data"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[DataSerializer]", "previous save is kept"));
  // Cleared before the checks, which then see the store working normally again.
  engine::SetWriteFaultHook({});
  EXPECT_EQ(ReadBytes(store.PathOf("data")), before);
  // The failed save must also take its temporary file away.
  EXPECT_EQ(Names(store.saveFolder()), std::vector<std::string>{"data.bin"});
  EXPECT_EQ(store.Load("data"), first);
}

// Turns the step into the last part of the test name. The names are found by the enum's numeric
// value, so their order has to follow WriteStep. SyncFolder has a name but is not among the steps
// run below.
std::string StepName(const ::testing::TestParamInfo<engine::WriteStep>& info) {
  static const char* kNames[] = {"CreateTemporary", "Write", "Sync", "Rename", "SyncFolder"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(All, DataSerializerFailedWrite,
                         ::testing::Values(engine::WriteStep::CreateTemporary,
                                           engine::WriteStep::Write, engine::WriteStep::Sync,
                                           engine::WriteStep::Rename),
                         StepName);

// What a crash mid-save leaves, a half-written temporary file, does not disturb the save.
TEST_F(DataSerializerTest, LeftoverTemporaryFileIsIgnored) {
  DataSerializer store = Store();
  ASSERT_TRUE(store.Save(Sample(), "data"));
  // Written after the store was constructed, so the clearing done at start does not touch it. Load
  // must read only data.bin, and the next save must succeed beside the leftover.
  WriteBytes(store.saveFolder() / ".data.bin.tmp-1-0", {0, 1, 2});
  EXPECT_EQ(store.Load("data"), Sample());
  PlayerData changed = Sample();
  changed.vibrationOn = false;
  ASSERT_TRUE(store.Save(changed, "data"));
  EXPECT_EQ(store.Load("data"), changed);
}

// A run killed mid-save leaves its temporary file; the next start clears it away.
TEST_F(DataSerializerTest, StartRemovesTemporariesOfKilledSaves) {
  // Provides the number of a process that has just ended: the child exits at once and waitpid
  // collects it. _exit keeps the child from running the exit handlers and flushing the buffers it
  // copied from the test program.
  pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  DataSerializer first = Store();
  ASSERT_TRUE(first.Save(Sample(), "data"));
  // The number in the name is that of the process that made the file. It is written after first
  // was constructed, so only the next store can clear it.
  WriteBytes(first.saveFolder() / (".data.bin.tmp-" + std::to_string(child) + "-0"), {0, 1, 2});

  // The constructor does the clearing, before any load or save.
  DataSerializer next = Store();

  EXPECT_EQ(fs::directory_iterator(next.saveFolder())->path().filename(), "data.bin");
  EXPECT_EQ(std::distance(fs::directory_iterator(next.saveFolder()), fs::directory_iterator()), 1);
  EXPECT_EQ(next.Load("data"), Sample());
}

// Names that are empty or contain a parent step or a separator are refused by both Save and Load.
// Accepted as it stands, "../data" would lead to data.bin beside SaveGame and not inside it.
TEST_F(DataSerializerTest, NamesThatLeaveTheFolderAreRefused) {
  DataSerializer store = Store();
  for (const char* name : {"", "..", "../data", "a/b"}) {
    EXPECT_FALSE(store.Save(Sample(), name)) << name;
    EXPECT_FALSE(store.Load(name).has_value()) << name;
  }
  EXPECT_TRUE(Names(store.saveFolder()).empty());
  // Looks one level up as well, where a file that had left the folder would appear.
  EXPECT_TRUE(Names(root_) == std::vector<std::string>{"SaveGame"});
}

}  // namespace
