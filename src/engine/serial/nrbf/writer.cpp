/*
 * Turns a value graph into one binary stream, breadth first. Run numbers the root, writes the
 * stream header and works through a queue: primitives and strings are written in place, while a
 * nested object, list or map gets an id, leaves a reference and is queued. Objects, strings and
 * libraries draw their ids from one counter, so the order of calls decides the bytes. Queue
 * entries point into the caller's graph, which must stay unchanged until Run returns. The first
 * failure ends the run, and no bytes are returned.
 */
#include "engine/serial/nrbf/writer.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/serial/nrbf/byte_writer.h"
#include "engine/serial/nrbf/collection_growth.h"
#include "engine/serial/nrbf/format.h"

namespace engine::nrbf {
namespace {

enum class Job : uint8_t { Class, List, Dictionary, Comparer, ItemsArray, PairsArray };

// For ItemsArray, type is the list's type, through which the element and its nullability are
// found. The value is borrowed, and null for the comparer.
struct Queued {
  int32_t id;
  Job job;
  TypeId type;
  const Value* value;
};

// Objects the runtime shares between referrers: the default comparer, and the one empty
// backing array of each List<T> that has never held an item.
constexpr int64_t kComparerKey = -1;
// Empty arrays use the element's TypeId as their key, so the special keys are negative to stay
// apart from them.
constexpr int64_t kNoKey = -2;

void Put(ByteWriter& out, RecordType type) {
  out.Byte(static_cast<uint8_t>(type));
}

class Writer {
 public:
  explicit Writer(const Schema& schema) : schema_(schema) {}

  Result<std::vector<uint8_t>> Run(TypeId rootClass, const Value& root);

 private:
  // The formatter numbers objects as it meets them and counts every lookup of an object it
  // already numbered, unless it is the one it looked up last; those lookups leave ids unused.
  int32_t NewId() {
    previous_ = kNoKey;
    return counter_++;
  }
  // A value type's id is negative but uses up the same counter: at 20, a pair gets -20 and its key
  // string 21.
  int32_t ValueTypeId() { return -(counter_++); }
  int32_t SharedId(int64_t key, Job job, TypeId type, const Value* value);
  int32_t LibraryId(const std::string& library);

  bool Fail(std::string reason);
  void Header(int32_t id, const std::string& typeName, const std::string& library,
              const std::vector<WireMember>& layout);
  bool WriteMember(const Member& member, const Value& value, const std::string& owner);
  bool Primitive(PrimitiveType type, const Value& value);
  void NullRun(int32_t count);

  bool WriteClass(const Queued& q);
  bool WriteList(const Queued& q);
  bool WriteDictionary(const Queued& q);
  bool WriteItemsArray(const Queued& q);
  bool WritePairsArray(const Queued& q);
  bool WriteNext(const Queued& q);

