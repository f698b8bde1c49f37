#pragma once
// What a player knows of the park's price list: for each location, what a level of ride
// speed, ticket price and slides is worth. Read from the tuning files in content/park, the
// same tables the game is tuned with; the bot only reads them, it never asks the game.
// A park's income per second ≈ ticket income × customers per wave ÷ seconds per ride.
#include <filesystem>
#include <optional>
#include <vector>

namespace app::autoplay {

enum class Track { Speed, Ticket, Slides };

struct TrackLevels {
  int speed = 1;
  int ticket = 1;
  int slides = 1;
};

class IncomeTable {
 public:
  // The tables of content/park/location_<n>.json; nothing when the file is missing or bad.
  static std::optional<IncomeTable> Load(const std::filesystem::path& contentFolder, int location);

  // Income per second at these levels (0 past the ends of the tables).
  double Income(const TrackLevels& levels) const;
  // What one more level of `track` adds to the income; a level that adds nothing by itself
  // gets its share of the first gain within three levels.
  double Gain(const TrackLevels& levels, Track track) const;

  std::vector<double> speedFactor;       // by level − 1: seconds per ride
  std::vector<double> ticketIncome;      // by level − 1
  std::vector<double> customersPerWave;  // by level − 1
  double multiplier = 1.0;
};

}  // namespace app::autoplay
