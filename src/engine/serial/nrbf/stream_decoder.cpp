/*
 * Decodes the stream in one forward pass without recursing from object to object. A reference to a
 * class, list or dictionary registers under its id what the object must be and where its value
 * goes; the main loop fills that place when the record arrives. Run seeds the table with the root,
 * then handles records until the message end, where ids still waiting are an error. A step that
 * fails leaves the error in the byte reader and returns false, which stops the loop. Waiting
 * places are raw pointers into the tree under root_, so its containers must not move meanwhile.
 */
#include "engine/serial/nrbf/stream_decoder.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/format.h"

namespace engine::nrbf::detail {

const char* ShapeName(Shape shape) {
  // Indexed by the enum's value, so the order must follow that of Shape.
  static constexpr const char* kNames[] = {"class object",   "list",       "dictionary",
                                           "comparer",       "list array", "key-value array",
                                           "key-value pair", "string"};
  return kNames[static_cast<int>(shape)];
}

// ---- stream structure ----

Result<Value> StreamDecoder::Run(TypeId rootClass) {
  if (ReadHeader(rootClass)) {
    for (;;) {
      // Taken before the record byte is consumed, so that errors about the record point at its
      // first byte.
      size_t start = in_.offset();
      uint8_t record = 0;
      if (!in_.Byte(record, "a record")) {
        break;
      }
      if (record == static_cast<uint8_t>(RecordType::MessageEnd)) {
        // The result can be dropped because a failure is kept in the reader, which is tested after
        // the loop.
        ReadFinish();
        break;
      }
      bool ok = record == static_cast<uint8_t>(RecordType::BinaryLibrary)
                    ? ReadLibrary(start)
                    : ReadObject(record, start);
      if (!ok) {
        break;
      }
    }
  }
  if (in_.failed()) {
    return in_.error();
  }
  return std::move(root_);
}

bool StreamDecoder::ReadHeader(TypeId rootClass) {
  uint8_t record = 0;
  int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
  if (!in_.Byte(record, "the stream header")) {
    return false;
  }
  if (record != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
    return Fail(0, fmt::format("stream starts with {}, not a stream header", RecordName(record)));
  }
  if (!in_.Int32(rootId, "the stream header") || !in_.Int32(headerId, "the stream header") ||
      !in_.Int32(major, "the stream header") || !in_.Int32(minor, "the stream header")) {
    return false;
  }
  if (major != 1 || minor != 0) {
    // The major version starts at byte 9, after one record byte and two four-byte ids; the root id
    // starts at byte 1.
    return Fail(9, fmt::format("format version {}.{}, expected 1.0", major, minor));
  }
  if (rootId <= 0) {
    return Fail(1, fmt::format("root id {} is not a positive id", rootId));
  }
  // The header acts as the first referrer. Without this entry the root's record would be refused,
  // since an object is accepted only if its id is already in the table.
  bool added = false;
  Entry& root = objects_.Get(rootId, added);
  root.expect = {Shape::Class, rootClass};
  root.referredAt = 1;
  root.slot = {&root_, 0, 0};
  return true;
}

bool StreamDecoder::ReadLibrary(size_t start) {
  int32_t id = 0;
  std::string_view name;
  if (!in_.Int32(id, "a library record") || !in_.String(name, "a library name")) {
    return false;
  }
  // The emplace fails on a repeated id, so a library cannot be redefined later. The map holds a
  // view and no copy of the name, so the viewed characters must last until decoding ends.
  if (id <= 0 || !libraries_.emplace(id, name).second) {
    return Fail(start, fmt::format("library id {} is not a new positive id", id));
  }
  return true;
}

bool StreamDecoder::ReadFinish() {
  const Entry* first = nullptr;
  int32_t firstId = 0;
  objects_.ForEach([&](int32_t id, const Entry& entry) {
    // Picks the earliest referral so that the error does not depend on the table's order. If id 5
    // was referred to at byte 300 and id 7 at byte 120, and neither was written, id 7 is reported.
    if (!entry.written && (first == nullptr || entry.referredAt < first->referredAt)) {
      first = &entry;
      firstId = id;
    }
  });
  if (first != nullptr) {
    return Fail(first->referredAt, fmt::format("{} {} is referred to but never written",
                                               ShapeName(first->expect.shape), firstId));
  }
  if (in_.remaining() != 0) {
    return Fail(in_.offset(), fmt::format("{} bytes follow the message end", in_.remaining()));
  }
  return true;
}

// Enters an object whose content is known at once, so it is marked written and has no slot to
// fill. The id must be new to the table: one that is merely waiting for its record is refused too.
bool StreamDecoder::Define(size_t start, int32_t id, Shape shape, std::string_view text) {
  bool added = false;
  Entry& entry = objects_.Get(id, added);
  if (!added) {
    return Fail(start, fmt::format("object id {} is used twice", id));
  }
  entry.expect = {shape, 0};
  entry.written = true;
  entry.text = text;
  return true;
}

bool StreamDecoder::ReadObject(uint8_t record, size_t start) {
  // Record types are filtered before the id is read, because just these four start a numbered
  // object that can stand between others.
  switch (static_cast<RecordType>(record)) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryArray:
      break;
    default:
      return Fail(start, fmt::format("{} is not expected between objects", RecordName(record)));
  }
  int32_t id = 0;
  if (!in_.Int32(id, RecordName(record))) {
    return false;
  }
  Entry* entry = objects_.Find(id);
  if (entry == nullptr) {
    return Fail(start, fmt::format("object {} appears before anything refers to it", id));
  }
  if (entry->written) {
    return Fail(start, fmt::format("object id {} is used twice", id));
  }
  // Set before the members are read, so a member that refers back to this id finds it written and
  // fails in Refer. That rules out cycles, and a second record with the same id is caught above.
  entry->written = true;
  // A copy: reading the members adds ids, which may move the table's entries.
  const Entry pending = *entry;
  if (record == static_cast<uint8_t>(RecordType::BinaryArray)) {
    return ReadArray(start, id, pending);
  }
  const Expect& expect = pending.expect;
  // Arrays, pairs and strings have no class layout: refuse before looking for one.
  if (!IsClassShape(expect.shape)) {
    return Fail(start,
                fmt::format("a class record where a {} is expected", ShapeName(expect.shape)));
  }
  const std::vector<WireMember>* layout = ReadClassHeader(record, start, id, expect);
  if (layout == nullptr) {
    return false;
  }
  switch (expect.shape) {
    case Shape::List:
      return ReadList(expect.type, pending.slot.target, pending.slot.depth);
    case Shape::Dictionary:
      // Four members mean that KeyValuePairs is present, three that it is not. This also works for
      // a record that borrows its layout, as the borrowed one has the right size.
      return ReadDictionary(layout->size() == 4, pending.slot.target, pending.slot.depth);
    case Shape::Comparer:
      // The comparer's layout has no members, so no values follow its header.
      return true;
    default:
      // Only Class gets here, since IsClassShape has turned away the shapes without a case.
      return ReadMembers(schema_[expect.type], pending.slot.target, pending.slot.depth);
  }
}

