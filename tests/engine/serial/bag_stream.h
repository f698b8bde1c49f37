#pragma once
// A small schema with one of each kind of member, and a hand-spelled stream for it whose
// every part a test can alter. `marks` records where the altered parts begin.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/schema.h"
#include "engine/serial/nrbf/value.h"
#include "engine/serial/stream_builder.h"

namespace nrbf_test {

inline constexpr const char* kLib =
    "Bag.Lib, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null";

struct BagSchema {
  engine::nrbf::Schema schema;
  engine::nrbf::TypeId i32, str, item, list, dict, bag;

  BagSchema() {
    using engine::nrbf::PrimitiveType;
    i32 = schema.Primitive(PrimitiveType::Int32);
    str = schema.String();
    item = schema.Class("Item", kLib, {{"value", i32}});
    list = schema.List(item);
    dict = schema.StringInt32Dictionary();
    bag =
        schema.Class("Bag", kLib, {{"count", i32}, {"items", list}, {"map", dict}, {"name", str}});
  }
};

struct BagKnobs {
  std::string rootName = "Bag";
  std::string library = kLib;
  int32_t major = 1;
  bool nameIsNull = false;
  int32_t listSize = 1;
  int32_t arrayLength = 1;
  int32_t hashSize = 3;
  int32_t pairCount = 1;  // pairs actually spelled; the array declares `declaredPairs`
  int32_t declaredPairs = 1;
  bool duplicateKey = false;
  bool secondItemSameId = false;  // a second array slot referring to the first item again
  bool writeItem = true;
  uint8_t itemRecord = static_cast<uint8_t>(RecordType::MemberReference);
  // A class record where the list's item array or the map's pair array belongs.
  bool itemsAsClass = false;
  bool pairsAsClass = false;
  std::vector<uint8_t> trailing;
};

// The Value the unaltered stream holds.
inline engine::nrbf::Value BagValue() {
  using namespace engine::nrbf;
  List items;
  items.items.push_back(Object{{Value(int32_t{42})}});
  StringInt32Dictionary map;
  map.entries.emplace_back("k", 5);
  return Object{{Value(int32_t{7}), Value(std::move(items)), Value(std::move(map)),
                 Value(std::string("bag"))}};
}

inline std::vector<uint8_t> BagStream(const BagKnobs& k, std::map<std::string, size_t>* marks) {
  using engine::nrbf::SystemNames;
  std::map<std::string, size_t> m;
  BagSchema s;
  StreamBuilder b;
  // Ends the stream here; a damaged stream may stop early, since the reader stops at the damage.
  auto finish = [&] {
    b.End();
    b.bytes.insert(b.bytes.end(), k.trailing.begin(), k.trailing.end());
    if (marks) {
      *marks = m;
    }
    return b.bytes;
  };
  b.Header(1, k.major).Library(2, k.library);
  m["root"] = b.offset();
  b.Class(1, k.rootName,
          {Prim("count"), Sys("items", s.schema[s.list].name),
           Sys("map", SystemNames::Dictionary()), Str("name")},
          2);
  b.I32(7).Ref(3).Ref(4);
  m["name"] = b.offset();
  k.nameIsNull ? b.Null() : b.String(5, "bag");
  b.Class(3, s.schema[s.list].name, {Cls("_items", "Item[]", 2), Prim("_size"), Prim("_version")});
  b.Ref(6);
  m["size"] = b.offset();
  b.I32(k.listSize).I32(k.listSize);
  b.Class(4, SystemNames::Dictionary(),
          {Prim("Version"), Sys("Comparer", SystemNames::Comparer()), Prim("HashSize"),
           Sys("KeyValuePairs", SystemNames::PairArray())});
  b.I32(1).Ref(7);
  m["hashSize"] = b.offset();
  b.I32(k.hashSize).Ref(8);
  m["items"] = b.offset();
  if (k.itemsAsClass) {
    // Named as the list, which is what a reader that looks up a layout by name would accept.
    b.Class(6, s.schema[s.list].name, {Prim("value")});
    b.I32(1);
    return finish();
  }
  b.Array(6, k.arrayLength, BinaryType::Class, "Item", 2);
  m["item"] = b.offset();
  b.Byte(k.itemRecord).I32(9);
  if (k.secondItemSameId) {
    m["item2"] = b.offset();
    b.Ref(9);
  }
  int32_t spare = k.arrayLength - (k.secondItemSameId ? 2 : 1);
  if (spare == 1) {
    b.Null();
  } else if (spare > 1) {
    b.Nulls(static_cast<uint8_t>(spare));
  }
  b.Class(7, SystemNames::Comparer(), {});
  m["pairs"] = b.offset();
  if (k.pairsAsClass) {
    // A pair array carries no type of its own: its name lookup falls on the schema's first type.
    b.Class(8, s.schema[0].name, {Str("key"), Prim("value")});
    b.String(11, "k").I32(5);
    return finish();
  }
  b.Array(8, k.declaredPairs, BinaryType::SystemClass, SystemNames::Pair());
  for (int32_t i = 0; i < k.pairCount; ++i) {
    if (i == 0) {
      b.Class(-10, SystemNames::Pair(), {Str("key"), Prim("value")});
    } else {
      b.ClassWithId(-20 - i, -10);
    }
    std::string key = k.duplicateKey ? "k" : (i == 0 ? "k" : "k" + std::to_string(i));
    b.String(11 + 10 * i, key).I32(5 + i);
  }
  if (k.writeItem) {
    b.Class(9, "Item", {Prim("value")}, 2).I32(42);
  }
  m["end"] = b.offset();
  return finish();
}

}  // namespace nrbf_test
