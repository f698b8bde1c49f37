#pragma once
// The park settings' reader: the engine's field reader plus the shapes only the settings
// files use, such as fixed triples and tables of rows read straight into records.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json_field_reader.h"

class JsonFieldReader : public engine::JsonFieldReader {
 public:
  // `path` locates the object inside the file, e.g. "ornaments[2].levels[4]"; empty for the
  // top-level object. `error` collects the first problem and may be shared by nested readers.
  JsonFieldReader(const nlohmann::json& object, std::string file, std::string path,
                  std::string& error);

  void Int32Triple(const char* name, std::array<int32_t, 3>& out);

  // Reads an array of objects, one record per element, with `read(reader, row)`.
  template <class Row, class ReadRow>
  void Rows(const char* name, std::vector<Row>& out, ReadRow read) {
    Objects<JsonFieldReader>(
        name, [&](JsonFieldReader& reader, size_t) { read(reader, out.emplace_back()); });
  }
};
