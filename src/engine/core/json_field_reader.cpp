/*
 * Looks up, checks and converts the fields of one JSON object. Required reads go through Field and
 * optional ones through Optional, which notes the name in read_ and returns null once an error is
 * recorded. The typed readers then check the JSON type and write their output only on success. The
 * error string is shared by reference with nested readers, so the first failure anywhere stops
 * them all. RejectUnknownFields compares the object's keys with read_, so it must come after the
 * reads.
 */
#include "engine/core/json_field_reader.h"

#include <cmath>
#include <limits>

namespace engine {

JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string file, std::string path,
                                 std::string& error, const char* unknownFieldProblem)
    : object_(object),
      file_(std::move(file)),
      path_(std::move(path)),
      error_(error),
      unknownFieldProblem_(unknownFieldProblem) {
  // A non-object value sets the error here, which keeps later reads from searching it; an earlier
  // error is left in place.
  if (ok() && !object_.is_object()) {
    error_ = file_ + ": " + (path_.empty() ? "the file" : path_) + " must be a JSON object";
  }
}

// Does not mark the field as read, so one that is only tested here still counts as unknown.
bool JsonFieldReader::Has(const char* name) const {
  return object_.is_object() && object_.contains(name);
}

bool JsonFieldReader::IsInt32(const nlohmann::json& value) {
  if (!value.is_number_integer()) {
    return false;
  }
  // Unsigned values are compared as unsigned: 18446744073709551615 read as int64_t would turn into
  // -1 and pass the range check.
  if (value.is_number_unsigned()) {
    return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  }
  const auto number = value.get<int64_t>();
  return number >= std::numeric_limits<int32_t>::min() &&
         number <= std::numeric_limits<int32_t>::max();
}

void JsonFieldReader::Fail(const std::string& name, const std::string& problem) {
  if (ok()) {
    error_ = file_ + ": " + (path_.empty() ? "" : path_ + ": ") + "\"" + name + "\" " + problem;
  }
}

const nlohmann::json* JsonFieldReader::Field(const char* name, const char* expected) {
  const nlohmann::json* value = Optional(name);
  if (value == nullptr) {
    Fail(name, std::string("is missing (expected ") + expected + ")");
  }
  return value;
}

const nlohmann::json* JsonFieldReader::Optional(const char* name) {
  if (!ok()) {
    return nullptr;
  }
  read_.insert(name);
  const auto it = object_.find(name);
  // A field holding JSON null is present, so it is returned and then fails the typed readers'
  // checks.
  return it == object_.end() ? nullptr : &*it;
}

const nlohmann::json* JsonFieldReader::Container(const char* name, const char* expected,
                                                 bool object) {
  const nlohmann::json* value = Field(name, expected);
  if (value != nullptr && (object ? !value->is_object() : !value->is_array())) {
    Fail(name, std::string("must be ") + expected);
    return nullptr;
  }
  return value;
}

std::string JsonFieldReader::MemberPath(const char* name) const {
  return (path_.empty() ? "" : path_ + ".") + name;
}

// With path_ "ornaments[2]", name "levels" and index 4 this gives "ornaments[2].levels[4]".
std::string JsonFieldReader::RowPath(const char* name, size_t index) const {
  return MemberPath(name) + "[" + std::to_string(index) + "]";
}

bool JsonFieldReader::ReadInt32(const char* name, const nlohmann::json* value, const char* problem,
                                int32_t& out) {
  if (value == nullptr) {
    return false;
  }
  if (!IsInt32(*value)) {
    Fail(name, problem);
    return false;
  }
  out = value->get<int32_t>();
  return true;
}

void JsonFieldReader::Int(const char* name, int& out) {
  int32_t number = 0;
  if (ReadInt32(name, Field(name, "a whole number"), "must be a whole number", number)) {
    out = number;
  }
}

void JsonFieldReader::Int32(const char* name, int32_t& out) {
  ReadInt32(name, Field(name, "a whole number"), "must be a whole number that fits in 32 bits",
            out);
}

void JsonFieldReader::UInt64(const char* name, uint64_t& out) {
  const nlohmann::json* value = Field(name, "a whole number of 0 or more");
  if (value == nullptr) {
    return;
  }
  // The parser stores whole numbers from 0 up as unsigned, so -1 and 1.0 both fail here.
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
  // The range is checked as a double before narrowing: 1e39 is finite there but exceeds the float
  // maximum of about 3.4e38.
  const double number = value->get<double>();
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
    Fail(name, "is out of the range of a single-precision number");
    return;
  }
  out = static_cast<float>(number);
}

// A null value leaves the output untouched: Field has already reported a missing field, and an
// absent optional one is no error.
void JsonFieldReader::ReadString(const char* name, const nlohmann::json* value, std::string& out) {
  if (value != nullptr && !value->is_string()) {
    Fail(name, "must be a string");
  } else if (value != nullptr) {
    out = value->get<std::string>();
  }
}

void JsonFieldReader::String(const char* name, std::string& out) {
  ReadString(name, Field(name, "a string"), out);
}

void JsonFieldReader::OptionalString(const char* name, std::string& out) {
  ReadString(name, Optional(name), out);
}

void JsonFieldReader::ReadBool(const char* name, const nlohmann::json* value, bool& out) {
  if (value != nullptr && !value->is_boolean()) {
    Fail(name, "must be true or false");
  } else if (value != nullptr) {
    out = value->get<bool>();
  }
}

void JsonFieldReader::Bool(const char* name, bool& out) {
  ReadBool(name, Field(name, "true or false"), out);
}

void JsonFieldReader::OptionalBool(const char* name, bool& out) {
  ReadBool(name, Optional(name), out);
}

void JsonFieldReader::RejectUnknownFields() {
  // After a failure some fields may simply not have been reached, so unread names prove nothing.
  if (!ok()) {
    return;
  }
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    if (!read_.contains(it.key())) {
      Fail(it.key(), unknownFieldProblem_);
      return;
    }
  }
}

}  // namespace engine
