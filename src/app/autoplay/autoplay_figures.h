#pragma once
// What the bot did and saw in a run, for `--report` (under "autoplay") and its summary.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app::autoplay {

struct AutoplayFigures {
  std::map<std::string, int> upgrades;  // by track: speed, ticket, slides, lobby, queue, frequency
  int ornaments = 0;
  int rewardedAds = 0;
  int interstitialAds = 0;
  int boosters = 0;  // round boosters and ten-minute doublings taken
  int droneTaps = 0;
  int speedUpTaps = 0;
  int puzzleLevels = 0;
  int puzzleWordsTried = 0;
  int puzzleHints = 0;
  int playerLevel = 0;
  std::map<int, double> levelReachedAt;     // 5, 10, 20: game seconds
  std::map<int, double> locationReachedAt;  // location number: game seconds, 0 for the first
  int locationsUnlocked = 1;

  // Notes the player level read off the top bar at `time`.
  void SawPlayerLevel(int level, double time);

  nlohmann::json ToJson() const;
};

// A few lines a person reads: levels and when, locations, what was bought and watched.
std::string Summary(const nlohmann::json& report);

}  // namespace app::autoplay
