/*
 * Decodes lists and string-to-int maps together with the arrays behind them. A list or dictionary
 * record holds only a reference to its array, so ReadList and ReadDictionary put an empty
 * collection in the target and give Refer a Slot with the target, a declared size and the depth.
 * When the array record turns up, ReadArray checks its header and passes that slot to ReadItems or
 * ReadPairs, which fill the collection. Bad input ends in a false return that callers pass
 * straight up.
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
namespace {

// A key that two entries share, if any. Maps in saves are small; large ones are sorted.
const std::string* RepeatedKey(const std::vector<std::pair<std::string, int32_t>>& entries) {
  if (entries.size() <= 16) {
    for (size_t i = 0; i < entries.size(); ++i) {
      for (size_t j = i + 1; j < entries.size(); ++j) {
        if (entries[i].first == entries[j].first) {
          return &entries[i].first;
        }
      }
    }
    return nullptr;
  }
  std::vector<const std::string*> keys;
  keys.reserve(entries.size());
  for (const auto& entry : entries) {
    keys.push_back(&entry.first);
  }
  // Only pointers are sorted, so the entries keep their stream order. The pointer returned leads
  // into entries and is good only until that vector changes.
  std::sort(keys.begin(), keys.end(), [](auto* a, auto* b) { return *a < *b; });
  auto twice =
      std::adjacent_find(keys.begin(), keys.end(), [](auto* a, auto* b) { return *a == *b; });
  return twice == keys.end() ? nullptr : *twice;
}

}  // namespace

// ---- collections ----

bool StreamDecoder::ReadList(TypeId listType, Value* target, uint32_t depth) {
  *target = List{};
  int32_t items = 0, size = 0, version = 0;
  size_t itemsAt = 0;
  if (!ReadReference("List._items", items, itemsAt)) {
    return false;
  }
  size_t sizeAt = in_.offset();
  if (!in_.Int32(size, "List._size") || !in_.Int32(version, "List._version")) {
    return false;
  }
  // Every item takes at least a byte of what follows, so a larger size cannot be honest.
  if (size < 0 || static_cast<size_t>(size) > in_.remaining()) {
    return Fail(sizeAt,
                fmt::format("list size {} does not fit the {} bytes left", size, in_.remaining()));
  }
  // The size travels as the slot's count, and ReadItems later holds the array's length against it.
  return Refer(itemsAt, items, Expect{Shape::ItemsArray, listType}, Slot{target, size, depth});
}

// The four-member layout ends in a reference to the pairs; the three-member one stops at HashSize,
// which must then be 0, and the empty map is the final result. With pairs, HashSize goes on as the
// slot's count.
bool StreamDecoder::ReadDictionary(bool withPairs, Value* target, uint32_t depth) {
  *target = StringInt32Dictionary{};
  int32_t version = 0, comparer = 0, hashSize = 0;
  size_t comparerAt = 0;
  if (!in_.Int32(version, "Dictionary.Version") ||
      !ReadReference("Dictionary.Comparer", comparer, comparerAt) ||
      !Refer(comparerAt, comparer, Expect{Shape::Comparer, 0}, Slot{})) {
    return false;
  }
  size_t hashSizeAt = in_.offset();
  if (!in_.Int32(hashSize, "Dictionary.HashSize")) {
    return false;
  }
  if (hashSize < 0 || (!withPairs && hashSize != 0)) {
    return Fail(hashSizeAt, fmt::format("HashSize {} does not fit a dictionary {} pairs", hashSize,
                                        withPairs ? "with" : "without"));
  }
  if (!withPairs) {
    return true;
  }
  int32_t pairs = 0;
  size_t pairsAt = 0;
  return ReadReference("Dictionary.KeyValuePairs", pairs, pairsAt) &&
         Refer(pairsAt, pairs, Expect{Shape::PairsArray, 0}, Slot{target, hashSize, depth});
}

// The record byte and the id are already consumed, so reading starts at the array kind. What the
// earlier reference asked for is in pending: its expect picks the branch and its slot receives the
// contents.
bool StreamDecoder::ReadArray(size_t start, int32_t id, const Entry& pending) {
  uint8_t arrayType = 0, elementType = 0;
  int32_t rank = 0, length = 0;
  if (!in_.Byte(arrayType, "an array record") || !in_.Int32(rank, "an array record") ||
      !in_.Int32(length, "an array record") || !in_.Byte(elementType, "an array record")) {
    return false;
  }
  if (arrayType != kBinaryArraySingle || rank != 1 || length < 0) {
    return Fail(start, fmt::format("array {} is not a one-dimensional array (kind {}, rank {}, "
                                   "length {})",
                                   id, arrayType, rank, length));
  }
  // The entry for id must exist by now, as the lookup is not tested for null.
  objects_.Find(id)->length = length;
  const Shape shape = pending.expect.shape;
  if (shape == Shape::ItemsArray) {
    const TypeInfo& list = schema_[pending.expect.type];
    const TypeInfo& element = schema_[list.element];
    size_t libraryAt = 0;
    int32_t library = 0;
    // The comma expression notes the offset of the library id just before reading it. A wrong type
    // byte ends the chain before anything more is read, so Fail has to report it; an error that
    // in_ already holds is left as it is.
    if (elementType != static_cast<uint8_t>(BinaryType::Class) ||
        !in_.ExpectString(element.name, "the array's element type") ||
        (libraryAt = in_.offset(), !in_.Int32(library, "the array's library")) ||
        !ExpectLibrary(libraryAt, library, element.library)) {
      return in_.failed() ? false : Fail(start, "list array elements are not class objects");
    }
    // Only pending.slot is filled below, so a second list with items would silently stay empty.
    // Sharing is therefore limited to a zero-length array, where each sharer already has its empty
    // List from ReadList.
    for (const Slot& sharer : pending.sharers) {
      if (length != 0 || sharer.count != 0) {
        return Fail(start, fmt::format("array {} is shared by lists that hold items", id));
      }
    }
    return ReadItems(list, pending.slot, length);
  }
  if (shape == Shape::PairsArray) {
    if (elementType != static_cast<uint8_t>(BinaryType::SystemClass)) {
      return Fail(start, "key-value array elements are not system class objects");
    }
    return in_.ExpectString(SystemNames::Pair(), "the array's element type") &&
           ReadPairs(start, pending.slot, length);
  }
  return Fail(start, fmt::format("an array where a {} is expected", ShapeName(shape)));
}

// Walks all length slots and not just the slot.count items, because the spare capacity is in the
// stream too and must be consumed. With count 3 and length 4, slots 0 to 2 may hold references and
// slot 3 has to be null.
bool StreamDecoder::ReadItems(const TypeInfo& list, const Slot& slot, int32_t length) {
  if (slot.count > length) {
    return Fail(in_.offset(),
                fmt::format("list size {} is more than its array's {} slots", slot.count, length));
  }
  // Items that may not be null each take a five-byte reference.
  if (!list.elementsNullable && static_cast<size_t>(slot.count) > in_.remaining() / 5) {
    return Fail(in_.offset(), fmt::format("{} list items do not fit the {} bytes left", slot.count,
                                          in_.remaining()));
  }
  auto& items = std::get<List>(slot.target->v).items;
  // Sized once before the loop: Refer is handed addresses of elements, which later growth would
  // leave dangling. New elements are null, so null records need no store.
  items.resize(static_cast<size_t>(slot.count));
  int32_t index = 0;
  while (index < length) {
    size_t at = in_.offset();
    uint8_t record = 0;
    if (!in_.Byte(record, "a list item")) {
      return false;
    }
    int32_t run = 1;
    switch (static_cast<RecordType>(record)) {
      case RecordType::MemberReference: {
        int32_t id = 0;
        if (!in_.Int32(id, "a list item")) {
          return false;
        }
        if (index >= slot.count) {
          return Fail(at, fmt::format("array slot {} past the list's size holds an object", index));
        }
        if (!Refer(at, id, Expect{Shape::Class, list.element},
                   Slot{&items[static_cast<size_t>(index)], 0, slot.depth + 1})) {
          return false;
        }
        ++index;
        continue;
      }
      case RecordType::ObjectNull:
        break;
      case RecordType::ObjectNullMultiple256: {
        uint8_t count = 0;
        if (!in_.Byte(count, "a null run")) {
          return false;
        }
        run = count;
        break;
      }
      case RecordType::ObjectNullMultiple:
        if (!in_.Int32(run, "a null run")) {
          return false;
        }
        break;
      default:
        return Fail(at, fmt::format("{} cannot be a list item", RecordName(record)));
    }
    // Comparing with length - index, instead of adding run to index, cannot overflow. With length
    // 8 and index 5, runs of 1 to 3 pass. A run of 0 is refused, so the loop always advances.
    if (run < 1 || run > length - index) {
      return Fail(
          at, fmt::format("a run of {} nulls does not fit the {} slots left", run, length - index));
    }
    // Testing the first slot of the run is enough: from slot.count on, it covers spare capacity
    // only.
    if (!list.elementsNullable && index < slot.count) {
      return Fail(at, fmt::format("list item {} is null", index));
    }
    index += run;
  }
  return true;
}

bool StreamDecoder::ReadPairs(size_t start, const Slot& slot, int32_t length) {
  // A pair takes at least 18 bytes: a record pointing at the first one's layout (9), a
  // reference to its key (5) and its value (4).
  if (static_cast<size_t>(length) > in_.remaining() / 18) {
    return Fail(start, fmt::format("{} key-value pairs do not fit the {} bytes left", length,
                                   in_.remaining()));
  }
  // The reverse is accepted: a positive HashSize with no pairs leaves the map empty.
  if (slot.count == 0 && length > 0) {
    return Fail(start, fmt::format("dictionary with HashSize 0 holds {} pairs", length));
  }
  auto& entries = std::get<StringInt32Dictionary>(slot.target->v).entries;
  entries.reserve(static_cast<size_t>(length));
  for (int32_t i = 0; i < length; ++i) {
    size_t at = in_.offset();
    uint8_t record = 0;
    int32_t id = 0, value = 0;
    std::string_view key;
    if (!in_.Byte(record, "a key-value pair") || !in_.Int32(id, "a key-value pair")) {
      return false;
    }
    if (id >= 0) {
      return Fail(at, fmt::format("key-value pair has id {}; a value type's id is negative", id));
    }
    if (!Define(at, id, Shape::Pair) ||
        ReadClassHeader(record, at, id, Expect{Shape::Pair, 0}) == nullptr || !ReadKey(key) ||
        !in_.Int32(value, "a pair's value")) {
      return false;
    }
    entries.emplace_back(std::string(key), value);
  }
  // Duplicates are looked for once, after the last pair, when entries no longer grows and the
  // returned pointer stays valid.
  if (const std::string* twice = RepeatedKey(entries)) {
    return Fail(start, fmt::format("key '{}' appears twice in one dictionary",
                                   ByteReader::Printable(*twice)));
  }
  return true;
}

// A key is either a string spelled in place or a reference to an earlier one; a null falls to the
// default and fails.
bool StreamDecoder::ReadKey(std::string_view& key) {
  size_t at = in_.offset();
  uint8_t record = 0;
  int32_t id = 0;
  if (!in_.Byte(record, "a pair's key")) {
    return false;
  }
  switch (static_cast<RecordType>(record)) {
    case RecordType::BinaryObjectString:
      return ReadStringRecord(at, key);
    case RecordType::MemberReference:
      return in_.Int32(id, "a pair's key") && ResolveString(at, id, key);
    default:
      return Fail(at, fmt::format("a dictionary key is {}, expected a string", RecordName(record)));
  }
}

// The caller has read the record byte, and start is the offset of that byte.
bool StreamDecoder::ReadStringRecord(size_t start, std::string_view& out) {
  int32_t id = 0;
  if (!in_.Int32(id, "a string record") || !in_.String(out, "a string")) {
    return false;
  }
  if (id <= 0) {
    return Fail(start, fmt::format("string has id {}; an object's id is positive", id));
  }
  return Define(start, id, Shape::String, out);
}

// Unlike a list item, a key is needed at once, so a reference to a string further on fails instead
// of waiting for it.
bool StreamDecoder::ResolveString(size_t start, int32_t id, std::string_view& out) {
  const Entry* entry = objects_.Find(id);
  if (entry == nullptr || !entry->written || entry->expect.shape != Shape::String) {
    return Fail(start, fmt::format("reference to {}, which is not a string read before", id));
  }
  out = entry->text;
  return true;
}

}  // namespace engine::nrbf::detail
