#pragma once
// Reading a `--dump-ui` file in program tests: nodes by the end of their path.
#include <string>

#include <nlohmann/json.hpp>

namespace testing_support {

// The first node whose path ends in `suffix`, or null.
inline const nlohmann::json* DumpNode(const nlohmann::json& dump, const std::string& suffix) {
  if (!dump.contains("nodes")) {
    return nullptr;
  }
  for (const nlohmann::json& node : dump["nodes"]) {
    const std::string path = node["path"];
    if (path.size() >= suffix.size() && path.ends_with(suffix)) {
      return &node;
    }
  }
  return nullptr;
}

// The text of that node, or a note saying there is no such node.
inline std::string DumpText(const nlohmann::json& dump, const std::string& suffix) {
  const nlohmann::json* node = DumpNode(dump, suffix);
  return node ? node->value("text", std::string()) : std::string("<no node " + suffix + ">");
}

}  // namespace testing_support
