/*
 * Exercises the static Prefs store against a temporary folder: values are set in memory, written
 * by Save to prefs.json and read back by Open, which replaces what is in memory with what is on
 * disk. Parameterized suites cover values that must survive that trip, reads with the wrong type,
 * and damaged or odd files that Open has to move aside. Write faults and the wall clock are
 * replaced through global hooks, so a test can force a failed save or predict the name of a moved
 * file.
 */
#include "engine/core/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include "engine/core/atomic_file.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "support/temp_dir.h"

namespace {

using engine::Prefs;

std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Makes the time stamp in the names of moved files predictable. With an offset of zero, local time
// equals UTC and the stamp reads 20240102-030405.
class FixedClock final : public engine::WallClock {
 public:
  double UnixSeconds() const override { return 1704164645.0; }  // 2024-01-02 03:04:05 UTC
  double UtcOffsetSeconds(double) const override { return 0.0; }
};

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override { Prefs::Open(dir.path()); }
  // The fault hook and the clock are global, so one left in place would make saves fail or shift
  // file names in later tests.
  void TearDown() override {
    engine::SetWriteFaultHook({});
    engine::WallClock::Set(nullptr);
  }
  // Goes through the disk: Open drops the values in memory, so whatever a test reads afterwards
  // comes from the file. A failed ASSERT here returns from this helper and not from the calling
  // test, which goes on and is still reported as failed.
  void SaveAndReopen() {
    ASSERT_TRUE(Prefs::Save());
    Prefs::Open(dir.path());
  }
  testing_support::TempDir dir;
};

// The check runs twice, first against memory and then against the reloaded file, so it must not
// change the store. The description becomes part of the test name and therefore has to be unique
// and free of spaces and punctuation.
struct RoundTripCase {
  const char* description;
  std::function<void()> store;
  std::function<void()> check;
};

class PrefsRoundTripTest : public PrefsTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PrefsRoundTripTest, ValueSurvivesSaveAndReopen) {
  GetParam().store();
  GetParam().check();  // before saving, from memory
  SaveAndReopen();
  GetParam().check();
}

// Defined at namespace scope so that the captureless lambdas in the table below can use them.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Values, PrefsRoundTripTest,
    ::testing::Values(RoundTripCase{"Ints",
                                    [] {
                                      Prefs::SetInt("USER_LEVEL_KEY", 12);
                                      Prefs::SetInt("min", INT_MIN);
                                      Prefs::SetInt("max", INT_MAX);
                                    },
                                    [] {
                                      EXPECT_EQ(Prefs::GetInt("USER_LEVEL_KEY"), 12);
                                      EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
                                      EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
                                    }},
                      RoundTripCase{"FloatsExactly",
                                    [] {
                                      Prefs::SetFloat("USER_EXP_KEY", 0.1f);
                                      // Small enough to be subnormal as a float. The checks
                                      // compare with == and no tolerance, so the text form in the
                                      // file has to carry enough digits to give back the same
                                      // float.
                                      Prefs::SetFloat("tiny", 1e-40f);
                                      Prefs::SetFloat("whole", 3.0f);
                                    },
                                    [] {
                                      EXPECT_EQ(Prefs::GetFloat("USER_EXP_KEY"), 0.1f);
                                      EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-40f);
                                      EXPECT_EQ(Prefs::GetFloat("whole"), 3.0f);
                                    }},
                      RoundTripCase{"FloatsJsonCannotHold",
                                    [] {
                                      // JSON has no number for NaN or the infinities, so a plain
                                      // number in the file could not bring these three back.
                                      Prefs::SetFloat("nan", kNaN);
                                      Prefs::SetFloat("inf", kInf);
                                      Prefs::SetFloat("-inf", -kInf);
                                    },
                                    [] {
                                      // NaN is unequal to itself, so it needs isnan instead of
                                      // EXPECT_EQ. The default of 1.0f makes the check fail if the
                                      // key was lost.
                                      EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan", 1.0f)));
                                      EXPECT_EQ(Prefs::GetFloat("inf"), kInf);
                                      EXPECT_EQ(Prefs::GetFloat("-inf"), -kInf);
                                    }},
                      RoundTripCase{"Strings",
                                    [] {
                                      // Quotes, a line break and a non-ASCII letter all have to
                                      // come back unchanged from the JSON text.
                                      Prefs::SetString("inst_time", "2024-01-02 \"03:04\"\n\u00e9");
                                      Prefs::SetString("", "empty key");
                                      Prefs::SetString("blank", "");
                                    },
                                    [] {
                                      EXPECT_EQ(Prefs::GetString("inst_time"),
                                                "2024-01-02 \"03:04\"\n\u00e9");
                                      EXPECT_EQ(Prefs::GetString(""), "empty key");
                                      EXPECT_TRUE(Prefs::HasKey("blank"));
                                      // Asking with a different default tells a stored value from
                                      // a missing key, which would give "default" back.
                                      EXPECT_EQ(Prefs::GetString("blank", "default"), "");
                                    }},
                      RoundTripCase{"LastSetWinsEvenAcrossTypes",
                                    [] {
                                      Prefs::SetInt("k", 1);
                                      // A key holds one value whatever its type. The text replaces
                                      // the int, so GetInt falls back to its default of -1 instead
                                      // of finding the earlier 1.
                                      Prefs::SetString("k", "now text");
                                    },
                                    [] {
                                      EXPECT_EQ(Prefs::GetString("k"), "now text");
                                      EXPECT_EQ(Prefs::GetInt("k", -1), -1);
                                    }}),
    [](const auto& info) { return std::string(info.param.description); });

