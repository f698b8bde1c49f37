#pragma once
// Figures that parts of the game publish for the program's end-of-run report
// (`--report`): a ride counter, the coins of each location and so on.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class RunReport {
 public:
  static void Set(const std::string& key, nlohmann::json value) {
    figures_[key] = std::move(value);
  }
  static void Add(const std::string& key, long long amount);
  static const std::map<std::string, nlohmann::json>& figures() { return figures_; }
  static void Clear() { figures_.clear(); }

 private:
  static inline std::map<std::string, nlohmann::json> figures_;
};

}  // namespace engine