// ---- class records ----

bool StreamDecoder::IsClassShape(Shape shape) {
  return shape == Shape::Class || shape == Shape::List || shape == Shape::Dictionary ||
         shape == Shape::Comparer;
}

// The count matters for the dictionary alone. Any count but 4 selects the three-member layout, and
// the caller then compares sizes: a count of 5 fails against 3.
const std::vector<WireMember>* StreamDecoder::ExpectedLayout(const Expect& expect,
                                                             int32_t count) const {
  switch (expect.shape) {
    case Shape::Class:
    case Shape::List:
      return &schema_[expect.type].wire;
    case Shape::Dictionary:
      return &SystemLayouts::Dictionary(count == 4);
    case Shape::Comparer:
      return &SystemLayouts::Comparer();
    case Shape::Pair:
      return &SystemLayouts::Pair();
    default:
      return nullptr;
  }
}

namespace {
const std::string& ExpectedName(const Schema& schema, const Expect& expect) {
  switch (expect.shape) {
    case Shape::Dictionary:
      return SystemNames::Dictionary();
    case Shape::Comparer:
      return SystemNames::Comparer();
    case Shape::Pair:
      return SystemNames::Pair();
    default:
      return schema[expect.type].name;
  }
}
}  // namespace

// Returns the layout that the member values will follow, or null once a failure has been recorded.
// It comes from the schema or the static system layouts, never from the stream, whose own
// declaration is just compared with it.
const std::vector<WireMember>* StreamDecoder::ReadClassHeader(uint8_t record, size_t start,
                                                              int32_t id, const Expect& expect) {
  if (record == static_cast<uint8_t>(RecordType::ClassWithId)) {
    int32_t metadataId = 0;
    if (!in_.Int32(metadataId, "a class record")) {
      return nullptr;
    }
    auto it = metadata_.find(metadataId);
    // The comparison includes the type id, so a list of one class cannot borrow the layout of a
    // list of another. The id must name a record that spelled its layout out: records that borrow
    // one return below without being added to the map.
    if (it == metadata_.end() || !(it->second.expect == expect)) {
      Fail(start, fmt::format("object {} takes its layout from {}, which is not a {} read before",
                              id, metadataId, ShapeName(expect.shape)));
      return nullptr;
    }
    return it->second.layout;
  }
  // Lists, dictionaries and comparers are system classes, whose records carry no library id; user
  // classes carry one after the layout.
  bool user = expect.shape == Shape::Class;
  auto wanted =
      user ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes;
  if (record != static_cast<uint8_t>(wanted)) {
    Fail(start, fmt::format("{} where a {} is expected", RecordName(record),
                            RecordName(static_cast<uint8_t>(wanted))));
    return nullptr;
  }
  int32_t count = 0;
  size_t countAt = 0;
  // The comma expression notes the offset after the name and before the count, so a wrong count is
  // reported at its own first byte.
  if (!in_.ExpectString(ExpectedName(schema_, expect), "the class name") ||
      (countAt = in_.offset(), !in_.Int32(count, "the member count"))) {
    return nullptr;
  }
  const std::vector<WireMember>* layout = ExpectedLayout(expect, count);
  if (static_cast<size_t>(count) != layout->size() || count < 0) {
    Fail(countAt, fmt::format("{} has {} members, expected {}", ExpectedName(schema_, expect),
                              count, layout->size()));
    return nullptr;
  }
  if (!ReadLayout(*layout)) {
    return nullptr;
  }
  if (user) {
    size_t libraryAt = in_.offset();
    int32_t library = 0;
    if (!in_.Int32(library, "the library id") ||
        !ExpectLibrary(libraryAt, library, schema_[expect.type].library)) {
      return nullptr;
    }
  }
  // Added once the whole header has been accepted, so a later record cannot borrow from a rejected
  // one. The pointer leads into the schema or a static vector, so the schema must not change
  // during the read.
  metadata_.emplace(id, Metadata{expect, layout});
  return layout;
}