// Reads are strict about type and do not convert: the int 3 is no float, the float 3.0 no int and
// the string "3" no number. The check is repeated after reopening because a whole float written as
// a bare 3 could come back as an int unless its type is stored too.
struct MismatchCase {
  const char* description;
  std::function<void()> store;
  std::function<void()> checkDefault;
};

class PrefsTypeMismatchTest : public PrefsTest,
                              public ::testing::WithParamInterface<MismatchCase> {};

TEST_P(PrefsTypeMismatchTest, OtherTypeGivesDefaultBeforeAndAfterReopen) {
  GetParam().store();
  GetParam().checkDefault();
  SaveAndReopen();
  GetParam().checkDefault();
}

INSTANTIATE_TEST_SUITE_P(
    Types, PrefsTypeMismatchTest,
    ::testing::Values(MismatchCase{"IntReadAsFloat", [] { Prefs::SetInt("k", 3); },
                                   [] { EXPECT_EQ(Prefs::GetFloat("k", -1.0f), -1.0f); }},
                      MismatchCase{"IntReadAsString", [] { Prefs::SetInt("k", 3); },
                                   [] { EXPECT_EQ(Prefs::GetString("k", "d"), "d"); }},
                      MismatchCase{"WholeFloatReadAsInt", [] { Prefs::SetFloat("k", 3.0f); },
                                   [] { EXPECT_EQ(Prefs::GetInt("k", -1), -1); }},
                      MismatchCase{"NumericStringReadAsInt", [] { Prefs::SetString("k", "3"); },
                                   [] { EXPECT_EQ(Prefs::GetInt("k", -1), -1); }},
                      MismatchCase{"MissingKey", [] {},
                                   [] {
                                     EXPECT_EQ(Prefs::GetInt("k", 9), 9);
                                     // Without an explicit default a missing int reads as 0, so
                                     // HasKey is needed to tell it from a stored 0.
                                     EXPECT_EQ(Prefs::GetInt("k"), 0);
                                     EXPECT_FALSE(Prefs::HasKey("k"));
                                   }}),
    [](const auto& info) { return std::string(info.param.description); });

