#pragma once
// Reading back what a game run wrote: a JSON file of its data folder, and the report it
// prints last (`--report`). Both read as null JSON when there is nothing well formed.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"

namespace testing_support {

inline nlohmann::json ReadJsonFile(const std::filesystem::path& file) {
  std::optional<std::string> text = engine::ReadTextFile(file);
  return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// The run report is printed last, over several lines: from the last line that is "{" alone.
inline nlohmann::json RunReport(const std::string& output) {
  const size_t begin = output.rfind("\n{\n");
  const size_t end = output.find("\n}", begin == std::string::npos ? 0 : begin);
  if (begin == std::string::npos || end == std::string::npos) {
    return {};
  }
  return nlohmann::json::parse(output.substr(begin + 1, end + 1 - begin), nullptr, false);
}

}  // namespace testing_support
