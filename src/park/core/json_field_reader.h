#pragma once
// Reads the fields of one JSON object into a record, remembering the first problem as a
// message "<file>: <path>: <problem>". After a problem every further read does nothing, so a
// parser can read all fields and check once at the end.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class JsonFieldReader {
 public:
  // `path` locates the object inside the file, e.g. "ornaments[2].levels[4]"; empty for the
  // top-level object. `error` collects the first problem and may be shared by nested readers.
  JsonFieldReader(const nlohmann::json& object, const std::string& file, std::string path,
                  std::string& error);

  bool ok() const { return error_.empty(); }

  void Int32(const char* name, int32_t& out);
  void UInt64(const char* name, uint64_t& out);
  void Float(const char* name, float& out);
  void String(const char* name, std::string& out);
  void Int32Triple(const char* name, std::array<int32_t, 3>& out);

  // Reads an array of objects, one record per element, with `read(reader, row)`.
  template <class Row, class ReadRow>
  void Rows(const char* name, std::vector<Row>& out, ReadRow read) {
    const nlohmann::json* array = Field(name, "an array of objects");
    if (array == nullptr) {
      return;
    }
    if (!array->is_array()) {
      Fail(name, "must be an array of objects");
      return;
    }
    for (size_t i = 0; i < array->size() && ok(); ++i) {
      JsonFieldReader rowReader((*array)[i], file_, RowPath(name, i), error_);
      Row row;
      read(rowReader, row);
      rowReader.RejectUnknownFields();
      out.push_back(std::move(row));
    }
  }

  // A field nobody asked for is almost always a misspelt name that would silently read as a
  // default, so it is an error too.
  void RejectUnknownFields();

 private:
  const nlohmann::json* Field(const char* name, const char* expected);
  void Fail(const std::string& name, const std::string& problem);
  std::string RowPath(const char* name, size_t index) const;

  const nlohmann::json& object_;
  const std::string& file_;
  std::string path_;
  std::string& error_;
  std::set<std::string> read_;
};
