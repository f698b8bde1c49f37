#pragma once
// Reads the fields of one JSON object into plain values, remembering the first problem as
// "<file>: <path>: <problem>". After a problem every further read does nothing, so a parser
// reads everything and checks once at the end. A field the reader was never asked for is an
// error too, since it is nearly always a misspelt name that would silently read as a default.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

class JsonFieldReader {
 public:
  // `path` locates the object inside the file, e.g. "ornaments[2].levels[4]"; empty for the
  // top-level object. `error` collects the first problem and is shared with nested readers.
  // `unknownFieldProblem` is how RejectUnknownFields words a field nobody asked for.
  JsonFieldReader(const nlohmann::json& object, std::string file, std::string path,
                  std::string& error, const char* unknownFieldProblem = "is not a known field");

  bool ok() const { return error_.empty(); }
  bool Has(const char* name) const;

  void Int(const char* name, int& out);
  void Int32(const char* name, int32_t& out);
  void UInt64(const char* name, uint64_t& out);
  void Float(const char* name, float& out);
  void String(const char* name, std::string& out);
  void Bool(const char* name, bool& out);
  // Optional fields keep `out` when absent.
  void OptionalString(const char* name, std::string& out);
  void OptionalBool(const char* name, bool& out);

  // Reads the object `name` with a nested `Reader`: `read(reader)`.
  template <class Reader = JsonFieldReader, class Read>
  void Object(const char* name, Read&& read) {
    if (const nlohmann::json* value = Field(name, "an object")) {
      Nested<Reader>(*value, MemberPath(name), read);
    }
  }

  // Reads an array of objects: `read(reader, index)` once per element.
  template <class Reader = JsonFieldReader, class Read>
  void Objects(const char* name, Read&& read) {
    const nlohmann::json* array = Container(name, "an array of objects", false);
    for (size_t i = 0; array != nullptr && i < array->size() && ok(); ++i) {
      Nested<Reader>((*array)[i], RowPath(name, i), [&](Reader& element) { read(element, i); });
    }
  }

  // Reads an object whose members are named objects: `read(reader, memberName)` for each.
  template <class Reader = JsonFieldReader, class Read>
  void Members(const char* name, Read&& read) {
    const nlohmann::json* object = Container(name, "an object", true);
    if (object == nullptr) {
      return;
    }
    for (auto it = object->begin(); it != object->end() && ok(); ++it) {
      const std::string member = it.key();
      Nested<Reader>(it.value(), MemberPath(name) + "." + member,
                     [&](Reader& element) { read(element, member); });
    }
  }

  void RejectUnknownFields();
  // Records a problem about field `name`, unless an earlier one is already recorded.
  void Fail(const std::string& name, const std::string& problem);

  // Whether `value` is a whole number that fits in 32 bits.
  static bool IsInt32(const nlohmann::json& value);

 protected:
  // The field `name`, marked as read; a missing one fails with "is missing (expected ...)".
  const nlohmann::json* Field(const char* name, const char* expected);
  // The field `name`, marked as read, or null when absent.
  const nlohmann::json* Optional(const char* name);

 private:
  // The field `name` if it is an array (or, with `object`, an object); fails otherwise.
  const nlohmann::json* Container(const char* name, const char* expected, bool object);
  std::string MemberPath(const char* name) const;
  std::string RowPath(const char* name, size_t index) const;
  bool ReadInt32(const char* name, const nlohmann::json* value, const char* problem, int32_t& out);
  void ReadString(const char* name, const nlohmann::json* value, std::string& out);
  void ReadBool(const char* name, const nlohmann::json* value, bool& out);

  template <class Reader, class Read>
  void Nested(const nlohmann::json& value, std::string path, Read&& read) {
    Reader nested(value, file_, std::move(path), error_);
    if (nested.ok()) {
      read(nested);
      nested.RejectUnknownFields();
    }
  }

  const nlohmann::json& object_;
  // Owned: callers often pass a temporary, and nested readers outlive the call that made it.
  std::string file_;
  std::string path_;
  std::string& error_;
  const char* unknownFieldProblem_;
  std::set<std::string> read_;
};

}  // namespace engine