TEST_F(PrefsTest, UnsavedChangesStayInMemoryOnly) {
  Prefs::SetInt("saved", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("unsaved", 2);
  // Reopening without a Save throws away "unsaved", which was set after the file was last written.
  Prefs::Open(dir.path());
  EXPECT_TRUE(Prefs::HasKey("saved"));
  EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::SetInt("c", 3);
  SaveAndReopen();
  Prefs::DeleteKey("b");
  // Deleting a key that does not exist must do no harm to the others; "a" is checked after the
  // reload.
  Prefs::DeleteKey("never there");
  EXPECT_FALSE(Prefs::HasKey("b"));
  SaveAndReopen();
  EXPECT_TRUE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("b"));
  // Takes effect in memory first. The empty store also has to be written out, or the reload would
  // bring "a" and "c" back.
  Prefs::DeleteAll();
  SaveAndReopen();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("c"));
}

TEST_F(PrefsTest, FailedSaveKeepsChangesForTheNextSave) {
  Prefs::SetInt("old", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("new", 2);
  // The hook is asked at each step of the atomic write, and returning true makes that step fail.
  // Here it breaks the writing of the data and lets the other steps pass.
  engine::SetWriteFaultHook(
      [](engine::WriteStep step) { return step == engine::WriteStep::Write; });
  {
    engine::Log::Capture capture;
    EXPECT_FALSE(Prefs::Save());
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[Prefs]", "not saved"));
  }
  EXPECT_EQ(Prefs::GetInt("new"), 2);
  engine::SetWriteFaultHook({});
  // Nothing has been set since the failed attempt, so this Save has to know by itself that "new"
  // is still unwritten. If the failure had counted as a save, the reload would come back without
  // it.
  SaveAndReopen();
  EXPECT_EQ(Prefs::GetInt("old"), 1);
  EXPECT_EQ(Prefs::GetInt("new"), 2);
}

TEST_F(PrefsTest, WithoutDataFolderSaveFailsAndSaysSo) {
  // With an empty path the store works in memory alone: Save reports failure and logs the reason,
  // yet the value stays readable.
  Prefs::Open({});
  Prefs::SetInt("k", 1);
  engine::Log::Capture capture;
  EXPECT_FALSE(Prefs::Save());
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "[Prefs]", "no data folder"));
  EXPECT_EQ(Prefs::GetInt("k"), 1);
}

struct CorruptCase {
  const char* description;
  const char* contents;
};

class PrefsCorruptFileTest : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {
 protected:
  // A fixture member outlives TearDown, which detaches the clock before it is destroyed.
  FixedClock clock;
};

