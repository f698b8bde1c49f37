// The daily puzzle's part of the controller: today's level, its completion and its record.
#include "engine/core/log.h"
#include "puzzle/game/game_controller.h"

namespace Lexigrid {

namespace {

constexpr const char* kTag = "GameController";

}  // namespace

CalendarDate GameController::Today() const {
  return today ? today() : CalendarDate::Local(std::chrono::system_clock::now());
}

bool GameController::IsDailyCompleted() const {
  return dailyCompletedDate == Today().Key();
}

bool GameController::StartDailyLevel() {
  const CalendarDate date = Today();
  const std::string id = DailyPuzzle::kIdPrefix + date.Key();
  if (dailyPack.categoryInfos.empty() || dailyPack.categoryInfos.front().LevelDatas.empty() ||
      dailyPack.categoryInfos.front().LevelDatas.front()->Id() != id) {
    std::shared_ptr<LevelData> level = DailyPuzzle::Make(packInfos, date);
    if (!level) {
      engine::Log::Error(kTag, "No daily puzzle could be made for {}", date.Key());
      return false;
    }
    dailyPack = packInfos.empty() ? PackInfo{} : packInfos.front();
    dailyPack.packName = "Daily puzzle";
    dailyPack.categoryInfos = {CategoryInfo{date.Key(), DailyPuzzle::kCoinReward, {}, {level}}};
  }
  // Progress on an earlier date's level can never be finished: it is dropped.
  std::erase_if(levelSaveDatas, [&](const auto& entry) {
    return entry.first.starts_with(DailyPuzzle::kIdPrefix) && entry.first != id;
  });
  const CategoryInfo& category = dailyPack.categoryInfos.front();
  StartLevel(dailyPack, category, category.LevelDatas.front());
  return true;
}

void GameController::CompleteDailyLevel(ActiveLevel& level) {
  const LevelData& data = *level.levelData;
  engine::Log::Info(kTag, "Daily puzzle {} complete", data.Id());
  PlaySound("completed");
  std::erase_if(levelSaveDatas, [&](const auto& entry) { return entry.first == data.Id(); });
  // The level's own date counts, so one started before midnight still pays for its day.
  const std::string date = DailyPuzzle::DateKeyOf(data);
  const bool firstTime = dailyCompletedDate != date;
  dailyCompletedDate = date;
  int reward = 0, before = Coins(), after = Coins();
  if (firstTime) {
    reward = DailyPuzzle::kCoinReward;
    GiveCoins(reward, false);
    after = Coins();
  }
  StartRoutine(ShowLevelCompletePopup(
      {level, !firstTime, gamePoints, 0, reward, before, after, 0, 0, 0, true}));
}

}  // namespace Lexigrid
