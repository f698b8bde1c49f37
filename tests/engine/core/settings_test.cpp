/*
 * Checks where a setting's value comes from and how loading copes with a bad config file. A test
 * writes config.json into a temporary directory, loads that directory and then asks for values;
 * the environment goes before the file, and the file before the caller's fallback. The loaded
 * values are static state shared by the whole process, so they are cleared after each test. Log
 * captures show at which moment a problem is reported.
 */
#include "engine/core/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "engine/core/atomic_file.h"
#include "engine/core/log.h"
#include "support/env_override.h"
#include "support/temp_dir.h"

namespace {

using engine::Settings;

constexpr const char* kEnv = "SPLASHFALL_TEST_SETTING";

class SettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { Settings::Clear(); }
  // A failed ASSERT returns from this helper alone, so the calling test would carry on with
  // whatever was loaded before.
  void LoadConfig(std::string_view json) {
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "config.json", json));
    Settings::Load(dir.path());
  }
  testing_support::TempDir dir;
};

struct SourceCase {
  const char* description;
  std::optional<std::string> config;  // contents of config.json; nullopt: no file
  std::optional<std::string> environment;
  std::string expected;
};

class SettingsSourceTest : public SettingsTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SettingsSourceTest, EnvironmentThenFileThenDefault) {
  const SourceCase& c = GetParam();
  if (c.config) {
    LoadConfig(*c.config);
  } else {
    Settings::Load(dir.path());
  }
  // The variable is set after the load and must still win, so the environment has to be consulted
  // when the value is asked for and not when the file is read.
  testing_support::EnvOverride env(kEnv, c.environment);
  EXPECT_EQ(Settings::GetString("attribution_a_key", kEnv, "fallback"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SettingsSourceTest,
    ::testing::Values(
        SourceCase{"NoFileNoEnvironment", std::nullopt, std::nullopt, "fallback"},
        SourceCase{"File", R"({"attribution_a_key":"from-file"})", std::nullopt, "from-file"},
        SourceCase{"EnvironmentOverFile", R"({"attribution_a_key":"from-file"})", "from-env",
                   "from-env"},
        SourceCase{"EmptyEnvironmentIgnored", R"({"attribution_a_key":"from-file"})", "",
                   "from-file"},
        SourceCase{"OtherKeysOnly", R"({"attribution_b_key":"b"})", std::nullopt, "fallback"},
        SourceCase{"EmptyStringInFileIsAValue", R"({"attribution_a_key":""})", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.description); });

TEST_F(SettingsTest, NonStringValueIsLoggedAndDefaulted) {
  LoadConfig(R"({"attribution_a_key": 42})");
  // Capturing starts after the load, so the warning must come from the lookup that meets the
  // number 42.
  engine::Log::Capture capture;
  EXPECT_EQ(Settings::GetString("attribution_a_key", "", "fallback"), "fallback");
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[Settings]", "attribution_a_key"));
}

TEST_F(SettingsTest, CorruptFileIsLoggedIgnoredAndLeftAsItIs) {
  // The text breaks off inside the string, with neither the closing quote nor the brace. The
  // capture starts before the load because this problem is reported while loading.
  const std::string broken = R"({"application_identifier": "com.example)";
  engine::Log::Capture capture;
  LoadConfig(broken);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[Settings]", "config.json"));
  EXPECT_EQ(Settings::ApplicationIdentifier(), "com.splashfall.game");
  EXPECT_EQ(engine::ReadTextFile(dir / "config.json"), broken);
}

// A pipe would block a plain read until someone writes into it: the start must not wait.
TEST_F(SettingsTest, PipeInPlaceOfTheFileIsIgnoredWithoutWaiting) {
  // A good file is loaded first, so that a value surviving the failed second load would show up as
  // com.example.one instead of the default.
  LoadConfig(R"({"application_identifier":"com.example.one"})");
  // The file has to go first, as mkfifo fails when the path already exists.
  std::filesystem::remove(dir / "config.json");
  ASSERT_EQ(::mkfifo((dir / "config.json").c_str(), 0644), 0);
  engine::Log::Capture capture;
  Settings::Load(dir.path());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[Settings]", "config.json"));
  EXPECT_EQ(Settings::ApplicationIdentifier(), "com.splashfall.game");
}

TEST_F(SettingsTest, LaterLoadReplacesEarlierValues) {
  LoadConfig(R"({"application_identifier":"com.example.one","font":"a.ttf"})");
  // The second file leaves out "font", which tells replacing from merging: a merge would still
  // answer a.ttf.
  LoadConfig(R"({"application_identifier":"com.example.two"})");
  EXPECT_EQ(Settings::ApplicationIdentifier(), "com.example.two");
  EXPECT_EQ(Settings::GetString("font", "", "none"), "none");
}

TEST_F(SettingsTest, ApplicationIdentifierFromEnvironment) {
  LoadConfig(R"({"application_identifier":"com.example.file"})");
  testing_support::EnvOverride env("SPLASHFALL_APPLICATION_IDENTIFIER", "com.example.env");
  EXPECT_EQ(Settings::ApplicationIdentifier(), "com.example.env");
}

}  // namespace
