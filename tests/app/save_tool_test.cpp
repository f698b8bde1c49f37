// The save inspector, run as a user would run it on a save file.
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include "park/core/data_serializer.h"
#include "support/temp_dir.h"

namespace {

struct ToolOutcome {
  int exitCode;
  std::string output;
};

ToolOutcome RunTool(const std::string& arguments) {
  std::string command = SPLASHFALL_BINARY_DIR "/tools/splashfall-save " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(SaveToolTest, DumpsAReadableSaveAndExplainsADamagedOne) {
  testing_support::TempDir data;
  PlayerData record = PlayerData::GetDefaultPlayerData();
  record.locationProgressList[0].softCurrency = 123456;
  (*record.locationProgressList[0].ornamentLevels)["Palm"] = 2;
  DataSerializer store(data.path(), [] {});
  ASSERT_TRUE(store.Save(record, "data"));
  std::string file = store.PathOf("data").string();

  ToolOutcome check = RunTool("check " + file);
  EXPECT_EQ(check.exitCode, 0) << check.output;

  ToolOutcome dump = RunTool("dump " + file);
  ASSERT_EQ(dump.exitCode, 0) << dump.output;
  nlohmann::json json = nlohmann::json::parse(dump.output);
  EXPECT_EQ(json["locationProgressList"][0]["softCurrency"], 123456);
  EXPECT_EQ(json["locationProgressList"][0]["ornamentLevels"]["Palm"], 2);

  std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a save";
  ToolOutcome damaged = RunTool("check " + file);
  EXPECT_EQ(damaged.exitCode, 1);
  EXPECT_NE(damaged.output.find("cannot read it: at byte 0"), std::string::npos) << damaged.output;

  EXPECT_EQ(RunTool("frobnicate").exitCode, 2);
}

}  // namespace
