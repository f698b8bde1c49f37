#pragma once
// One template file as JSON, before nested templates are expanded or anything is checked:
// the file's root object is the template's root node. Parsing is a pure function from
// bytes to a result, bounded in size.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::ui {

struct TemplateSource {
  static constexpr size_t kMaxBytes = 1024 * 1024;

  std::string file;  // named in every message about the template
  nlohmann::json root;

  struct Result;
  static Result Parse(std::string_view bytes, std::string file);
};

struct TemplateSource::Result {
  TemplateSource source;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Every template known, by name (a file's name without ".json").
using TemplateSources = std::map<std::string, TemplateSource>;

}  // namespace engine::ui
