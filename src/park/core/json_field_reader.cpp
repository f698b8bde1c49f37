#include "park/core/json_field_reader.h"

#include <cmath>
#include <limits>

namespace {

bool IsInt32(const nlohmann::json& value) {
  if (!value.is_number_integer()) {
    return false;
  }
  if (value.is_number_unsigned()) {
    return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  }
  const auto number = value.get<int64_t>();
  return number >= std::numeric_limits<int32_t>::min() &&
         number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, const std::string& file,
                                 std::string path, std::string& error)
    : object_(object), file_(file), path_(std::move(path)), error_(error) {
  if (ok() && !object_.is_object()) {
    error_ = file_ + ": " + (path_.empty() ? "the file" : path_) + " must be a JSON object";
  }
}

const nlohmann::json* JsonFieldReader::Field(const char* name, const char* expected) {
  if (!ok()) {
    return nullptr;
  }
  read_.insert(name);
  const auto it = object_.find(name);
  if (it == object_.end()) {
    Fail(name, std::string("is missing (expected ") + expected + ")");
    return nullptr;
  }
  return &*it;
}

void JsonFieldReader::Fail(const std::string& name, const std::string& problem) {
  if (!ok()) {
    return;
  }
  error_ = file_ + ": " + (path_.empty() ? "" : path_ + ": ") + "\"" + name + "\" " + problem;
}

std::string JsonFieldReader::RowPath(const char* name, size_t index) const {
  return (path_.empty() ? "" : path_ + ".") + name + "[" + std::to_string(index) + "]";
}

void JsonFieldReader::Int32(const char* name, int32_t& out) {
  const nlohmann::json* value = Field(name, "a whole number");
  if (value == nullptr) {
    return;
  }
  if (!IsInt32(*value)) {
    Fail(name, "must be a whole number that fits in 32 bits");
    return;
  }
  out = value->get<int32_t>();
}

void JsonFieldReader::UInt64(const char* name, uint64_t& out) {
  const nlohmann::json* value = Field(name, "a whole number of 0 or more");
  if (value == nullptr) {
    return;
  }
  if (!value->is_number_unsigned()) {
    Fail(name, "must be a whole number of 0 or more");
    return;
  }
  out = value->get<uint64_t>();
}

void JsonFieldReader::Float(const char* name, float& out) {
  const nlohmann::json* value = Field(name, "a number");
  if (value == nullptr) {
    return;
  }
  if (!value->is_number()) {
    Fail(name, "must be a number");
    return;
  }
  const double number = value->get<double>();
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    Fail(name, "is out of the range of a single-precision number");
    return;
  }
  out = static_cast<float>(number);
}

void JsonFieldReader::String(const char* name, std::string& out) {
  const nlohmann::json* value = Field(name, "a string");
  if (value == nullptr) {
    return;
  }
  if (!value->is_string()) {
    Fail(name, "must be a string");
    return;
  }
  out = value->get<std::string>();
}

void JsonFieldReader::Int32Triple(const char* name, std::array<int32_t, 3>& out) {
  const nlohmann::json* value = Field(name, "an array of three whole numbers");
  if (value == nullptr) {
    return;
  }
  if (!value->is_array() || value->size() != out.size()) {
    Fail(name, "must be an array of exactly three whole numbers");
    return;
  }
  for (size_t i = 0; i < out.size(); ++i) {
    const nlohmann::json& element = (*value)[i];
    if (!IsInt32(element)) {
      Fail(name, "must be an array of exactly three whole numbers that fit in 32 bits");
      return;
    }
    out[i] = element.get<int32_t>();
  }
}

void JsonFieldReader::RejectUnknownFields() {
  if (!ok()) {
    return;
  }
  for (const auto& [key, value] : object_.items()) {
    if (!read_.contains(key)) {
      Fail(key, "is not a known field");
      return;
    }
  }
}
