// The save inspector, run as a user would run it on a save file.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "park/core/data_serializer.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

testing_support::ProgramOutcome RunTool(const std::string& arguments) {
  // SPLASHFALL_BINARY_DIR has to be a string literal, since it is joined to the tool's path at
  // compile time before the arguments are appended.
  return testing_support::RunProgram(SPLASHFALL_BINARY_DIR "/tools/splashfall-save " + arguments);
}

TEST(SaveToolTest, DumpsAReadableSaveAndExplainsADamagedOne) {
  testing_support::TempDir data;
  PlayerData record = PlayerData::GetDefaultPlayerData();
  record.locationProgressList[0].softCurrency = 123456;
  (*record.locationProgressList[0].ornamentLevels)["Palm"] = 2;
  DataSerializer store(data.path(), [] {});
  ASSERT_TRUE(store.Save(record, "data"));
  // The name must match the one given to Save, or the tool would be pointed at another file.
  std::string file = store.PathOf("data").string();

  testing_support::ProgramOutcome check = RunTool("check " + file);
  EXPECT_EQ(check.exitCode, 0) << check.output;

  testing_support::ProgramOutcome dump = RunTool("dump " + file);
  ASSERT_EQ(dump.exitCode, 0) << dump.output;
  // Parsing throws on stray text, so the dump must print JSON and nothing else.
  nlohmann::json json = nlohmann::json::parse(dump.output);
  EXPECT_EQ(json["locationProgressList"][0]["softCurrency"], 123456);
  EXPECT_EQ(json["locationProgressList"][0]["ornamentLevels"]["Palm"], 2);

  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // tool runs.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a save";
  testing_support::ProgramOutcome damaged = RunTool("check " + file);
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_NE(damaged.output.find("cannot read it: at byte 0"), std::string::npos) << damaged.output;

  // An unknown command exits with 2, distinct from the 1 for an unreadable save.
  EXPECT_EQ(RunTool("frobnicate").exitCode, 2);
}

}  // namespace
