// Writer and reader together on schemas beyond the park's: every primitive, nulls where the
// schema allows them, the runtime's shared objects, and limits.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/serial/bag_stream.h"
#include "engine/serial/nrbf/reader.h"
#include "engine/serial/nrbf/writer.h"

namespace nrbf_test {
namespace {

using namespace engine::nrbf;
using engine::DateTime;
using engine::DateTimeKind;

// The result holds exactly T, not a promoted int, so each width reaches the writer as its own
// type.
template <class T>
Value Max() {
  return Value(std::numeric_limits<T>::max());
}
// lowest() rather than min(), because for float and double min() is the smallest positive number,
// while lowest() is the most negative one.
template <class T>
Value Min() {
  return Value(std::numeric_limits<T>::lowest());
}

TEST(NrbfRoundTrip, EveryPrimitiveAtBothEnds) {
  const PrimitiveType types[] = {
      PrimitiveType::Boolean, PrimitiveType::Byte,   PrimitiveType::SByte,
      PrimitiveType::Int16,   PrimitiveType::UInt16, PrimitiveType::Int32,
      PrimitiveType::UInt32,  PrimitiveType::Int64,  PrimitiveType::UInt64,
      PrimitiveType::Single,  PrimitiveType::Double, PrimitiveType::DateTime};
  // An Object holds its members by position, so this list and the next must follow the order of
  // the types above, index by index. A value out of place would no longer match the type its
  // member declares.
  const std::vector<Value> low = {
      false,           Min<uint8_t>(), Min<int8_t>(),   Min<int16_t>(),
      Min<uint16_t>(), Min<int32_t>(), Min<uint32_t>(), Min<int64_t>(),
      Min<uint64_t>(), Min<float>(),   Min<double>(),   DateTime{0, DateTimeKind::Unspecified}};
  const std::vector<Value> high = {true,
                                   Max<uint8_t>(),
                                   Max<int8_t>(),
                                   Max<int16_t>(),
                                   Max<uint16_t>(),
                                   Max<int32_t>(),
                                   Max<uint32_t>(),
                                   Max<int64_t>(),
                                   Max<uint64_t>(),
                                   Max<float>(),
                                   Max<double>(),
                                   DateTime{DateTime::kMaxTicks, DateTimeKind::Local}};
  Schema schema;
  std::vector<Member> members;
  for (PrimitiveType t : types) {
    // The name comes from the count so far, giving "m0" to "m11", so no two members share one.
    members.push_back({"m" + std::to_string(members.size()), schema.Primitive(t)});
  }
  TypeId all = schema.Class("All", kLib, members);
  for (const auto* values : {&low, &high}) {
    Value value = Object{*values};
    auto bytes = Write(schema, all, value);
    // ASSERT rather than EXPECT, since the value of a failed result must not be read on the next
    // line.
    ASSERT_TRUE(bytes.ok()) << bytes.error().ToString();
    auto back = Read(schema, all, bytes.value());
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    EXPECT_EQ(back.value(), value);
  }
}

// Two members share each container type, so one stream holds two lists and two dictionaries. The
// ids are built from the inside out: list needs item, and Two needs both containers. The trailing
// true allows null, for list items and for the string "s".
struct Shared {
  Schema schema;
  TypeId item, list, dict, two;
  Shared() {
    item = schema.Class("Item", kLib, {{"v", schema.Primitive(PrimitiveType::Int32)}});
    list = schema.List(item, true);
    dict = schema.StringInt32Dictionary();
    two = schema.Class(
        "Two", kLib,
        {{"a", list}, {"b", list}, {"c", dict}, {"d", dict}, {"s", schema.String(), true}});
  }
};

// A null goes in only at index 1 of the first list, so withNull has an effect from two items up:
// TwoValue(3, 0, true) gives 0, null, 2. The second list counts from 100, so items that strayed
// between the lists would show. The last member is null in every value.
Value TwoValue(size_t itemsA, size_t itemsB, bool withNull) {
  List a, b;
  for (size_t i = 0; i < itemsA; ++i) {
    a.items.push_back(i == 1 && withNull ? Value() : Value(Object{{Value(int32_t(i))}}));
  }
  for (size_t i = 0; i < itemsB; ++i) {
    b.items.push_back(Object{{Value(int32_t(100 + i))}});
  }
  StringInt32Dictionary c, d;
  c.entries = {{"x", 1}};
  d.entries = {{"y", 2}, {"z", 3}};
  return Object{{Value(a), Value(b), Value(c), Value(d), Value()}};
}

// Two empty lists share the runtime's one empty array, two dictionaries its one comparer,
// and items may be null where the schema says so.
TEST(NrbfRoundTrip, SharedObjectsAndNullItems) {
  Shared s;
  // The cases are both lists empty, then one empty beside one with a null, then both filled. 300
  // items are more than one byte can count.
  for (const Value& value : {TwoValue(0, 0, false), TwoValue(3, 0, true), TwoValue(300, 2, true)}) {
    auto bytes = Write(s.schema, s.two, value);
    ASSERT_TRUE(bytes.ok()) << bytes.error().ToString();
    auto back = Read(s.schema, s.two, bytes.value());
    ASSERT_TRUE(back.ok()) << back.error().ToString();
    EXPECT_EQ(back.value(), value);
  }
}

// Starts from a valid bag and adds one null to its list, so nothing else can cause the refusal.
// The error carries no offset because the fault lies in the value, not at a position in a stream.
TEST(NrbfRoundTrip, NullItemsRefusedWhereTheSchemaForbidsThem) {
  BagSchema s;
  Value bag = BagValue();
  std::get<List>(std::get<Object>(bag.v).members[1].v).items.push_back(Value());
  auto bytes = Write(s.schema, s.bag, bag);
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.error().offset, Error::kNoOffset);
  EXPECT_NE(bytes.error().reason.find("null item"), std::string::npos);
}

// The 7 would fit a narrower integer as well, so the refusal is about the type held, not the size
// of the number. The second value has too few members, and the third is no object at all.
TEST(NrbfRoundTrip, WriterRefusesValuesThatDoNotFitTheSchema) {
  BagSchema s;
  Value wrongType = BagValue();
  std::get<Object>(wrongType.v).members[0] = Value(int64_t{7});
  Value missingMember = Object{{Value(int32_t{1})}};
  for (const Value& value : {wrongType, missingMember, Value(std::string("no object"))}) {
    auto bytes = Write(s.schema, s.bag, value);
    EXPECT_FALSE(bytes.ok());
  }
}

// The same bytes are read under both limits. Passing at 2 and failing at 1 fixes how the reader
// counts depth, and the reason text must name the limit that was passed.
TEST(NrbfRoundTrip, NestingDeeperThanTheLimitIsRefused) {
  BagSchema s;
  auto bytes = Write(s.schema, s.bag, BagValue());
  ASSERT_TRUE(bytes.ok());
  EXPECT_TRUE(Read(s.schema, s.bag, bytes.value(), ReadLimits{2}).ok());
  auto shallow = Read(s.schema, s.bag, bytes.value(), ReadLimits{1});
  ASSERT_FALSE(shallow.ok());
  EXPECT_NE(shallow.error().reason.find("nest deeper than 1"), std::string::npos);
}

}  // namespace
}  // namespace nrbf_test