  const Schema& schema_;
  ByteWriter out_;
  int32_t counter_ = 1;
  int64_t previous_ = kNoKey;
  std::deque<Queued> queue_;
  std::map<int64_t, int32_t> shared_;
  std::map<std::string_view, int32_t> libraries_;
  // The first record of each type name and its member count. Later records of the type point
  // at it when their layout is the same; a different layout is spelled in full and never
  // becomes the one later records point at.
  // Keyed by the schema's one string for each type name, which outlives the writer.
  std::map<const std::string*, std::pair<int32_t, size_t>> metadata_;
  std::string error_;
};

bool Writer::Fail(std::string reason) {
  if (error_.empty()) {
    error_ = std::move(reason);
  }
  return false;
}

// The first call for a key numbers the object and queues it; later ones return the same id. A
// repeated lookup skips a number unless that key was also the last one looked up. Say the comparer
// gets 7 and a string then gets 8: the next map's lookup returns 7 and moves the counter from 9 to
// 10, so 9 never appears.
int32_t Writer::SharedId(int64_t key, Job job, TypeId type, const Value* value) {
  auto it = shared_.find(key);
  if (it == shared_.end()) {
    int32_t id = counter_++;
    shared_.emplace(key, id);
    queue_.push_back({id, job, type, value});
    previous_ = key;
    return id;
  }
  if (previous_ != key) {
    ++counter_;
    previous_ = key;
  }
  return it->second;
}

// The first use of a name writes a BinaryLibrary record at once, so this must not be called
// halfway through another record. The map's keys are views, so the string passed in has to outlive
// the writer.
int32_t Writer::LibraryId(const std::string& library) {
  auto it = libraries_.find(library);
  if (it != libraries_.end()) {
    return it->second;
  }
  int32_t id = counter_++;
  libraries_.emplace(library, id);
  Put(out_, RecordType::BinaryLibrary);
  out_.Int32(id);
  out_.String(library);
  return id;
}

void Writer::Header(int32_t id, const std::string& typeName, const std::string& library,
                    const std::vector<WireMember>& layout) {
  // Libraries are declared before the class record starts. The loop drops the ids because the type
  // list below finds them again by name.
  int32_t libraryId = library.empty() ? 0 : LibraryId(library);
  for (const WireMember& m : layout) {
    if (m.binaryType == BinaryType::Class) {
      LibraryId(m.library);
    }
  }
  // try_emplace keeps an existing entry. If the first map is empty, with three members, every
  // filled map with four is spelled in full, while later empty ones point back to the first.
  auto [it, first] = metadata_.try_emplace(&typeName, id, layout.size());
  if (!first && it->second.second == layout.size()) {
    Put(out_, RecordType::ClassWithId);
    out_.Int32(id);
    out_.Int32(it->second.first);
    return;
  }
  Put(out_, library.empty() ? RecordType::SystemClassWithMembersAndTypes
                            : RecordType::ClassWithMembersAndTypes);
  out_.Int32(id);
  out_.String(typeName);
  out_.Int32(static_cast<int32_t>(layout.size()));
  for (const WireMember& m : layout) {
    out_.String(m.name);
  }
  for (const WireMember& m : layout) {
    out_.Byte(static_cast<uint8_t>(m.binaryType));
  }
  // What follows depends on the kind: a primitive adds its type byte, a string nothing, the rest a
  // type name, and Class a library id as well.
  for (const WireMember& m : layout) {
    if (m.binaryType == BinaryType::Primitive) {
      out_.Byte(static_cast<uint8_t>(m.primitive));
    } else if (m.binaryType != BinaryType::String) {
      out_.String(m.typeName);
    }
    if (m.binaryType == BinaryType::Class) {
      out_.Int32(libraries_.find(m.library)->second);
    }
  }
  if (!library.empty()) {
    out_.Int32(libraryId);
  }
}

// Returns false without a reason, and WriteMember reports it with the member's name. The index
// test also keeps the visit away from alternatives for which it would write nothing.
bool Writer::Primitive(PrimitiveType type, const Value& value) {
  if (value.v.index() != PrimitiveIndex(type)) {
    return false;
  }
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, bool>) {
          out_.Byte(x ? 1 : 0);
        } else if constexpr (std::is_same_v<T, DateTime>) {
          // The kind sits in the top two bits, above 62 bits of ticks, which must not reach into
          // them.
          out_.Fixed(static_cast<uint64_t>(x.ticks) | (static_cast<uint64_t>(x.kind) << 62));
        } else if constexpr (std::is_arithmetic_v<T>) {
          out_.Fixed(x);
        }
      },
      value.v);
  return true;
}

