#pragma once
// A decoded (or to-be-encoded) object graph, shaped by a Schema: one Value per member, in the
// schema's member order. The reader only ever produces values that fit the schema it was given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/serial/nrbf/format.h"

namespace engine::nrbf {

struct Value;

struct Object {
  std::vector<Value> members;  // schema member order
  friend bool operator==(const Object&, const Object&) = default;
};

// System.Collections.Generic.List<T>; capacity and modification count are not kept.
struct List {
  std::vector<Value> items;
  friend bool operator==(const List&, const List&) = default;
};

// System.Collections.Generic.Dictionary<string, int>, entries in stream order.
struct StringInt32Dictionary {
  std::vector<std::pair<std::string, int32_t>> entries;
  friend bool operator==(const StringInt32Dictionary&, const StringInt32Dictionary&) = default;
};

struct Value {
  using Variant = std::variant<std::monostate, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t,
                               uint32_t, int64_t, uint64_t, float, double, DateTime, std::string,
                               Object, List, StringInt32Dictionary>;
  Variant v;

  Value() = default;
  template <class T>
  requires(!std::is_same_v<std::remove_cvref_t<T>, Value>) Value(T&& value)
      : v(std::forward<T>(value)) {}  // NOLINT: values convert implicitly

  bool IsNull() const { return v.index() == 0; }
  template <class T>
  const T* As() const {
    return std::get_if<T>(&v);
  }

  friend bool operator==(const Value&, const Value&) = default;
};

// The Value alternative that holds a primitive of the given wire type.
constexpr size_t PrimitiveIndex(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
      return 1;
    case PrimitiveType::Byte:
      return 2;
    case PrimitiveType::SByte:
      return 3;
    case PrimitiveType::Int16:
      return 4;
    case PrimitiveType::UInt16:
      return 5;
    case PrimitiveType::Int32:
      return 6;
    case PrimitiveType::UInt32:
      return 7;
    case PrimitiveType::Int64:
      return 8;
    case PrimitiveType::UInt64:
      return 9;
    case PrimitiveType::Single:
      return 10;
    case PrimitiveType::Double:
      return 11;
    case PrimitiveType::DateTime:
      return 12;
  }
  return 0;
}
static_assert(std::is_same_v<
              std::variant_alternative_t<PrimitiveIndex(PrimitiveType::UInt64), Value::Variant>,
              uint64_t>);
static_assert(std::is_same_v<
              std::variant_alternative_t<PrimitiveIndex(PrimitiveType::DateTime), Value::Variant>,
              DateTime>);

}  // namespace engine::nrbf
