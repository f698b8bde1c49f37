/*
 * Appends the bytes of a stream to one public buffer. Byte is the base of the number and text
 * writers, and the record methods chain those, returning the builder so that a stream reads as one
 * expression. Ids, counts and the order of records are not checked, so the caller must keep them
 * consistent, or break them on purpose. The free functions above the builder make the member
 * descriptions that Class spells out.
 */
#pragma once
// Writes MS-NRBF records byte by byte, independently of the codec under test, so tests can
// spell valid streams and damaged ones exactly.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serial/nrbf/format.h"

namespace nrbf_test {

using engine::nrbf::BinaryType;
using engine::nrbf::PrimitiveType;
using engine::nrbf::RecordType;

struct MemberSpec {
  std::string name;
  BinaryType type = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;
  std::string typeName;  // SystemClass, Class
  int32_t library = 0;   // Class
};

inline MemberSpec Prim(std::string name, PrimitiveType p = PrimitiveType::Int32) {
  return {std::move(name), BinaryType::Primitive, p, "", 0};
}
inline MemberSpec Str(std::string name) {
  return {std::move(name), BinaryType::String, PrimitiveType::Int32, "", 0};
}
inline MemberSpec Sys(std::string name, std::string typeName) {
  return {std::move(name), BinaryType::SystemClass, PrimitiveType::Int32, std::move(typeName), 0};
}
inline MemberSpec Cls(std::string name, std::string typeName, int32_t library) {
  return {std::move(name), BinaryType::Class, PrimitiveType::Int32, std::move(typeName), library};
}

class StreamBuilder {
 public:
  // The position the next byte will take, so reading it just before adding a record gives that
  // record's own offset.
  size_t offset() const { return bytes.size(); }

  StreamBuilder& Byte(uint8_t b) {
    bytes.push_back(b);
    return *this;
  }
  StreamBuilder& Record(RecordType r) { return Byte(static_cast<uint8_t>(r)); }
  // Lowest byte first: 300 becomes 2C 01 00 00 and -1 becomes four FF bytes.
  StreamBuilder& I32(int32_t v) {
    for (int i = 0; i < 4; ++i) {
      Byte(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    }
    return *this;
  }
  StreamBuilder& U64(uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    return *this;
  }
  // The length in bytes comes first, seven bits at a time from the low end, with the top bit set
  // on each byte but the last. A length of 300 gives AC 02, and an empty text is a single 0.
  StreamBuilder& Text(std::string_view s) {
    size_t n = s.size();
    while (n >= 0x80) {
      Byte(static_cast<uint8_t>(n | 0x80));
      n >>= 7;
    }
    Byte(static_cast<uint8_t>(n));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }

  StreamBuilder& Header(int32_t root, int32_t major = 1) {
    return Record(RecordType::SerializedStreamHeader).I32(root).I32(-1).I32(major).I32(0);
  }
  StreamBuilder& Library(int32_t id, std::string_view name) {
    return Record(RecordType::BinaryLibrary).I32(id).Text(name);
  }
  // ClassWithMembersAndTypes when `library` is given, else the system form.
  StreamBuilder& Class(int32_t id, std::string_view name, const std::vector<MemberSpec>& members,
                       int32_t library = 0) {
    Record(library ? RecordType::ClassWithMembersAndTypes
                   : RecordType::SystemClassWithMembersAndTypes);
    I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
    // Names, types and type details are three separate runs, not one group per member, hence three
    // loops over the same list. A String member adds nothing to the third run.
    for (const MemberSpec& m : members) {
      Text(m.name);
    }
    for (const MemberSpec& m : members) {
      Byte(static_cast<uint8_t>(m.type));
    }
    for (const MemberSpec& m : members) {
      if (m.type == BinaryType::Primitive) {
        Byte(static_cast<uint8_t>(m.primitive));
      } else if (m.type != BinaryType::String) {
        Text(m.typeName);
      }
      if (m.type == BinaryType::Class) {
        I32(m.library);
      }
    }
    // The class's own library id closes the record, after the members' details. Zero means no
    // library here, so a real id must be nonzero.
    return library ? I32(library) : *this;
  }
  StreamBuilder& ClassWithId(int32_t id, int32_t metadata) {
    return Record(RecordType::ClassWithId).I32(id).I32(metadata);
  }
  // Spells a single array of one dimension. The name is written whatever the type, so this suits
  // element types that carry one, SystemClass and Class.
  StreamBuilder& Array(int32_t id, int32_t length, BinaryType type, std::string_view name,
                       int32_t library = 0) {
    Record(RecordType::BinaryArray).I32(id).Byte(0).I32(1).I32(length);
    Byte(static_cast<uint8_t>(type)).Text(name);
    return type == BinaryType::Class ? I32(library) : *this;
  }
  StreamBuilder& Ref(int32_t id) { return Record(RecordType::MemberReference).I32(id); }
  StreamBuilder& Null() { return Record(RecordType::ObjectNull); }
  StreamBuilder& Nulls(uint8_t n) { return Record(RecordType::ObjectNullMultiple256).Byte(n); }
  StreamBuilder& String(int32_t id, std::string_view s) {
    return Record(RecordType::BinaryObjectString).I32(id).Text(s);
  }
  StreamBuilder& End() { return Record(RecordType::MessageEnd); }

  std::vector<uint8_t> bytes;
};

}  // namespace nrbf_test