bool Writer::WriteMember(const Member& member, const Value& value, const std::string& owner) {
  const TypeInfo& type = schema_[member.type];
  if (type.kind == TypeKind::Primitive) {
    if (!Primitive(type.primitive, value)) {
      return Fail(fmt::format("{}.{} is not a primitive of the declared type", owner, member.name));
    }
    return true;
  }
  if (value.IsNull()) {
    if (!member.nullable) {
      return Fail(fmt::format("{}.{} is null", owner, member.name));
    }
    Put(out_, RecordType::ObjectNull);
    return true;
  }
  if (type.kind == TypeKind::String) {
    const std::string* text = value.As<std::string>();
    if (text == nullptr) {
      return Fail(fmt::format("{}.{} is not a string", owner, member.name));
    }
    Put(out_, RecordType::BinaryObjectString);
    out_.Int32(NewId());
    out_.String(*text);
    return true;
  }
  Job job = type.kind == TypeKind::Class  ? Job::Class
            : type.kind == TypeKind::List ? Job::List
                                          : Job::Dictionary;
  // Only the reference goes out now. Whether the value really has the declared type is checked
  // when its turn in the queue comes.
  int32_t id = NewId();
  Put(out_, RecordType::MemberReference);
  out_.Int32(id);
  queue_.push_back({id, job, member.type, &value});
  return true;
}

// Picks the shortest record: one null takes 1 byte, 2 to 255 take 2 bytes, and from 256 on a
// four-byte count makes it 5. A count of 0 writes nothing, so callers need not test for it.
void Writer::NullRun(int32_t count) {
  if (count == 1) {
    Put(out_, RecordType::ObjectNull);
  } else if (count > 1 && count < 256) {
    Put(out_, RecordType::ObjectNullMultiple256);
    out_.Byte(static_cast<uint8_t>(count));
  } else if (count >= 256) {
    Put(out_, RecordType::ObjectNullMultiple);
    out_.Int32(count);
  }
}

bool Writer::WriteClass(const Queued& q) {
  const TypeInfo& type = schema_[q.type];
  const Object* object = q.value->As<Object>();
  if (object == nullptr || object->members.size() != type.members.size()) {
    return Fail(
        fmt::format("value of {} does not have its {} members", type.name, type.members.size()));
  }
  Header(q.id, type.name, type.library, type.wire);
  for (size_t i = 0; i < type.members.size(); ++i) {
    if (!WriteMember(type.members[i], object->members[i], type.name)) {
      return false;
    }
  }
  return true;
}

bool Writer::WriteList(const Queued& q) {
  const TypeInfo& type = schema_[q.type];
  const List* list = q.value->As<List>();
  if (list == nullptr || list->items.size() > INT32_MAX) {
    return Fail(fmt::format("value of {} is not a list", type.name));
  }
  Header(q.id, type.name, "", type.wire);
  auto size = static_cast<int32_t>(list->items.size());
  // Empty lists with the same element type share one array, which SharedId queues on first use; a
  // filled list has its own, queued here.
  int32_t items = size == 0 ? SharedId(type.element, Job::ItemsArray, q.type, q.value) : NewId();
  if (size != 0) {
    queue_.push_back({items, Job::ItemsArray, q.type, q.value});
  }
  Put(out_, RecordType::MemberReference);
  out_.Int32(items);
  out_.Int32(size);
  out_.Int32(size);  // _version: one change per add
  return true;
}

bool Writer::WriteItemsArray(const Queued& q) {
  const TypeInfo& type = schema_[q.type];
  const TypeInfo& element = schema_[type.element];
  // The dereference relies on WriteList having checked the type before it queued this job.
  const List& list = *q.value->As<List>();
  auto size = static_cast<int32_t>(list.items.size());
  int32_t library = LibraryId(element.library);
  Put(out_, RecordType::BinaryArray);
  out_.Int32(q.id);
  out_.Byte(kBinaryArraySingle);
  out_.Int32(1);
  out_.Int32(ListCapacity(size));
  out_.Byte(static_cast<uint8_t>(BinaryType::Class));
  out_.String(element.name);
  out_.Int32(library);
  // Nulls are counted and written as one run before the next object. The last run also takes the
  // unused capacity: five items ending in one null, in a capacity of 8, give 1 + 8 - 5, a run of
  // 4.
  int32_t nulls = 0;
  for (const Value& item : list.items) {
    if (item.IsNull()) {
      if (!type.elementsNullable) {
        return Fail(fmt::format("{} holds a null item", type.name));
      }
      ++nulls;
      continue;
    }
    if (item.As<Object>() == nullptr) {
      return Fail(fmt::format("{} holds an item that is not an object", type.name));
    }
    NullRun(nulls);
    nulls = 0;
    int32_t id = NewId();
    Put(out_, RecordType::MemberReference);
    out_.Int32(id);
    queue_.push_back({id, Job::Class, type.element, &item});
  }
  NullRun(nulls + ListCapacity(size) - size);
  return true;
}

