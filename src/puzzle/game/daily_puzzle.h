#pragma once
// The daily puzzle: one level a calendar date, the same on every machine. The date alone
// seeds the choice of a base word among the catalogue's level words and the crossword the
// level maker lays out from the words it spells; a level is kept only when the validator
// passes it, so the day's level always plays.
//
//   CalendarDate today = CalendarDate::Local(std::chrono::system_clock::now());
//   std::shared_ptr<LevelData> level = DailyPuzzle::Make(controller.packInfos, today);
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/data/level_data.h"
#include "puzzle/data/pack_info.h"

namespace Lexigrid {

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;

  // The player's local date at `time`.
  static CalendarDate Local(std::chrono::system_clock::time_point time);
  // "2026-12-24"
  std::string Key() const;
  bool operator==(const CalendarDate&) const = default;
};

class DailyPuzzle {
 public:
  // Paid once a date, when its level is first completed.
  static constexpr int kCoinReward = 25;
  static constexpr int kWords = 4;
  static constexpr int kCoinLetters = 2;
  // Bases tried before giving up (each try is cheap; the first nearly always passes).
  static constexpr int kBaseTries = 40;

  static constexpr const char* kIdPrefix = "daily-";

  static uint64_t Seed(const CalendarDate& date);
  static bool IsDaily(const LevelData& level);
  // The date a daily level belongs to ("2026-12-24"), from its id.
  static std::string DateKeyOf(const LevelData& level);
  // The date's level ("daily-2026-12-24"), or null when the catalogue's words make none.
  static std::shared_ptr<LevelData> Make(const std::vector<PackInfo>& packInfos,
                                         const CalendarDate& date);
};

}  // namespace Lexigrid
