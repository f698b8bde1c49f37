/*
 * Selects at compile time how each member type maps to the schema and to a Value. ClassMap's
 * two-argument Field takes the type and nullability from here for the declaration, and wraps To
 * and From in the accessors it runs when encoding and decoding. Declare, To and From of one
 * specialization must therefore agree on the same Value alternative.
 */
#pragma once
// How a C++ member type is spelled in a stream: which schema type it is, whether null is one
// of its values, and how it converts to and from a Value.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/date_time.h"
#include "engine/serial/nrbf/schema.h"
#include "engine/serial/nrbf/value.h"

namespace engine::nrbf {

// Types are matched exactly, with no conversions, so an enum or a plain char member does not
// compile.
template <class M>
constexpr PrimitiveType PrimitiveOf() {
  if constexpr (std::is_same_v<M, bool>) {
    return PrimitiveType::Boolean;
  } else if constexpr (std::is_same_v<M, uint8_t>) {
    return PrimitiveType::Byte;
  } else if constexpr (std::is_same_v<M, int8_t>) {
    return PrimitiveType::SByte;
  } else if constexpr (std::is_same_v<M, int16_t>) {
    return PrimitiveType::Int16;
  } else if constexpr (std::is_same_v<M, uint16_t>) {
    return PrimitiveType::UInt16;
  } else if constexpr (std::is_same_v<M, int32_t>) {
    return PrimitiveType::Int32;
  } else if constexpr (std::is_same_v<M, uint32_t>) {
    return PrimitiveType::UInt32;
  } else if constexpr (std::is_same_v<M, int64_t>) {
    return PrimitiveType::Int64;
  } else if constexpr (std::is_same_v<M, uint64_t>) {
    return PrimitiveType::UInt64;
  } else if constexpr (std::is_same_v<M, float>) {
    return PrimitiveType::Single;
  } else if constexpr (std::is_same_v<M, double>) {
    return PrimitiveType::Double;
  } else {
    // The condition depends on M, so it fires only when an unmatched type is actually used.
    static_assert(std::is_same_v<M, DateTime>, "no wire primitive for this member type");
    return PrimitiveType::DateTime;
  }
}

// Covers the primitives. From throws std::bad_variant_access if the Value holds another
// alternative, even a wider number.
template <class M>
struct FieldTraits {
  static constexpr bool kNullable = false;
  static TypeId Declare(Schema& schema) { return schema.Primitive(PrimitiveOf<M>()); }
  static Value To(const M& m) { return Value(m); }
  static M From(Value&& v) { return std::get<M>(v.v); }
};

template <>
struct FieldTraits<std::string> {
  static constexpr bool kNullable = false;
  static TypeId Declare(Schema& schema) { return schema.String(); }
  static Value To(const std::string& m) { return Value(m); }
  static std::string From(Value&& v) { return std::get<std::string>(std::move(v.v)); }
};

using StringInt32Map = std::map<std::string, int32_t>;

template <>
struct FieldTraits<StringInt32Map> {
  static constexpr bool kNullable = false;
  static TypeId Declare(Schema& schema) { return schema.StringInt32Dictionary(); }
  static Value To(const StringInt32Map& m) {
    StringInt32Dictionary d;
    // A std::map iterates in key order, so entries are written sorted by key.
    d.entries.assign(m.begin(), m.end());
    return Value(std::move(d));
  }
  static StringInt32Map From(Value&& v) {
    auto& d = std::get<StringInt32Dictionary>(v.v);
    StringInt32Map m;
    for (auto& [key, value] : d.entries) {
      // The end hint makes inserting sorted entries cheap; other orders still work. When a key
      // repeats, the first entry wins.
      m.emplace_hint(m.end(), std::move(key), value);
    }
    return m;
  }
};

// A reference member that may be null.
template <class M>
struct FieldTraits<std::optional<M>> {
  // This flag is the only difference in the declaration: the schema type is the one M itself
  // declares.
  static constexpr bool kNullable = true;
  static TypeId Declare(Schema& schema) { return FieldTraits<M>::Declare(schema); }
  static Value To(const std::optional<M>& m) { return m ? FieldTraits<M>::To(*m) : Value(); }
  static std::optional<M> From(Value&& v) {
    // Null must be handled before delegating, because M's own From expects a real value.
    if (v.IsNull()) {
      return std::nullopt;
    }
    return FieldTraits<M>::From(std::move(v));
  }
};

}  // namespace engine::nrbf
