/*
 * Checks that JsonFieldReader reads typed fields from a parsed document and writes the first
 * problem, with the file name and the path to the field, into a string owned by the caller. In the
 * table test a case's callback does the reading, RejectUnknownFields follows, and the whole
 * message is compared. Readers for nested rows and members report into the same string as the
 * outer one. RejectUnknownFields has to come after the reads, because a field counts as known once
 * it has been asked for.
 */
#include "engine/core/json_field_reader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::JsonFieldReader;
using Json = nlohmann::json;

// One document, the reads made on it and the exact message expected. Using std::function lets a
// case take either a shared function such as ReadInt or a lambda of its own.
struct ReadCase {
  const char* description;
  const char* document;
  std::function<void(JsonFieldReader&)> read;
  const char* error;  // empty when the read must succeed
};

class JsonFieldReaderErrorTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonFieldReaderErrorTest, ReportsTheFirstProblemWithItsPath) {
  const ReadCase& c = GetParam();
  const Json document = Json::parse(c.document);
  std::string error;
  JsonFieldReader reader(document, "f.json", "", error);
  c.read(reader);
  // Runs even when a read has already failed, so the comparison below also shows that this call
  // does not replace an earlier message.
  reader.RejectUnknownFields();
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(reader.ok(), error.empty());
}

// The value read is thrown away; only the message matters to the cases that use this.
void ReadInt(JsonFieldReader& r) {
  int value = 0;
  r.Int("n", value);
}

// Does not call RejectUnknownFields on the row, yet the "unknown in a row" case expects the stray
// field to be reported, so Objects has to make that check for the rows itself.
void ReadNames(JsonFieldReader& r) {
  r.Objects("rows", [](JsonFieldReader& row, size_t) {
    std::string name;
    row.String("name", name);
  });
}

// Several numbers sit just where a careless conversion would go wrong. 18446744073709551615 is the
// largest unsigned 64-bit value and would turn into -1 as a signed one. Row numbers in the
// messages count from zero, so the second row is rows[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFieldReaderErrorTest,
    ::testing::Values(ReadCase{"not an object", "[1]", [](JsonFieldReader&) {},
                               "f.json: the file must be a JSON object"},
                      ReadCase{"missing", "{}", ReadInt,
                               "f.json: \"n\" is missing (expected a whole number)"},
                      ReadCase{"fraction for int", R"({"n": 1.5})", ReadInt,
                               "f.json: \"n\" must be a whole number"},
                      ReadCase{"huge unsigned does not wrap", R"({"n": 18446744073709551615})",
                               ReadInt, "f.json: \"n\" must be a whole number"},
                      ReadCase{"int32 range", R"({"n": 2147483648})",
                               [](JsonFieldReader& r) {
                                 // 2147483648 is one more than the largest int32_t, 2147483647.
                                 int32_t value = 0;
                                 r.Int32("n", value);
                               },
                               "f.json: \"n\" must be a whole number that fits in 32 bits"},
                      ReadCase{"negative unsigned", R"({"n": -1})",
                               [](JsonFieldReader& r) {
                                 // A plain conversion of -1 to uint64_t would give the largest
                                 // value instead of an error.
                                 uint64_t value = 0;
                                 r.UInt64("n", value);
                               },
                               "f.json: \"n\" must be a whole number of 0 or more"},
                      ReadCase{"float range", R"({"x": 1e300})",
                               [](JsonFieldReader& r) {
                                 // 1e300 is an ordinary double but far above the largest float,
                                 // about 3.4e38, so it parses and fails only on narrowing.
                                 float value = 0;
                                 r.Float("x", value);
                               },
                               "f.json: \"x\" is out of the range of a single-precision number"},
                      ReadCase{"bool", R"({"b": 1})",
                               [](JsonFieldReader& r) {
                                 // The number 1 is not taken as true; only a JSON boolean is
                                 // accepted.
                                 bool value = false;
                                 r.Bool("b", value);
                               },
                               "f.json: \"b\" must be true or false"},
                      ReadCase{"row path", R"({"rows": [{"name": "a"}, {"name": 2}]})", ReadNames,
                               "f.json: rows[1]: \"name\" must be a string"},
                      ReadCase{"row not an object", R"({"rows": [{"name": "a"}, 3]})", ReadNames,
                               "f.json: rows[1] must be a JSON object"},
                      ReadCase{"rows not an array", R"({"rows": {}})", ReadNames,
                               "f.json: \"rows\" must be an array of objects"},
                      ReadCase{"unknown in a row", R"({"rows": [{"name": "a", "nmae": "b"}]})",
                               ReadNames, "f.json: rows[0]: \"nmae\" is not a known field"},
                      ReadCase{"unknown at the top", R"({"n": 1, "m": 2})", ReadInt,
                               "f.json: \"m\" is not a known field"},
                      ReadCase{"member path", R"({"things": {"a": {"inner": {"v": "x"}}}})",
                               [](JsonFieldReader& r) {
                                 // The path grows by a name at each level, from things to the
                                 // member a to the object inner, joined with dots.
                                 r.Members("things",
                                           [](JsonFieldReader& thing, const std::string&) {
                                             thing.Object("inner", [](JsonFieldReader& inner) {
                                               bool value = false;
                                               // Optional covers absence only; a field that is
                                               // present with the wrong type is still an error.
                                               inner.OptionalBool("v", value);
                                             });
                                           });
                               },
                               "f.json: things.a.inner: \"v\" must be true or false"},
                      ReadCase{"first problem wins", R"({"a": "x", "b": "y"})",
                               [](JsonFieldReader& r) {
                                 // Three problems in a row: the string in "a", the string in "b"
                                 // and an explicit Fail. Only the one for "a" may remain, so Fail
                                 // must not overwrite an earlier message either.
                                 int value = 0;
                                 r.Int("a", value);
                                 r.Int("b", value);
                                 r.Fail("c", "is wrong");
                               },
                               "f.json: \"a\" must be a whole number"}),
    [](const auto& info) {
      // GoogleTest allows no spaces in test names, so "fraction for int" becomes
      // "fraction_for_int". Descriptions must still differ after this, since names in a suite have
      // to be unique.
      std::string name = info.param.description;
      for (char& ch : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
          ch = '_';
        }
      }
      return name;
    });