bool Writer::WriteDictionary(const Queued& q) {
  const auto* map = q.value->As<StringInt32Dictionary>();
  if (map == nullptr || map->entries.size() > INT32_MAX) {
    return Fail("value of a dictionary member is not a dictionary");
  }
  auto count = static_cast<int32_t>(map->entries.size());
  // An empty map leaves out its pairs member, so the layout chosen here and the test on count
  // below must agree.
  Header(q.id, SystemNames::Dictionary(), "", SystemLayouts::Dictionary(count > 0));
  out_.Int32(count);  // Version: one change per add
  int32_t comparer = SharedId(kComparerKey, Job::Comparer, 0, nullptr);
  Put(out_, RecordType::MemberReference);
  out_.Int32(comparer);
  out_.Int32(DictionaryHashSize(count));
  if (count > 0) {
    int32_t pairs = NewId();
    Put(out_, RecordType::MemberReference);
    out_.Int32(pairs);
    queue_.push_back({pairs, Job::PairsArray, q.type, q.value});
  }
  return true;
}

bool Writer::WritePairsArray(const Queued& q) {
  const auto& map = *q.value->As<StringInt32Dictionary>();
  Put(out_, RecordType::BinaryArray);
  out_.Int32(q.id);
  out_.Byte(kBinaryArraySingle);
  out_.Int32(1);
  out_.Int32(static_cast<int32_t>(map.entries.size()));
  out_.Byte(static_cast<uint8_t>(BinaryType::SystemClass));
  out_.String(SystemNames::Pair());
  for (const auto& [key, value] : map.entries) {
    // Pairs are values and are written inside the array. After the stream's first pair, the header
    // is short and points to that pair's negative id.
    Header(ValueTypeId(), SystemNames::Pair(), "", SystemLayouts::Pair());
    Put(out_, RecordType::BinaryObjectString);
    out_.Int32(NewId());
    out_.String(key);
    out_.Int32(value);
  }
  return true;
}

bool Writer::WriteNext(const Queued& q) {
  switch (q.job) {
    case Job::Class:
      return WriteClass(q);
    case Job::List:
      return WriteList(q);
    case Job::Dictionary:
      return WriteDictionary(q);
    case Job::Comparer:
      Header(q.id, SystemNames::Comparer(), "", SystemLayouts::Comparer());
      return true;
    case Job::ItemsArray:
      return WriteItemsArray(q);
    case Job::PairsArray:
      return WritePairsArray(q);
  }
  return false;
}

Result<std::vector<uint8_t>> Writer::Run(TypeId rootClass, const Value& root) {
  int32_t rootId = NewId();
  Put(out_, RecordType::SerializedStreamHeader);
  out_.Int32(rootId);
  out_.Int32(-1);  // header id
  out_.Int32(1);   // format version 1.0
  out_.Int32(0);
  queue_.push_back({rootId, Job::Class, rootClass, &root});
  // First in, first out, so queued objects are written in the order they were numbered. The entry
  // is copied and popped first, as writing it pushes to the same queue.
  while (!queue_.empty()) {
    Queued next = queue_.front();
    queue_.pop_front();
    if (!WriteNext(next)) {
      return Error{Error::kNoOffset, error_};
    }
  }
  Put(out_, RecordType::MessageEnd);
  return out_.Take();
}

}  // namespace

Result<std::vector<uint8_t>> Write(const Schema& schema, TypeId rootClass, const Value& root) {
  return Writer(schema).Run(rootClass, root);
}

}  // namespace engine::nrbf
