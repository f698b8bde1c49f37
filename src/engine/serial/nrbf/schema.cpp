/*
 * Builds the table of types a stream may hold and, for each class and list as it is declared, the
 * exact member layout its record must show. A type has to be added after the types it uses,
 * because a member's wire declaration is derived from entries already in the table. Primitives,
 * strings and the dictionary are looked up first and so exist once, while each call for a class or
 * list yields a new id. Names and fixed layouts of the system records are built on first use and
 * then shared.
 */
#include "engine/serial/nrbf/schema.h"

#include <cassert>
#include <utility>

namespace engine::nrbf {
namespace {

// Ids are indexes into the table, so the largest uint32_t can stand for no entry.
constexpr TypeId kNotFound = static_cast<TypeId>(-1);

std::string Qualified(const std::string& name, const std::string& library) {
  return "[" + name + ", " + library + "]";
}

const std::string& StringArg() {
  static const std::string arg = Qualified("System.String", kMscorlib);
  return arg;
}

const std::string& StringInt32Args() {
  // Each argument keeps its own brackets inside the outer pair: with library L the result is
  // [[System.String, L],[System.Int32, L]].
  static const std::string args =
      "[" + StringArg() + "," + Qualified("System.Int32", kMscorlib) + "]";
  return args;
}

}  // namespace

const std::string& SystemNames::Dictionary() {
  static const std::string name = "System.Collections.Generic.Dictionary`2" + StringInt32Args();
  return name;
}

const std::string& SystemNames::Comparer() {
  static const std::string name =
      "System.Collections.Generic.GenericEqualityComparer`1[" + StringArg() + "]";
  return name;
}

const std::string& SystemNames::Pair() {
  static const std::string name = "System.Collections.Generic.KeyValuePair`2" + StringInt32Args();
  return name;
}

const std::string& SystemNames::PairArray() {
  static const std::string name = Pair() + "[]";
  return name;
}

WireMember WireMember::Of(std::string name, PrimitiveType primitive) {
  WireMember m;
  m.name = std::move(name);
  m.primitive = primitive;
  return m;
}

WireMember WireMember::OfString(std::string name) {
  WireMember m;
  m.name = std::move(name);
  m.binaryType = BinaryType::String;
  return m;
}

WireMember WireMember::OfSystemClass(std::string name, std::string typeName) {
  WireMember m;
  m.name = std::move(name);
  m.binaryType = BinaryType::SystemClass;
  m.typeName = std::move(typeName);
  return m;
}

WireMember WireMember::OfClass(std::string name, std::string typeName, std::string library) {
  WireMember m = OfSystemClass(std::move(name), std::move(typeName));
  m.binaryType = BinaryType::Class;
  m.library = std::move(library);
  return m;
}

// Both layouts are static, so the decoder can keep a pointer to the one returned.
const std::vector<WireMember>& SystemLayouts::Dictionary(bool withPairs) {
  static const std::vector<WireMember> empty = {
      WireMember::Of("Version", PrimitiveType::Int32),
      WireMember::OfSystemClass("Comparer", SystemNames::Comparer()),
      WireMember::Of("HashSize", PrimitiveType::Int32)};
  // Starts as a copy of the three members above, so that vector must be declared first.
  // KeyValuePairs goes last because members are compared in order.
  static const std::vector<WireMember> filled = [] {
    std::vector<WireMember> layout = empty;
    layout.push_back(WireMember::OfSystemClass("KeyValuePairs", SystemNames::PairArray()));
    return layout;
  }();
  return withPairs ? filled : empty;
}

const std::vector<WireMember>& SystemLayouts::Comparer() {
  static const std::vector<WireMember> none;
  return none;
}

const std::vector<WireMember>& SystemLayouts::Pair() {
  static const std::vector<WireMember> layout = {WireMember::OfString("key"),
                                                 WireMember::Of("value", PrimitiveType::Int32)};
  return layout;
}

// Gives the declaration that the owner's record must carry for this member. Nullability plays no
// part here; it is checked when the value is read.
WireMember Schema::Wire(const Member& member) const {
  const TypeInfo& type = types_[member.type];
  switch (type.kind) {
    case TypeKind::Primitive:
      return WireMember::Of(member.name, type.primitive);
    case TypeKind::String:
      return WireMember::OfString(member.name);
    case TypeKind::Class:
      return WireMember::OfClass(member.name, type.name, type.library);
    case TypeKind::List:
    case TypeKind::StringInt32Dictionary:
      break;
  }
  return WireMember::OfSystemClass(member.name, type.name);
}

TypeId Schema::Add(TypeInfo info) {
  // This may move the table, so a TypeInfo reference obtained before a declaration must not be
  // used after it.
  types_.push_back(std::move(info));
  return static_cast<TypeId>(types_.size() - 1);
}

TypeId Schema::Find(TypeKind kind, PrimitiveType primitive) const {
  for (TypeId id = 0; id < types_.size(); ++id) {
    const TypeInfo& t = types_[id];
    // The primitive matters for one kind; strings and the dictionary pass Int32 merely to fill the
    // parameter.
    if (t.kind == kind && (kind != TypeKind::Primitive || t.primitive == primitive)) {
      return id;
    }
  }
  return kNotFound;
}

TypeId Schema::Primitive(PrimitiveType type) {
  TypeId found = Find(TypeKind::Primitive, type);
  if (found != kNotFound) {
    return found;
  }
  TypeInfo info;
  info.kind = TypeKind::Primitive;
  info.primitive = type;
  return Add(std::move(info));
}

TypeId Schema::String() {
  TypeId found = Find(TypeKind::String, PrimitiveType::Int32);
  if (found != kNotFound) {
    return found;
  }
  TypeInfo info;
  info.kind = TypeKind::String;
  info.name = "System.String";
  return Add(std::move(info));
}

TypeId Schema::Class(std::string name, std::string library, std::vector<Member> members) {
  assert(!library.empty());
  // A member's type needs a lower id than the class itself, so a class cannot contain itself,
  // directly or through a list.
  for ([[maybe_unused]] const Member& m : members) {
    assert(m.type < types_.size());
    assert(!m.nullable || IsReference(m.type));
  }
  TypeInfo info;
  info.kind = TypeKind::Class;
  info.name = std::move(name);
  info.library = std::move(library);
  info.members = std::move(members);
  // Walks info.members because the parameter has been moved from by now.
  for (const Member& m : info.members) {
    info.wire.push_back(Wire(m));
  }
  return Add(std::move(info));
}

TypeId Schema::List(TypeId elementClass, bool elementsNullable) {
  assert(elementClass < types_.size() && types_[elementClass].kind == TypeKind::Class);
  // The reference holds because the table does not grow until Add, after its last use.
  const TypeInfo& element = types_[elementClass];
  TypeInfo info;
  info.kind = TypeKind::List;
  // For an element N.A in library L the name ends in [[N.A, L]] and the array name is N.A[].
  info.name = "System.Collections.Generic.List`1[" + Qualified(element.name, element.library) + "]";
  info.element = elementClass;
  info.elementsNullable = elementsNullable;
  info.arrayName = element.name + "[]";
  info.wire = {WireMember::OfClass("_items", info.arrayName, element.library),
               WireMember::Of("_size", PrimitiveType::Int32),
               WireMember::Of("_version", PrimitiveType::Int32)};
  return Add(std::move(info));
}

TypeId Schema::StringInt32Dictionary() {
  TypeId found = Find(TypeKind::StringInt32Dictionary, PrimitiveType::Int32);
  if (found != kNotFound) {
    return found;
  }
  TypeInfo info;
  info.kind = TypeKind::StringInt32Dictionary;
  // The wire layout stays empty: it has three or four members depending on the stream, so the
  // decoder takes it from SystemLayouts.
  info.name = SystemNames::Dictionary();
  return Add(std::move(info));
}

}  // namespace engine::nrbf