// Takes three passes because the stream groups the declaration by kind of data: all names, then
// all binary types, then the details. For a list that is _items, _size, _version; their three type
// bytes; then the array's type name and library id, and two primitive type bytes.
bool StreamDecoder::ReadLayout(const std::vector<WireMember>& layout) {
  for (const WireMember& m : layout) {
    if (!in_.ExpectString(m.name, "a member name")) {
      return false;
    }
  }
  for (const WireMember& m : layout) {
    size_t at = in_.offset();
    uint8_t type = 0;
    if (!in_.Byte(type, "a member type")) {
      return false;
    }
    if (type != static_cast<uint8_t>(m.binaryType)) {
      return Fail(at, fmt::format("member '{}' has binary type {}, expected {}", m.name, type,
                                  static_cast<int>(m.binaryType)));
    }
  }
  // The detail differs by binary type: a primitive has one byte, a string has nothing, a system
  // class has a name, and a class has a name and a library id.
  for (const WireMember& m : layout) {
    size_t at = in_.offset();
    if (m.binaryType == BinaryType::Primitive) {
      uint8_t primitive = 0;
      if (!in_.Byte(primitive, "a primitive type")) {
        return false;
      }
      if (primitive != static_cast<uint8_t>(m.primitive)) {
        return Fail(at, fmt::format("member '{}' has primitive type {}, expected {}", m.name,
                                    primitive, static_cast<int>(m.primitive)));
      }
    } else if (m.binaryType != BinaryType::String) {
      if (!in_.ExpectString(m.typeName, "a member's type name")) {
        return false;
      }
    }
    if (m.binaryType == BinaryType::Class) {
      int32_t library = 0;
      // Moved past the type name so that a library error points at the id.
      at = in_.offset();
      if (!in_.Int32(library, "a library id") || !ExpectLibrary(at, library, m.library)) {
        return false;
      }
    }
  }
  return true;
}

