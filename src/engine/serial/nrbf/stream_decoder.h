#pragma once
// The reader's working state: what each id was expected to be when something referred to it,
// where its value goes, and which records were read already. Internal to the reader.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serial/nrbf/byte_reader.h"
#include "engine/serial/nrbf/id_table.h"
#include "engine/serial/nrbf/reader.h"

namespace engine::nrbf::detail {

// What a record is expected to be, learnt from whatever referred to it.
enum class Shape : uint8_t {
  Class,
  List,
  Dictionary,
  Comparer,
  ItemsArray,
  PairsArray,
  Pair,
  String
};

const char* ShapeName(Shape shape);

struct Expect {
  Shape shape = Shape::Class;
  TypeId type = 0;  // Class: the class; List and ItemsArray: the list type
  friend bool operator==(const Expect&, const Expect&) = default;
};

// Where a referred-to object goes once its record arrives.
struct Slot {
  Value* target = nullptr;  // the value to fill (a List or dictionary for the arrays)
  int32_t count = 0;        // ItemsArray: the list's size; PairsArray: the HashSize
  uint32_t depth = 0;
};

// One id of the stream: referred to and waiting for its record, or read already.
struct Entry {
  Expect expect;
  bool written = false;
  size_t referredAt = 0;
  Slot slot;
  std::vector<Slot> sharers;  // further referrers of a shared object
  std::string_view text;      // strings
  int32_t length = -1;        // arrays
};

struct Metadata {
  Expect expect;
  const std::vector<WireMember>* layout = nullptr;
};

class StreamDecoder {
 public:
  StreamDecoder(const Schema& schema, std::span<const uint8_t> bytes, ReadLimits limits)
      : schema_(schema), in_(bytes), limits_(limits) {
    // The runtime writes about one numbered object per 32 bytes.
    objects_.Reserve(bytes.size() / 32 + 16);
  }

  Result<Value> Run(TypeId rootClass);

 private:
  bool Fail(size_t offset, std::string reason) { return in_.Fail(offset, std::move(reason)); }
  bool ReadHeader(TypeId rootClass);
  bool ReadLibrary(size_t start);
  bool ReadObject(uint8_t record, size_t start);
  bool ReadFinish();

  const std::vector<WireMember>* ReadClassHeader(uint8_t record, size_t start, int32_t id,
                                                 const Expect& expect);
  // Shapes written as class records (with a layout), as opposed to arrays, pairs and strings.
  static bool IsClassShape(Shape shape);
  const std::vector<WireMember>* ExpectedLayout(const Expect& expect, int32_t count) const;
  bool ReadLayout(const std::vector<WireMember>& layout);
  bool ExpectLibrary(size_t start, int32_t id, const std::string& name);

  bool ReadMembers(const TypeInfo& type, Value* target, uint32_t depth);
  bool ReadMember(const Member& member, const TypeInfo& owner, Value* target, uint32_t depth);
  bool ReadPrimitive(PrimitiveType type, Value& out);
  bool ReadList(TypeId listType, Value* target, uint32_t depth);
  bool ReadDictionary(bool withPairs, Value* target, uint32_t depth);
  bool ReadReference(const char* what, int32_t& id, size_t& start);
  bool Refer(size_t start, int32_t id, const Expect& expect, const Slot& slot);

  bool ReadArray(size_t start, int32_t id, const Entry& entry);
  bool ReadItems(const TypeInfo& list, const Slot& slot, int32_t length);
  bool ReadPairs(size_t start, const Slot& slot, int32_t length);
  bool ReadKey(std::string_view& key);
  bool ReadStringRecord(size_t start, std::string_view& out);
  bool ResolveString(size_t start, int32_t id, std::string_view& out);
  bool Define(size_t start, int32_t id, Shape shape, std::string_view text = {});

  const Schema& schema_;
  ByteReader in_;
  ReadLimits limits_;
  Value root_;
  std::unordered_map<int32_t, std::string_view> libraries_;
  IdTable<Entry> objects_;
  std::unordered_map<int32_t, Metadata> metadata_;
};

}  // namespace engine::nrbf::detail
