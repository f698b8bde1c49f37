// The park's save file against Mono's BinaryFormatter, the runtime the game's own build
// serializes with: each side reads what the other writes, and for the same record both
// write the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "interop/mono_peer.h"
#include "interop/record_text.h"
#include "interop/sample_records.h"
#include "park/core/data_serializer.h"
#include "park/core/offline_progress.h"
#include "park/core/player_data_binding.h"

namespace interop {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

const engine::nrbf::ClassMap<PlayerData>& Codec() {
  return PlayerDataBinding::Get().playerData();
}

class SaveFileInterop : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_MONO_PEER();
    dir_ = MonoPeer::Get().dir() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // Mono serializes each record from its text; returns the files it wrote, by record name.
  std::map<std::string, fs::path> MonoWrites(const std::vector<NamedRecord>& records,
                                             const char* command = "write") {
    std::vector<std::string> args = {command};
    std::map<std::string, fs::path> written;
    for (const NamedRecord& r : records) {
      fs::path text = dir_ / (r.name + ".txt");
      std::ofstream(text) << ToRecordText(r.data);
      args.push_back(text);
      written[r.name] = dir_ / (r.name + ".bin");
    }
    std::string output;
    EXPECT_TRUE(MonoPeer::Get().Run(args, &output)) << output;
    return written;
  }

  // Mono deserializes each file and prints what it found.
  std::map<std::string, std::string> MonoReads(const std::map<std::string, fs::path>& files) {
    std::vector<std::string> args = {"read"};
    for (const auto& [name, path] : files) {
      args.push_back(path);
    }
    std::string output;
    EXPECT_TRUE(MonoPeer::Get().Run(args, &output)) << output;
    std::map<std::string, std::string> texts;
    for (const auto& [name, path] : files) {
      fs::path text = path.string() + ".txt";
      texts[name] =
          fs::exists(text) ? ReadText(text) : "error: " + ReadText(path.string() + ".err");
    }
    return texts;
  }

  fs::path dir_;
};

TEST_F(SaveFileInterop, MonoReadsEveryFieldCppWrites) {
  std::map<std::string, fs::path> files;
  std::vector<NamedRecord> records = SampleRecords();
  for (const NamedRecord& r : records) {
    files[r.name] = dir_ / (r.name + ".cpp.bin");
    WriteBytes(files[r.name], Codec().Encode(r.data).value());
  }
  std::map<std::string, std::string> read = MonoReads(files);
  for (const NamedRecord& r : records) {
    std::optional<PlayerData> seen = FromRecordText(read[r.name]);
    ASSERT_TRUE(seen.has_value()) << r.name << ": " << read[r.name];
    EXPECT_EQ(*seen, r.data) << r.name << ": Mono read\n" << read[r.name];
  }
}

TEST_F(SaveFileInterop, CppReadsEveryFieldMonoWrites) {
  std::vector<NamedRecord> records = SampleRecords();
  std::map<std::string, fs::path> files = MonoWrites(records);
  for (const NamedRecord& r : records) {
    auto read = Codec().Decode(ReadBytes(files[r.name]));
    ASSERT_TRUE(read.ok()) << r.name << ": " << read.error().ToString();
    EXPECT_EQ(read.value(), r.data) << r.name;
  }
}

TEST_F(SaveFileInterop, CppWritesTheBytesMonoWrites) {
  std::vector<NamedRecord> records = SampleRecords();
  std::map<std::string, fs::path> files = MonoWrites(records);
  for (const NamedRecord& r : records) {
    std::vector<uint8_t> mono = ReadBytes(files[r.name]);
    std::vector<uint8_t> ours = Codec().Encode(r.data).value();
    ASSERT_EQ(ours.size(), mono.size()) << r.name;
    auto diff = std::mismatch(ours.begin(), ours.end(), mono.begin());
    EXPECT_TRUE(diff.first == ours.end())
        << r.name << ": first difference at byte " << (diff.first - ours.begin());
  }
}