// Library ids are chosen by the stream, so the id is looked up and the name behind it must match
// the schema's exactly. The library record must already have been read.
bool StreamDecoder::ExpectLibrary(size_t start, int32_t id, const std::string& name) {
  auto it = libraries_.find(id);
  if (it == libraries_.end()) {
    return Fail(start, fmt::format("library {} is not defined before its use", id));
  }
  if (it->second != name) {
    return Fail(start, fmt::format("library {} is '{}', expected '{}'", id,
                                   ByteReader::Printable(it->second), name));
  }
  return true;
}

// ---- member values ----

bool StreamDecoder::ReadMembers(const TypeInfo& type, Value* target, uint32_t depth) {
  *target = Object{};
  auto& object = std::get<Object>(target->v);
  // Sized in full before the first member is read, because references keep the addresses of these
  // elements until their records arrive. Growing the vector later would leave those pointers
  // dangling.
  object.members.resize(type.members.size());
  for (size_t i = 0; i < type.members.size(); ++i) {
    if (!ReadMember(type.members[i], type, &object.members[i], depth)) {
      return false;
    }
  }
  return true;
}

namespace {
template <class T>
bool ReadFixed(ByteReader& in, Value& out) {
  T value{};
  if (!in.Fixed(value, "a primitive member")) {
    return false;
  }
  out.v = value;
  return true;
}
}  // namespace

bool StreamDecoder::ReadPrimitive(PrimitiveType type, Value& out) {
  size_t at = in_.offset();
  switch (type) {
    case PrimitiveType::Boolean: {
      uint8_t b = 0;
      if (!in_.Byte(b, "a boolean member")) {
        return false;
      }
      // Other values are refused instead of being taken as true, so 2 is an error.
      if (b > 1) {
        return Fail(at, fmt::format("boolean byte {} is neither 0 nor 1", b));
      }
      out.v = b == 1;
      return true;
    }
    case PrimitiveType::DateTime: {
      uint64_t raw = 0;
      if (!in_.Fixed(raw, "a date-time member")) {
        return false;
      }
      // The low 62 bits are the ticks and the top two the kind: a raw value of 2^63 + 5 gives 5
      // ticks and kind 2. The mask keeps the signed result from being negative, so one upper bound
      // is enough.
      auto ticks = static_cast<int64_t>(raw & ((uint64_t{1} << 62) - 1));
      if (ticks > DateTime::kMaxTicks) {
        return Fail(at, fmt::format("date-time ticks {} are past the year 9999", ticks));
      }
      // Kind 3 is a local time in the hour a clock repeats; it is still local time.
      auto kind = static_cast<uint8_t>(std::min<uint64_t>(raw >> 62, 2));
      out.v = DateTime{ticks, static_cast<DateTimeKind>(kind)};
      return true;
    }
    case PrimitiveType::Byte:
      return ReadFixed<uint8_t>(in_, out);
    case PrimitiveType::SByte:
      return ReadFixed<int8_t>(in_, out);
    case PrimitiveType::Int16:
      return ReadFixed<int16_t>(in_, out);
    case PrimitiveType::UInt16:
      return ReadFixed<uint16_t>(in_, out);
    case PrimitiveType::Int32:
      return ReadFixed<int32_t>(in_, out);
    case PrimitiveType::UInt32:
      return ReadFixed<uint32_t>(in_, out);
    case PrimitiveType::Int64:
      return ReadFixed<int64_t>(in_, out);
    case PrimitiveType::UInt64:
      return ReadFixed<uint64_t>(in_, out);
    case PrimitiveType::Single:
      return ReadFixed<float>(in_, out);
    case PrimitiveType::Double:
      return ReadFixed<double>(in_, out);
  }
  // Reached for a type without a case above. No byte has been consumed, so the offset is that of
  // the value.
  return Fail(at, "unsupported primitive type");
}

namespace {
// The default stands for Class; ReadMember deals with primitives before it asks for a shape.
Shape ShapeOf(TypeKind kind) {
  switch (kind) {
    case TypeKind::List:
      return Shape::List;
    case TypeKind::StringInt32Dictionary:
      return Shape::Dictionary;
    case TypeKind::String:
      return Shape::String;
    default:
      return Shape::Class;
  }
}
}  // namespace

