/*
 * Keeps the bot's figures, turns them into JSON for the run report, and turns a finished report
 * into a few lines of text. SawPlayerLevel records the milestone times that ToJson writes under
 * string keys. Summary looks them up by the same keys, so a key renamed in one place must be
 * renamed in the other. Summary reads only the report it is given and fills absent values with
 * defaults, so it also works for a run without the bot.
 */
#include "app/autoplay/autoplay_figures.h"

#include <fmt/format.h>

namespace app::autoplay {
namespace {

constexpr int kMilestones[] = {5, 10, 20};

// Drops the fraction and leaves the hours unpadded: 3725.9 becomes 3725, which prints as 1:02:05.
std::string Clock(double seconds) {
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string When(const nlohmann::json& times, const std::string& key) {
  return times.contains(key) ? Clock(times[key].get<double>()) : "not reached";
}

}  // namespace

void AutoplayFigures::SawPlayerLevel(int level, double time) {
  playerLevel = level;
  for (int milestone : kMilestones) {
    // The level can jump between two looks, so every milestone passed is noted: a first reading of
    // 11 gives 5 and 10 the same time. A milestone already noted keeps its first time.
    if (level >= milestone && !levelReachedAt.contains(milestone)) {
      levelReachedAt[milestone] = time;
    }
  }
}

nlohmann::json AutoplayFigures::ToJson() const {
  // JSON keys are strings, so the numbers are converted. Starting from object() makes an empty map
  // come out as {} and not null.
  nlohmann::json levels = nlohmann::json::object();
  for (const auto& [level, time] : levelReachedAt) {
    levels[std::to_string(level)] = time;
  }
  nlohmann::json locations = nlohmann::json::object();
  for (const auto& [location, time] : locationReachedAt) {
    locations[std::to_string(location)] = time;
  }
  return {{"upgrades", upgrades},
          {"ornaments", ornaments},
          {"rewarded_ads", rewardedAds},
          {"interstitial_ads", interstitialAds},
          {"boosters", boosters},
          {"drone_taps", droneTaps},
          {"speed_up_taps", speedUpTaps},
          {"puzzle_levels", puzzleLevels},
          {"puzzle_words_tried", puzzleWordsTried},
          {"puzzle_hints", puzzleHints},
          {"player_level", playerLevel},
          {"level_reached_at", levels},
          {"locations_unlocked", locationsUnlocked},
          {"location_reached_at", locations}};
}

std::string Summary(const nlohmann::json& report) {
  const nlohmann::json empty = nlohmann::json::object();
  // The references below point into the report or at `empty`, which must outlive them. An absent
  // section then reads as an empty object, and its loop prints nothing.
  const nlohmann::json& bot = report.contains("autoplay") ? report["autoplay"] : empty;
  const nlohmann::json& levels = bot.contains("level_reached_at") ? bot["level_reached_at"] : empty;
  const nlohmann::json& locations =
      bot.contains("location_reached_at") ? bot["location_reached_at"] : empty;
  const nlohmann::json& upgrades = bot.contains("upgrades") ? bot["upgrades"] : empty;
  std::string text = fmt::format("Played {} of game time in {:.1f} s: player level {}.\n",
                                 Clock(report.value("game_seconds", 0.0)),
                                 report.value("real_seconds", 0.0), bot.value("player_level", 0));
  text += fmt::format("  level 5 at {}, level 10 at {}, level 20 at {}\n", When(levels, "5"),
                      When(levels, "10"), When(levels, "20"));
  text += fmt::format("  parks unlocked: {};", bot.value("locations_unlocked", 1));
  for (const auto& [location, time] : locations.items()) {
    text += fmt::format(" park {} from {}", location, Clock(time.get<double>()));
  }
  text += "\n  upgrades:";
  for (const auto& [track, count] : upgrades.items()) {
    text += fmt::format(" {} {}", track, count.get<int>());
  }
  text += fmt::format("; ornaments {}\n", bot.value("ornaments", 0));
  text += fmt::format(
      "  rewarded ads {}, interstitials {}, boosters {}, drone taps {}, puzzle levels {}\n",
      bot.value("rewarded_ads", 0), bot.value("interstitial_ads", 0), bot.value("boosters", 0),
      bot.value("drone_taps", 0), bot.value("puzzle_levels", 0));
  text += fmt::format("  rides {}, customers {}\n", report.value("rides", 0),
                      report.value("customers_spawned", 0));
  return text;
}

}  // namespace app::autoplay
