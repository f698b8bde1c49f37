#pragma once
// What a stream is expected to hold: the classes, their members in order and each member's
// type. The reader decodes only what a Schema describes and the writer encodes only that, so
// no type is ever chosen by a name found in a file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/serial/nrbf/format.h"

namespace engine::nrbf {

using TypeId = uint32_t;

enum class TypeKind : uint8_t { Primitive, String, Class, List, StringInt32Dictionary };

struct Member {
  std::string name;
  TypeId type = 0;
  bool nullable = false;  // reference types only: whether null is an acceptable value
};

// How one member is declared in a class record: its name, binary type and the type's detail.
struct WireMember {
  std::string name;
  BinaryType binaryType = BinaryType::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive
  std::string typeName;                            // SystemClass and Class
  std::string library;                             // Class

  static WireMember Of(std::string name, PrimitiveType primitive);
  static WireMember OfString(std::string name);
  static WireMember OfSystemClass(std::string name, std::string typeName);
  static WireMember OfClass(std::string name, std::string typeName, std::string library);
};

struct TypeInfo {
  TypeKind kind = TypeKind::Primitive;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive
  std::string name;                                // full type name on the wire
  std::string library;                             // Class: its assembly; empty for system types
  std::vector<Member> members;                     // Class
  TypeId element = 0;                              // List: the element class
  bool elementsNullable = false;                   // List
  std::string arrayName;                           // List: name of its backing array type
  std::vector<WireMember> wire;                    // Class and List: record member layout
};

class Schema {
 public:
  TypeId Primitive(PrimitiveType type);
  TypeId String();
  // A plain serializable class in `library` (the assembly's full display name).
  TypeId Class(std::string name, std::string library, std::vector<Member> members);
  // List<T> of a class declared before it.
  TypeId List(TypeId elementClass, bool elementsNullable = false);
  // Dictionary<string, int> with the default comparer.
  TypeId StringInt32Dictionary();

  const TypeInfo& operator[](TypeId id) const { return types_[id]; }
  bool IsReference(TypeId id) const { return types_[id].kind != TypeKind::Primitive; }

 private:
  TypeId Add(TypeInfo info);
  TypeId Find(TypeKind kind, PrimitiveType primitive) const;
  WireMember Wire(const Member& member) const;

  std::vector<TypeInfo> types_;
};

// Names of the system types that the collections bring into a stream.
struct SystemNames {
  static const std::string& Dictionary();
  static const std::string& Comparer();
  static const std::string& Pair();
  static const std::string& PairArray();
};

// Member layouts of the system records, as the runtime's collections declare them.
struct SystemLayouts {
  // Version, Comparer, HashSize and, once the dictionary has buckets, KeyValuePairs.
  static const std::vector<WireMember>& Dictionary(bool withPairs);
  static const std::vector<WireMember>& Comparer();
  static const std::vector<WireMember>& Pair();
};

}  // namespace engine::nrbf