bool StreamDecoder::ReadMember(const Member& member, const TypeInfo& owner, Value* target,
                               uint32_t depth) {
  const TypeInfo& type = schema_[member.type];
  // Primitives lie in the stream as bare bytes, while other members start with a record byte.
  if (type.kind == TypeKind::Primitive) {
    return ReadPrimitive(type.primitive, *target);
  }
  size_t start = in_.offset();
  uint8_t record = 0;
  if (!in_.Byte(record, "a member value")) {
    return false;
  }
  auto kind = static_cast<RecordType>(record);
  // An accepted null leaves the target as it was, which is the default value made by the resize in
  // ReadMembers.
  if (kind == RecordType::ObjectNull) {
    return member.nullable || Fail(start, fmt::format("{}.{} is null", owner.name, member.name));
  }
  // A string may be written in place, but a class, list or dictionary must be a reference, its
  // record following later between objects.
  if (kind != RecordType::MemberReference &&
      !(kind == RecordType::BinaryObjectString && type.kind == TypeKind::String)) {
    return Fail(start, fmt::format("{}.{} is {}, expected a reference", owner.name, member.name,
                                   RecordName(record)));
  }
  int32_t id = 0;
  std::string_view text;
  // Strings are settled here and leave no slot behind, so a string reference needs its text at
  // once and cannot wait for a later record. The text is copied into the value.
  if (type.kind == TypeKind::String) {
    bool ok = kind == RecordType::BinaryObjectString
                  ? ReadStringRecord(start, text)
                  : in_.Int32(id, "a member reference") && ResolveString(start, id, text);
    if (ok) {
      *target = std::string(text);
    }
    return ok;
  }
  return in_.Int32(id, "a member reference") &&
         Refer(start, id, Expect{ShapeOf(type.kind), member.type}, Slot{target, 0, depth + 1});
}

// Hands back the offset of the record byte as well as the id, so that the caller can report a bad
// target at the reference itself.
bool StreamDecoder::ReadReference(const char* what, int32_t& id, size_t& start) {
  start = in_.offset();
  uint8_t record = 0;
  if (!in_.Byte(record, what)) {
    return false;
  }
  if (record != static_cast<uint8_t>(RecordType::MemberReference)) {
    return Fail(start, fmt::format("{} is {}, expected a reference", what, RecordName(record)));
  }
  return in_.Int32(id, what);
}

// Records one reference, or checks it against what is known of the id. Apart from comparers and
// backing arrays of lists, an object may have a single referrer, so the values form a tree and
// each record fills one place.
bool StreamDecoder::Refer(size_t start, int32_t id, const Expect& expect, const Slot& slot) {
  if (id <= 0) {
    return Fail(start, fmt::format("reference to id {}, which no object can have", id));
  }
  // The root has depth 0 and the limit itself is allowed: with 64, an object at depth 64 passes
  // and one at 65 fails.
  if (slot.depth > limits_.maxDepth) {
    return Fail(start, fmt::format("objects nest deeper than {}", limits_.maxDepth));
  }
  bool shareable = expect.shape == Shape::Comparer || expect.shape == Shape::ItemsArray;
  bool added = false;
  Entry& entry = objects_.Get(id, added);
  if (added) {
    entry.expect = expect;
    entry.referredAt = start;
    entry.slot = slot;
    return true;
  }
  // The record came before this reference, so there is no later moment to fill the slot. That is
  // acceptable only where nothing has to be filled.
  if (entry.written) {
    if (!(entry.expect == expect)) {
      return Fail(start, fmt::format("object {} is a {}, expected a {}", id,
                                     ShapeName(entry.expect.shape), ShapeName(expect.shape)));
    }
    // Only the runtime's shared objects may be met again: the comparer and an empty array.
    if (expect.shape == Shape::Comparer ||
        (expect.shape == Shape::ItemsArray && entry.length == 0 && slot.count == 0)) {
      // An array qualifies if it is empty and this list also claims a size of 0; a list of size 3
      // that points at an empty array falls through to the error.
      return true;
    }
    return Fail(start, fmt::format("object {} is referred to twice", id));
  }
  // The record is still to come. A second referrer must expect the same shape and type, and the
  // shape must be one that can be shared.
  if (!(entry.expect == expect) || !shareable) {
    return Fail(start, fmt::format("object {} is referred to twice", id));
  }
  // The array's length is not known yet, so this list's size is kept in the slot beside the first
  // referrer's.
  entry.sharers.push_back(slot);
  return true;
}

}  // namespace engine::nrbf::detail
