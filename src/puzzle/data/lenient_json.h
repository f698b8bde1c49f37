#pragma once
// The level file and the stored progress record read every key leniently: a key that is
// missing, or holds a value of another kind, reads as the empty text, 0, false or an empty
// array, so one damaged value never throws out of a reader.
#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Lexigrid::lenient_json {

// The member `key` of `object`, or null when `object` is no object or lacks it.
template <class Json>
const Json* Member(const Json& object, const char* key) {
  if (!object.is_object()) {
    return nullptr;
  }
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

template <class Json>
std::string Text(const Json& object, const char* key) {
  const Json* value = Member(object, key);
  return value != nullptr && value->is_string() ? value->template get<std::string>()
                                                : std::string();
}

// Whole numbers in the 32-bit range (also when written as 3.0); anything else reads as 0.
template <class Json>
int Int(const Json& value) {
  if (value.is_number_float()) {
    const double n = value.template get<double>();
    return n == std::floor(n) && n >= INT32_MIN && n <= INT32_MAX ? static_cast<int>(n) : 0;
  }
  if (value.is_number_integer()) {
    const auto n = value.template get<long long>();
    return n >= INT32_MIN && n <= INT32_MAX ? static_cast<int>(n) : 0;
  }
  if (value.is_number_unsigned()) {
    const auto n = value.template get<unsigned long long>();
    return n <= INT32_MAX ? static_cast<int>(n) : 0;
  }
  return 0;
}

template <class Json>
int Int(const Json& object, const char* key) {
  const Json* value = Member(object, key);
  return value != nullptr ? Int(*value) : 0;
}

template <class Json>
bool Bool(const Json& object, const char* key) {
  const Json* value = Member(object, key);
  return value != nullptr && value->is_boolean() && value->template get<bool>();
}

// The array `key`, or an empty array.
template <class Json>
const Json& Array(const Json& object, const char* key) {
  static const Json empty = Json::array();
  const Json* value = Member(object, key);
  return value != nullptr && value->is_array() ? *value : empty;
}

}  // namespace Lexigrid::lenient_json