// An older save written by the runtime loads through the game's store and migrates: location 0
// takes level 7 and the palm level moves into the map; a second pass changes nothing.
TEST_F(SaveFileInterop, LegacyMonoSaveLoadsAndMigrates) {
  std::map<std::string, fs::path> files = MonoWrites({{"legacy", LegacyRecord()}});
  DataSerializer store(dir_ / "data", [] {});
  fs::copy_file(files["legacy"], store.PathOf("data"));
  std::optional<PlayerData> loaded = store.Load("data");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, LegacyRecord());
  MigrateLegacyProgress(*loaded);
  const LocationData& first = loaded->locationProgressList[0];
  EXPECT_EQ(loaded->level, 0);
  EXPECT_EQ(loaded->levelProgress, 0u);
  EXPECT_EQ(first.locationLevel, 7);
  EXPECT_EQ(first.locationLevelProgress, 55u);
  EXPECT_EQ(first.ornamentLevels, (std::map<std::string, int32_t>{{"Palm", 2}}));
  EXPECT_EQ(first.palmLevel, 0);
  EXPECT_EQ(first.baloonLevel, 3);
  PlayerData again = *loaded;
  MigrateLegacyProgress(again);
  EXPECT_EQ(again, *loaded);
  // The migrated record saved by the game is what the runtime reads back.
  ASSERT_TRUE(store.Save(*loaded, "data"));
  std::map<std::string, std::string> read = MonoReads({{"data", store.PathOf("data")}});
  EXPECT_EQ(FromRecordText(read["data"]), *loaded) << read["data"];
}

// Where the runtime spells a record in ways this writer does not (a key string shared between
// maps as a reference, a map that was added to and emptied, keys in insertion order rather
// than sorted), the reader accepts its spelling, and the runtime reads ours for the same record.
TEST_F(SaveFileInterop, OtherSpellingsOfTheSameRecordRead) {
  PlayerData shared = PlayerData::GetDefaultPlayerData();
  shared.locationProgressList = {SampleLocation(0, 3), SampleLocation(1, 3)};
  auto interned = MonoWrites({{"shared", shared}}, "write-interned");

  std::vector<NamedRecord> texts = {{"cleared", shared}, {"unsorted", shared}};
  auto plain = MonoWrites(texts);
  std::string cleared = ReadText(dir_ / "cleared.txt");
  cleared.replace(cleared.rfind("ornamentLevels 3"), 16, "ornamentLevels cleared");
  for (const char* key : {"ornament Bar 2\n", "ornament Buoys 3\n", "ornament Palm 1\n"}) {
    cleared.erase(cleared.rfind(key), std::string(key).size());
  }
  std::ofstream(dir_ / "cleared.txt") << cleared;
  std::string unsorted = ReadText(dir_ / "unsorted.txt");
  std::string palm = "ornament Palm 1\n";
  unsorted.erase(unsorted.find(palm), palm.size());
  unsorted.insert(unsorted.find("ornament Bar 2"), palm);
  std::ofstream(dir_ / "unsorted.txt") << unsorted;
  std::string output;
  ASSERT_TRUE(MonoPeer::Get().Run(
      {"write", (dir_ / "cleared.txt").string(), (dir_ / "unsorted.txt").string()}, &output))
      << output;

  PlayerData emptied = shared;
  emptied.locationProgressList[1].ornamentLevels->clear();
  std::map<std::string, std::pair<fs::path, PlayerData>> cases = {
      {"shared keys", {interned["shared"], shared}},
      {"emptied map", {plain["cleared"], emptied}},
      {"insertion order", {plain["unsorted"], shared}},
  };
  for (const auto& [name, c] : cases) {
    std::vector<uint8_t> mono = ReadBytes(c.first);
    auto read = Codec().Decode(mono);
    ASSERT_TRUE(read.ok()) << name << ": " << read.error().ToString();
    EXPECT_EQ(read.value(), c.second) << name;
    EXPECT_NE(Codec().Encode(c.second).value(), mono) << name << " is no second spelling";
  }
  WriteBytes(dir_ / "emptied.cpp.bin", Codec().Encode(emptied).value());
  auto back = MonoReads({{"emptied", dir_ / "emptied.cpp.bin"}});
  EXPECT_EQ(FromRecordText(back["emptied"]), emptied) << back["emptied"];
}

}  // namespace
}  // namespace interop
