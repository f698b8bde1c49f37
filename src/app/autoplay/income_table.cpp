/*
 * Loads one park's tuning file into columns by level and estimates what an upgrade is worth. Load
 * gives a complete table or nothing. Income combines the three columns into a rate, and Gain
 * compares that rate before and after raising one track. Levels count from 1 and the vectors from
 * 0, which At reconciles.
 */
#include "app/autoplay/income_table.h"

#include <nlohmann/json.hpp>

#include "engine/core/atomic_file.h"

namespace app::autoplay {
namespace {

// The rows' `field` in level order; rows are numbered from 1 in the files.
std::vector<double> Column(const nlohmann::json& rows, const char* field) {
  std::vector<double> values;
  for (const nlohmann::json& row : rows) {
    const nlohmann::json& value = row.at(field);
    // An array counts as the sum of its parts: [2, 3] gives 5.
    if (value.is_array()) {
      double sum = 0.0;
      for (const nlohmann::json& part : value) {
        sum += part.get<double>();
      }
      values.push_back(sum);
    } else {
      values.push_back(value.get<double>());
    }
  }
  return values;
}

constexpr int kLookAhead = 3;

// A level past the table reads as 0, which makes Income 0, so Gain finds nothing to win on a track
// at its top.
double At(const std::vector<double>& values, int level) {
  return level >= 1 && level <= static_cast<int>(values.size()) ? values[level - 1] : 0.0;
}

}  // namespace

std::optional<IncomeTable> IncomeTable::Load(const std::filesystem::path& contentFolder,
                                             int location) {
  const std::optional<std::string> text = engine::ReadTextFile(
      contentFolder / "park" / ("location_" + std::to_string(location) + ".json"));
  if (!text) {
    return std::nullopt;
  }
  // With exceptions off, malformed text gives a discarded value. at() then throws on it inside the
  // try, so bad syntax and missing fields both end in nullopt.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  try {
    IncomeTable table;
    table.speedFactor = Column(json.at("speedLevels"), "speedFactor");
    table.ticketIncome = Column(json.at("ticketLevels"), "ticketIncome");
    table.customersPerWave = Column(json.at("slidesLevels"), "customersPerSlide");
    table.multiplier = json.at("multiplier").get<double>();
    return table;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

double IncomeTable::Income(const TrackLevels& levels) const {
  const double seconds = At(speedFactor, levels.speed);
  if (seconds <= 0.0) {
    return 0.0;
  }
  return At(ticketIncome, levels.ticket) * At(customersPerWave, levels.slides) * multiplier /
         seconds;
}

double IncomeTable::Gain(const TrackLevels& levels, Track track) const {
  // Rounded tables leave some single levels worth nothing on their own: such a level is
  // worth its share of the first gain a few levels on.
  TrackLevels next = levels;
  for (int steps = 1; steps <= kLookAhead; ++steps) {
    switch (track) {
      case Track::Speed:
        ++next.speed;
        break;
      case Track::Ticket:
        ++next.ticket;
        break;
      case Track::Slides:
        ++next.slides;
        break;
    }
    // If the first step adds 0 and the second brings the total to 6, the level is worth 6 / 2 = 3.
    const double gain = Income(next) - Income(levels);
    if (gain > 0.0) {
      return gain / steps;
    }
  }
  return 0.0;
}

}  // namespace app::autoplay