TEST(JsonFieldReaderTest, ReadsValuesAndKeepsAbsentOptionals) {
  const Json document = Json::parse(
      R"({"i": -7, "u": 5000000000, "f": 0.5, "s": "hi", "b": true,
          "rows": [{"k": 1}, {"k": 2}], "groups": {"x": {"k": 3}, "y": {"k": 4}}})");
  std::string error;
  JsonFieldReader reader(document, "f.json", "", error, "is not expected");
  // The starting values differ from those in the document, so a read that did nothing would be
  // noticed. The two kept variables work the other way round: their fields are absent, and they
  // must not change.
  int i = 0;
  uint64_t u = 0;
  float f = 0.0f;
  std::string s;
  std::string keptString = "kept";
  bool b = false;
  bool keptBool = true;
  std::vector<int> rows;
  std::vector<std::string> groups;
  reader.Int("i", i);
  reader.UInt64("u", u);
  reader.Float("f", f);
  reader.String("s", s);
  reader.Bool("b", b);
  reader.OptionalString("absent", keptString);
  reader.OptionalBool("alsoAbsent", keptBool);
  reader.Objects("rows", [&](JsonFieldReader& row, size_t index) {
    int k = 0;
    row.Int("k", k);
    // Packs value and index into one number: k of 1 at index 0 gives 10, and k of 2 at index 1
    // gives 21. This shows both the order of the rows and the index passed in.
    rows.push_back(k * 10 + static_cast<int>(index));
  });
  // The callback gets the member's key as well as its reader. nlohmann::json keeps object keys
  // sorted, so x comes before y.
  reader.Members("groups", [&](JsonFieldReader& group, const std::string& name) {
    int k = 0;
    group.Int("k", k);
    groups.push_back(name + std::to_string(k));
  });
  // Each field in the document has been read by now, so nothing is left to reject and the error
  // must stay empty.
  reader.RejectUnknownFields();
  ASSERT_EQ(error, "");
  EXPECT_EQ(i, -7);
  // The value does not fit in 32 bits, so a narrower read on the way would show.
  EXPECT_EQ(u, 5000000000u);
  EXPECT_FLOAT_EQ(f, 0.5f);
  EXPECT_EQ(s, "hi");
  EXPECT_EQ(keptString, "kept");
  EXPECT_TRUE(b);
  EXPECT_TRUE(keptBool);
  EXPECT_EQ(rows, (std::vector<int>{10, 21}));
  EXPECT_EQ(groups, (std::vector<std::string>{"x3", "y4"}));
  // Asks about the document, so a field that has already been read is still there.
  EXPECT_TRUE(reader.Has("groups"));
  EXPECT_FALSE(reader.Has("absent"));
}

TEST(JsonFieldReaderTest, WordsUnknownFieldsAsTheOwnerAsks) {
  const Json document = Json::parse(R"({"typo": 1})");
  std::string error;
  // The third argument is the path that stands before the field, giving "top: " in the message,
  // and the last one replaces the default wording "is not a known field".
  JsonFieldReader reader(document, "f.json", "top", error, "is not expected");
  reader.RejectUnknownFields();
  EXPECT_EQ(error, "f.json: top: \"typo\" is not expected");
}

// The file name is usually built on the spot; the reader must keep its own copy, since the
// problem is worded long after the temporary is gone.
TEST(JsonFieldReaderTest, KeepsItsOwnCopyOfAFileNameBuiltOnTheSpot) {
  const Json document = Json::parse(R"({"rows": [{"n": "x"}]})");
  std::string error;
  std::string folder = "content/park/";
  JsonFieldReader reader(document, folder + "tuning-with-a-long-name-off-the-small-buffer.json", "",
                         error);
  // The temporary name has been destroyed by now. It was too long for the string's internal buffer
  // and so lived on the heap; new text written here may land in the freed memory, and a reader
  // that had kept only a view of the name would then show '#' or '@' in its message.
  folder.assign(64, '#');
  std::string noise(64, '@');
  reader.Objects("rows", [](JsonFieldReader& row, size_t) {
    int n = 0;
    row.Int("n", n);
  });
  EXPECT_EQ(error,
            "content/park/tuning-with-a-long-name-off-the-small-buffer.json: rows[0]: \"n\" must "
            "be a whole number");
}

}  // namespace
