/*
 * Adds to a running figure; a missing or non-numeric one counts as zero.
 */
#include "engine/core/run_report.h"

namespace engine {

void RunReport::Add(const std::string& key, long long amount) {
  nlohmann::json& figure = figures_[key];
  figure = (figure.is_number() ? figure.get<long long>() : 0) + amount;
}

}  // namespace engine
