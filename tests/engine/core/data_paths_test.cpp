/*
 * Checks how ResolvePersistentDataPath picks the data folder: the command line first, then
 * XDG_DATA_HOME, then HOME, with the chosen folder created on disk. The table test sets both
 * variables for one case, resolves, and compares either the path or the failure. Two further tests
 * cover a file standing in the way and a relative path.
 */
#include "engine/core/data_paths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/atomic_file.h"
#include "support/env_override.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// For the inputs, nullopt means not given while an empty string means given but empty, and the
// cases rely on the two having different results.
struct PathCase {
  const char* description;
  std::optional<std::string> commandLine;  // relative to the test folder
  std::optional<std::string> xdg;          // "@" is replaced by the test folder
  std::optional<std::string> home;
  std::optional<std::string> expected;  // nullopt: resolving fails
};

class DataPathTest : public ::testing::TestWithParam<PathCase> {
 protected:
  // Passes nullopt through so that an unset value stays unset. Only the first "@" is replaced:
  // with the folder /tmp/t, "@/cli" becomes "/tmp/t/cli", while "relative/xdg" is returned as it
  // is.
  std::optional<std::string> InDir(const std::optional<std::string>& value) const {
    if (!value) {
      return std::nullopt;
    }
    std::string text = *value;
    if (auto at = text.find('@'); at != std::string::npos) {
      text.replace(at, 1, dir.path().string());
    }
    return text;
  }
  testing_support::TempDir dir;
};

TEST_P(DataPathTest, PrecedenceAndCreation) {
  const PathCase& c = GetParam();
  // Both overrides are named locals so that they are still in force when the path is resolved
  // below.
  testing_support::EnvOverride xdg("XDG_DATA_HOME", InDir(c.xdg));
  testing_support::EnvOverride home("HOME", InDir(c.home));
  std::optional<fs::path> commandLine;
  if (c.commandLine) {
    commandLine = *InDir(c.commandLine);
  }

  engine::DataPathResult result = engine::ResolvePersistentDataPath(commandLine);

  if (!c.expected) {
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.error().empty());
    return;
  }
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result, fs::path(*InDir(c.expected)));
  EXPECT_TRUE(fs::is_directory(*result));
}

// An empty or relative XDG value falls through to HOME, but an empty command line is an error and
// does not fall through. Folders taken from the environment get an application folder appended;
// the command line's folder is used as given.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataPathTest,
    ::testing::Values(
        PathCase{"CommandLineWins", "@/cli", "@/xdg", "@/home", "@/cli"},
        PathCase{"XdgBeforeHome", std::nullopt, "@/xdg", "@/home", "@/xdg/splashfall"},
        PathCase{"HomeWhenXdgUnset", std::nullopt, std::nullopt, "@/home",
                 "@/home/.local/share/splashfall"},
        PathCase{"EmptyXdgIgnored", std::nullopt, "", "@/home", "@/home/.local/share/splashfall"},
        PathCase{"RelativeXdgIgnored", std::nullopt, "relative/xdg", "@/home",
                 "@/home/.local/share/splashfall"},
        PathCase{"NothingSet", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        PathCase{"EmptyCommandLine", "", "@/xdg", "@/home", std::nullopt},
        PathCase{"NestedCommandLineCreated", "@/a/b/c", std::nullopt, std::nullopt, "@/a/b/c"}),
    [](const auto& info) { return std::string(info.param.description); });

class DataPathFileTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
};

TEST_F(DataPathFileTest, FileInTheWayIsAnError) {
  ASSERT_TRUE(engine::WriteFileAtomically(dir / "taken", std::string_view("x")));
  engine::DataPathResult result = engine::ResolvePersistentDataPath(dir / "taken");
  EXPECT_FALSE(result);
  EXPECT_NE(result.error().find("taken"), std::string::npos) << result.error();
}

TEST_F(DataPathFileTest, RelativeCommandLineBecomesAbsolute) {
  fs::path before = fs::current_path();
  // The current folder belongs to the whole process, so it is changed for this one call and put
  // back before the ASSERT, which could otherwise return with later tests running inside the
  // temporary folder.
  fs::current_path(dir.path());
  engine::DataPathResult result = engine::ResolvePersistentDataPath(fs::path("rel/data"));
  fs::current_path(before);
  ASSERT_TRUE(result) << result.error();
  EXPECT_TRUE(result->is_absolute());
  // Compares the folders on disk rather than the text of the paths, so a symbolic link in the
  // temporary path makes no difference.
  EXPECT_TRUE(fs::equivalent(*result, dir / "rel/data"));
}

}  // namespace
