#pragma once
// Reads a JSON-lines file back for assertions: one parsed object per line, nothing when the
// file does not exist. A line that is not JSON fails the calling test.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace testing_support {

inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
    lines.push_back(std::move(parsed));
  }
  return lines;
}

inline std::vector<std::string> EventNames(const std::filesystem::path& path) {
  std::vector<std::string> names;
  for (const nlohmann::json& line : ReadJsonLines(path)) {
    names.push_back(line.value("name", std::string("<no name>")));
  }
  return names;
}

}  // namespace testing_support