TEST_P(PrefsCorruptFileTest, MovedAsideLoggedAndReplacedByEmptyStore) {
  engine::WallClock::Set(&clock);
  ASSERT_TRUE(
      engine::WriteFileAtomically(dir / "prefs.json", std::string_view(GetParam().contents)));
  engine::Log::Capture capture;

  Prefs::Open(dir.path());

  EXPECT_FALSE(Prefs::HasKey("k"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[Prefs]", "unreadable"));
  const std::string aside = "prefs.json.unreadable-20240102-030405";
  // The moved file is the one entry in the folder, which shows that prefs.json is gone from its
  // place and that Open does not write a new one by itself.
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{aside});
  EXPECT_EQ(engine::ReadTextFile(dir / aside), GetParam().contents);

  Prefs::SetInt("fresh", 1);
  SaveAndReopen();
  EXPECT_EQ(Prefs::GetInt("fresh"), 1);
  // Checked again after a save, because writing the new prefs.json must leave the set-aside copy
  // as it was.
  EXPECT_EQ(engine::ReadTextFile(dir / aside), GetParam().contents);
}

// The file is accepted or rejected as a whole. Each row breaks one rule: complete JSON with an
// object on top, a version that is the number 1, an object of entries, and a known type with a
// fitting value in each entry. 2147483648 is one more than INT_MAX. In the last row "a" is valid,
// but "k" has no value, so the entire file is moved aside.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsCorruptFileTest,
    ::testing::Values(
        CorruptCase{"NotJson", "{\"version\":1,\"entries\":{\"k\":"}, CorruptCase{"Empty", ""},
        CorruptCase{"NotAnObject", "[1,2]"},
        CorruptCase{"UnknownVersion", R"({"version":2,"entries":{}})"},
        CorruptCase{"VersionIsAString", R"({"version":"1","entries":{}})"},
        CorruptCase{"VersionIsNull", R"({"version":null,"entries":{}})"},
        CorruptCase{"VersionIsAnArray", R"({"version":[1],"entries":{}})"},
        CorruptCase{"VersionIsAnObject", R"({"version":{"v":1},"entries":{}})"},
        CorruptCase{"VersionIsTrue", R"({"version":true,"entries":{}})"},
        CorruptCase{"VersionMissing", R"({"entries":{}})"},
        CorruptCase{"EntriesNotAnObject", R"({"version":1,"entries":[]})"},
        CorruptCase{"ValueOfWrongType",
                    R"({"version":1,"entries":{"k":{"type":"int","value":"x"}}})"},
        CorruptCase{"IntOutOfRange",
                    R"({"version":1,"entries":{"k":{"type":"int","value":2147483648}}})"},
        CorruptCase{"UnknownType", R"({"version":1,"entries":{"k":{"type":"bool","value":true}}})"},
        CorruptCase{
            "OneBadEntryAmongGoodOnes",
            R"({"version":1,"entries":{"a":{"type":"int","value":1},"k":{"type":"int"}}})"}),
    [](const auto& info) { return std::string(info.param.description); });

TEST_F(PrefsTest, SecondDamagedFileInTheSameSecondGetsItsOwnName) {
  FixedClock clock;
  engine::WallClock::Set(&clock);
  // The clock stands still, so both damaged files ask for the same name. The second gets "-1"
  // appended instead of replacing the first, whose contents would otherwise be lost.
  for (const char* contents : {"first", "second"}) {
    ASSERT_TRUE(engine::WriteFileAtomically(dir / "prefs.json", std::string_view(contents)));
    Prefs::Open(dir.path());
  }
  EXPECT_EQ(engine::ReadTextFile(dir / "prefs.json.unreadable-20240102-030405"), "first");
  EXPECT_EQ(engine::ReadTextFile(dir / "prefs.json.unreadable-20240102-030405-1"), "second");
}

// A folder or a pipe where the file belongs must neither block the start nor be taken apart:
// it is unreadable like any damaged file.
struct OddFileCase {
  const char* description;
  // Creates the odd entry at the path it is given, which is where Prefs expects its file.
  std::function<void(const std::filesystem::path&)> make;
};

class PrefsOddFileTest : public PrefsTest, public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(PrefsOddFileTest, IsMovedAsideWithoutWaiting) {
  FixedClock clock;
  engine::WallClock::Set(&clock);
  GetParam().make(dir / "prefs.json");
  engine::Log::Capture capture;

  // Opening a pipe for reading normally waits for a writer, and there is none here, so an Open
  // that simply read the path would hang the test.
  Prefs::Open(dir.path());

  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[Prefs]", "unreadable"));
  EXPECT_EQ(Names(dir.path()), std::set<std::string>{"prefs.json.unreadable-20240102-030405"});
  Prefs::SetInt("fresh", 1);
  // Saving works again because the odd entry no longer occupies the name prefs.json.
  SaveAndReopen();
  EXPECT_EQ(Prefs::GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PrefsOddFileTest,
    ::testing::Values(
        OddFileCase{"Fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        OddFileCase{"Folder", [](const auto& p) { std::filesystem::create_directory(p); }}),
    [](const auto& info) { return std::string(info.param.description); });

}  // namespace
