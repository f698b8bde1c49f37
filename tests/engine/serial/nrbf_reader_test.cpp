// The reader against hand-spelled streams: the valid one decodes to its value, and each kind
// of damage or surprise is refused at the byte where it starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/serial/bag_stream.h"
#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"

namespace nrbf_test {
namespace {

using engine::nrbf::Read;
using engine::nrbf::Result;
using engine::nrbf::Value;

// Default knobs spell the unaltered stream, and the marks are not needed, hence nullptr.
TEST(NrbfReader, DecodesTheHandSpelledStream) {
  BagSchema s;
  std::vector<uint8_t> bytes = BagStream({}, nullptr);
  Result<Value> value = Read(s.schema, s.bag, bytes);
  ASSERT_TRUE(value.ok()) << value.error().ToString();
  EXPECT_EQ(value.value(), BagValue());
}

// The writer gives a one-item list the runtime's first capacity, four slots.
TEST(NrbfReader, WriterSpellsTheSameBytes) {
  BagSchema s;
  auto written = engine::nrbf::Write(s.schema, s.bag, BagValue());
  ASSERT_TRUE(written.ok()) << written.error().ToString();
  BagKnobs knobs;
  // One item in four slots leaves three spare, which BagStream spells as a single run of three
  // nulls. The list size stays 1.
  knobs.arrayLength = 4;
  // Compares whole streams, so object ids, record order and null runs must all agree, not just the
  // decoded value.
  EXPECT_EQ(written.value(), BagStream(knobs, nullptr));
  Result<Value> value = Read(s.schema, s.bag, written.value());
  ASSERT_TRUE(value.ok()) << value.error().ToString();
  EXPECT_EQ(value.value(), BagValue());
}

// One way to spoil the stream: alter changes the knobs, and the rest says what the reader must
// answer. The reason is only a part of the message, so its other wording can change freely.
struct Damage {
  const char* name;
  std::function<void(BagKnobs&)> alter;
  const char* mark;  // where the error must point; nullptr for "anywhere"
  // WrongRoot uses 5 to step over the record's type byte and four-byte object id and land on the
  // class name. TrailingBytes uses 1 to step over the one-byte end record.
  size_t delta;      // bytes after the mark
  const char* reason;
};

class NrbfReaderDamage : public ::testing::TestWithParam<Damage> {};

// The marks come from the same BagStream call as the bytes, so the expected offset moves along
// with whatever the knobs changed.
TEST_P(NrbfReaderDamage, IsRefusedWhereItStarts) {
  const Damage& d = GetParam();
  BagKnobs knobs;
  d.alter(knobs);
  std::map<std::string, size_t> marks;
  std::vector<uint8_t> bytes = BagStream(knobs, &marks);
  BagSchema s;
  Result<Value> value = Read(s.schema, s.bag, bytes);
  // Must stop here if the read succeeded, because there would be no error to look into.
  ASSERT_FALSE(value.ok());
  if (d.mark != nullptr) {
    // A mark that BagStream does not record makes at() throw, so a misspelled one cannot pass
    // unnoticed.
    EXPECT_EQ(value.error().offset, marks.at(d.mark) + d.delta) << value.error().ToString();
  }
  EXPECT_NE(value.error().reason.find(d.reason), std::string::npos) << value.error().ToString();
}

// Where damage shows only later, the offset is still that of the thing at fault: NeverWritten
// points at the reference, not at the end of the stream. HugePairCount declares 2147483632 pairs
// and spells one, so the count has to be refused at the array. In NullRunOverrunsArray the id 9
// that follows the record byte is read as a run of nine nulls, for an array with one slot.
const Damage kDamages[] = {
    {"FormatVersion", [](BagKnobs& k) { k.major = 2; }, nullptr, 0, "format version 2.0"},
    {"WrongRoot", [](BagKnobs& k) { k.rootName = "Other"; }, "root", 5, "expected 'Bag'"},
    {"WrongLibrary", [](BagKnobs& k) { k.library = "Bag.Lib, Version=9"; }, nullptr, 0,
     "library 2 is 'Bag.Lib, Version=9'"},
    {"NullWhereNotNullable", [](BagKnobs& k) { k.nameIsNull = true; }, "name", 0,
     "Bag.name is null"},
    {"HugeListSize", [](BagKnobs& k) { k.listSize = 0x7FFFFFFF; }, "size", 0, "list size"},
    {"NegativeListSize", [](BagKnobs& k) { k.listSize = -1; }, "size", 0, "list size -1"},
    {"ListSizePastArray", [](BagKnobs& k) { k.listSize = 2; }, nullptr, 0,
     "more than its array's 1 slots"},
    {"ListSizePastWhatItemsCanFill", [](BagKnobs& k) { k.listSize = k.arrayLength = 200; }, "item",
     0, "200 list items do not fit"},
    {"HashSizeZeroWithPairs", [](BagKnobs& k) { k.hashSize = 0; }, "pairs", 0,
     "HashSize 0 holds 1 pairs"},
    {"NegativeHashSize", [](BagKnobs& k) { k.hashSize = -3; }, "hashSize", 0, "HashSize -3"},
    {"HugePairCount", [](BagKnobs& k) { k.declaredPairs = 0x7FFFFFF0; }, "pairs", 0,
     "pairs do not fit"},
    {"DuplicateKey",
     [](BagKnobs& k) {
       // Declared and spelled pairs change together, so the array is complete and the repeated key
       // is the only damage.
       k.pairCount = k.declaredPairs = 2;
       k.duplicateKey = true;
     },
     "pairs", 0, "key 'k' appears twice"},
    {"DuplicateKeyInALargeMap",
     [](BagKnobs& k) {
       // All 20 keys are 'k' while the hash size stays 3. The error must name the key, so that
       // hash size has to be acceptable for 20 pairs.
       k.pairCount = k.declaredPairs = 20;
       k.duplicateKey = true;
     },
     "pairs", 0, "key 'k' appears twice"},
    {"BadRecordType", [](BagKnobs& k) { k.itemRecord = 0x42; }, "item", 0,
     "undefined record kind cannot be a list item"},
    {"PrimitiveRecordAsItem", [](BagKnobs& k) { k.itemRecord = 8; }, "item", 0,
     "MemberPrimitiveTyped cannot be a list item"},
    {"NeverWritten", [](BagKnobs& k) { k.writeItem = false; }, "item", 0,
     "class object 9 is referred to but never written"},
    {"ReferredTwice",
     [](BagKnobs& k) {
       // Both slots count as items and both refer to object 9, with none left over for nulls. The
       // first reference is fine, so the error belongs to the second, at item2.
       k.listSize = k.arrayLength = 2;
       k.secondItemSameId = true;
     },
     "item2", 0, "object 9 is referred to twice"},
    {"NullRunOverrunsArray",
     [](BagKnobs& k) { k.itemRecord = static_cast<uint8_t>(RecordType::ObjectNullMultiple256); },
     "item", 0, "nulls does not fit"},
    {"ClassRecordAsItemArray", [](BagKnobs& k) { k.itemsAsClass = true; }, "items", 0,
     "a class record where a list array is expected"},
    {"ClassRecordAsPairArray", [](BagKnobs& k) { k.pairsAsClass = true; }, "pairs", 0,
     "a class record where a key-value array is expected"},
    {"TrailingBytes",
     [](BagKnobs& k) {
       // Added after the end record, so everything before these two bytes is valid.
       k.trailing = {0, 0};
     },
     "end", 1, "2 bytes follow"},
};

// The names become test names, so each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, NrbfReaderDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Streams for the primitives: one class `P` holding a single member of the given type.
struct PrimitiveCase {
  const char* name;
  PrimitiveType type;
  // The bytes exactly as they stand in the stream, which may be fewer than the type needs.
  std::vector<uint8_t> value;
  const char* reason;  // nullptr when the value is valid
};

class NrbfReaderPrimitive : public ::testing::TestWithParam<PrimitiveCase> {};

// Builds the smallest stream that holds the value. A primitive member has no record of its own, so
// its bytes follow the class record directly.
TEST_P(NrbfReaderPrimitive, ChecksTheValue) {
  const PrimitiveCase& c = GetParam();
  engine::nrbf::Schema schema;
  auto p = schema.Class("P", kLib, {{"v", schema.Primitive(c.type)}});
  StreamBuilder b;
  b.Header(1).Library(2, kLib).Class(1, "P", {Prim("v", c.type)}, 2);
  // Taken before the value is added, so it marks the value's first byte. Errors must point there
  // even when the stream ends further on.
  size_t at = b.offset();
  b.bytes.insert(b.bytes.end(), c.value.begin(), c.value.end());
  // For Int64Cut this adds a fourth byte after the three given, still short of the eight an Int64
  // takes.
  b.End();
  Result<Value> value = Read(schema, p, b.bytes);
  // Valid cases check only that the stream is accepted, not what it decodes to.
  if (c.reason == nullptr) {
    EXPECT_TRUE(value.ok()) << value.error().ToString();
    return;
  }
  ASSERT_FALSE(value.ok());
  EXPECT_EQ(value.error().offset, at);
  EXPECT_NE(value.error().reason.find(c.reason), std::string::npos) << value.error().ToString();
}

const PrimitiveCase kPrimitives[] = {
    {"BoolTrue", PrimitiveType::Boolean, {1}, nullptr},
    {"BoolTwo", PrimitiveType::Boolean, {2}, "neither 0 nor 1"},
    {"DateLocal", PrimitiveType::DateTime, {0, 0x80, 0xEC, 0x01, 0x20, 0x14, 0xD7, 0x88}, nullptr},
    {"DatePastMax",
     PrimitiveType::DateTime,
     {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x3F},
     "past the year 9999"},
    {"Int64Cut", PrimitiveType::Int64, {1, 2, 3}, "stream ends inside"},
};

INSTANTIATE_TEST_SUITE_P(All, NrbfReaderPrimitive, ::testing::ValuesIn(kPrimitives),
                         [](const auto& info) { return std::string(info.param.name); });

// Streams for strings: class `S` with one string member, spelled by the given bytes.
struct StringCase {
  const char* name;
  // The length counts bytes, not characters: TwoByteCharacter has length 2 for one character.
  std::vector<uint8_t> spelled;  // length prefix and text
  const char* reason;
};

class NrbfReaderString : public ::testing::TestWithParam<StringCase> {};

TEST_P(NrbfReaderString, ChecksLengthAndEncoding) {
  const StringCase& c = GetParam();
  engine::nrbf::Schema schema;
  auto s = schema.Class("S", kLib, {{"text", schema.String()}});
  StreamBuilder b;
  b.Header(1).Library(2, kLib).Class(1, "S", {Str("text")}, 2);
  size_t at = b.offset();
  // The type byte and the four-byte id come first, five bytes in all, so the length prefix starts
  // at at + 5.
  b.Record(RecordType::BinaryObjectString).I32(3);
  b.bytes.insert(b.bytes.end(), c.spelled.begin(), c.spelled.end());
  b.End();
  Result<Value> value = Read(schema, s, b.bytes);
  if (c.reason == nullptr) {
    EXPECT_TRUE(value.ok()) << value.error().ToString();
    return;
  }
  ASSERT_FALSE(value.ok());
  // Bad text is reported at the length prefix too, not at the offending byte.
  EXPECT_EQ(value.error().offset, at + 5);
  EXPECT_NE(value.error().reason.find(c.reason), std::string::npos) << value.error().ToString();
}

// The prefix holds seven bits of the length in each byte, lowest first, and the high bit says that
// another byte follows. PaddedLength thus spells 2 in two bytes where one would do, and
// LengthPastEnd asks for 65535 bytes that are not there.
const StringCase kStrings[] = {
    {"Plain", {2, 'o', 'k'}, nullptr},
    {"TwoByteCharacter", {2, 0xC3, 0xA9}, nullptr},
    {"OverlongCharacter", {2, 0xC0, 0xAF}, "not valid UTF-8"},
    {"Surrogate", {3, 0xED, 0xA0, 0x80}, "not valid UTF-8"},
    {"PaddedLength", {0x82, 0x00, 'o', 'k'}, "padded with zero bytes"},
    {"LengthTooLong", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "does not fit 31 bits"},
    {"LengthPastEnd", {0xFF, 0xFF, 0x03}, "stream ends inside"},
};

INSTANTIATE_TEST_SUITE_P(All, NrbfReaderString, ::testing::ValuesIn(kStrings),
                         [](const auto& info) { return std::string(info.param.name); });

// The header names object 1 as the root, so object 5 is neither the root nor something a record
// before it referred to.
TEST(NrbfReader, RefusesAnObjectNothingReferredTo) {
  BagSchema s;
  StreamBuilder b;
  b.Header(1).Library(2, kLib);
  // Marks the start of the class record, where the refusal must point.
  size_t at = b.offset();
  b.Class(5, "Item", {Prim("value")}, 2).I32(1).End();
  Result<Value> value = Read(s.schema, s.bag, b.bytes);
  ASSERT_FALSE(value.ok());
  EXPECT_EQ(value.error().offset, at);
  EXPECT_NE(value.error().reason.find("before anything refers to it"), std::string::npos);
}

TEST(NrbfReader, RefusesALibraryUsedBeforeItIsDefined) {
  BagSchema s;
  StreamBuilder b;
  // Leaves out the library record, though the class below names library 2.
  b.Header(1);
  b.Class(1, "Item", {Prim("value")}, 2).I32(1).End();
  // Read with Item as the root type, so the class itself matches and the library is what is left
  // to refuse.
  Result<Value> value = Read(s.schema, s.item, b.bytes);
  ASSERT_FALSE(value.ok());
  EXPECT_NE(value.error().reason.find("library 2 is not defined"), std::string::npos);
}

TEST(NrbfReader, RefusesLayoutReuseOfAnUnknownRecord) {
  BagSchema s;
  StreamBuilder b;
  b.Header(1).Library(2, kLib);
  size_t at = b.offset();
  // Object 1 borrows the layout of record 77, which this stream never spells, so its members
  // cannot be known.
  b.ClassWithId(1, 77).I32(1).End();
  Result<Value> value = Read(s.schema, s.item, b.bytes);
  ASSERT_FALSE(value.ok());
  EXPECT_EQ(value.error().offset, at);
  EXPECT_NE(value.error().reason.find("takes its layout from 77"), std::string::npos);
}

TEST(NrbfReader, RefusesAStreamWithoutHeader) {
  BagSchema s;
  // The header has to be the first record, so the refusal is at offset 0.
  std::vector<uint8_t> bytes = {0x0B};
  Result<Value> value = Read(s.schema, s.bag, bytes);
  ASSERT_FALSE(value.ok());
  EXPECT_EQ(value.error().offset, 0u);
  EXPECT_NE(value.error().reason.find("not a stream header"), std::string::npos);
}

}  // namespace
}  // namespace nrbf_test
