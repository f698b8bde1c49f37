#pragma once
// The puzzle's controller: the catalogue of packs, categories and levels, the level being
// played on the board and the letter wheel, the judging of every spelled word, hints sold for
// coins, level completion with its points and coins, the pacing of interstitials between
// level starts, and the puzzle's own coin balance (apart from the park's coins). Its record
// goes into the puzzle's save file under `saveFileName`:
//
//   {"version":2,"levels":[{"id":"p1c1l02","data":{...progress...}}],"coins":480,
//    "game_points":5,"num_levels_till_ad_shown":-1,"last_completed_level_number":1}
//
// An older record (any other version) keeps only progress that shows, and turns the levels
// it marks "completed" into the last completed level number. A legacy file named
// "<saveFileName>.json" in the data folder is read once, in place of the save manager's
// record, and deleted; `saveFileName` must therefore not be "save", the save manager's own
// file.
//
//   controller->StartLevel(1);                  // from the screens
//   // the wheel's OnWordSelected → OnWordSelected(word), judged and shown on the board
//   controller->ShowHint();                     // 10 coins, or the "not_enough_coins" popup
//
// Every reference may be absent (a board, the wheel, the popups, the ad manager); what
// needs it is then skipped. Failures are never thrown.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "puzzle/data/active_level.h"
#include "puzzle/data/load_extra_words_worker.h"
#include "puzzle/data/pack_info.h"
#include "puzzle/data/word_definitions.h"
#include "puzzle/framework/popup/popup.h"
#include "puzzle/framework/save/i_saveable.h"
#include "puzzle/game/daily_puzzle.h"
#include "puzzle/game/puzzle_save_record.h"
#include "puzzle/ui/extra_words.h"
#include "puzzle/ui/letter_wheel.h"
#include "puzzle/ui/selected_letters.h"
#include "puzzle/ui/word_board_grid.h"
#include "puzzle/ui/word_board_list.h"
#include "puzzle/utilities/singleton_component.h"

namespace Lexigrid {

class GameController : public SingletonComponent<GameController>, public quillon::ISaveable {
 public:
  static constexpr int SaveVersion = PuzzleSaveRecord::kVersion;
  static constexpr float kLevelCompletePopupDelay = 0.5f;
  // The level-complete popup's out value that asks for the next level.
  static constexpr const char* kPlayNextAction = "play_next";

  // --- Fields the scene sets ---
  engine::Ref<WordBoardGrid> wordBoardGrid;
  engine::Ref<WordBoardList> wordBoardList;
  engine::Ref<LetterWheel> letterWheel;
  engine::Ref<SelectedLetters> selectedLetters;
  engine::Ref<ExtraWords> extraWords;
  std::string saveFileName = "save";
  std::string wordFile;  // the extra-word list's text
  int coinsToStart = 500;
  int coinsMultiplier = 1;
  int coinCostPerHint = 10;
  int coinCostPerTargetHint = 25;
  int coinCostPerMultiHint = 50;
  int numToShowForMultiHint = 5;
  int numLevelsTillAd = 3;
  std::vector<PackInfo> packInfos;
  // Today's date for the daily puzzle; the local date unless a test sets another clock.
  std::function<CalendarDate()> today;
  // Shown in the "definition" popup when a found word's tile is tapped.
  WordDefinitions definitions;

  void Awake() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // --- Saving ---
  std::string SaveId() const override { return saveFileName; }
  quillon::JsonRecord Save() override;
  void ParseSaveData(const quillon::JsonRecord& json);
  // The legacy file, else the save manager's record; false when neither is there.
  bool LoadSave();
  std::filesystem::path LegacySaveFilePath() const;

  // --- Levels ---
  void StartLevel(int gameLevelNumber);
  void StartLevel(const PackInfo& packInfo, const CategoryInfo& categoryInfo, int levelIndex);
  void StartLevel(const PackInfo& packInfo, const CategoryInfo& categoryInfo,
                  const std::shared_ptr<LevelData>& levelData);
  void OnWordSelected(const std::string& word);
  void OnSelectedLettersUpdated(const std::string& letters);
  void OnLevelCompletePopupClosed(bool cancelled, const quillon::Popup::PopupData& outData);
  void PlayNextLevel(const ActiveLevel& level);
  // The level after `level` in catalogue order, or none after the last.
  std::optional<ActiveLevel> GetNextLevel(const ActiveLevel& level) const;

  // --- The daily puzzle ---
  // Starts today's level (made on first use each date); false when none could be made.
  bool StartDailyLevel();
  bool IsDailyCompleted() const;
  CalendarDate Today() const;

  // --- Hints ---
  void ShowHint();
  void ShowMultiHint();
  void TogglePlayerSelectingHint();
  void EndPlayerSelectingHint();
  // A target hint's tile while one is being chosen; otherwise a found word's tile opens the
  // "definition" popup with [word, definition] when the word has one.
  void OnWordGridCellClicked(int row, int col);
  int GetHintIndex(const ActiveLevel& level, const WordData& wordData) const;
  void ShowHint(ActiveLevel& level);
  void ShowMultiHint(ActiveLevel& level, int count);
  void ShowLetterForHint(ActiveLevel& level, const WordData& wordData, int letterIndex);

  // --- Grid bookkeeping ---
  bool CheckIsFoundWord(ActiveLevel& level, const WordData& wordData) const;
  std::vector<const WordData*> CheckForFoundWords(ActiveLevel& level,
                                                  const WordData& wordData) const;
  bool IsBoardComplete(const ActiveLevel& level) const;

  // --- Coins ---
  void OnUpdateCoins(int coin);
  void GiveCoins(int coins, bool applyMultiplier);
  void OnRefreshMoneyCoin();

  // --- Locking and completion ---
  bool IsLevelLocked(const LevelData& levelData) const;
  bool IsLevelCompleted(const LevelData& levelData) const;
  bool IsCategoryLocked(const CategoryInfo& categoryInfo) const;
  bool IsCategoryCompleted(const CategoryInfo& categoryInfo) const;
  bool IsPackLocked(const PackInfo& packInfo) const;
  bool IsPackCompleted(const PackInfo& packInfo) const;
  bool IsLastLevelInGameCompleted() const;
  bool IsLastLevel(const LevelData& levelData) const;
  std::shared_ptr<LevelData> GetLevelData(int packIndex, int categoryIndex, int levelIndex) const;
  // The record of a started, uncompleted level, or null.
  std::shared_ptr<LevelSaveData> GetLevelSaveData(const std::string& levelId) const;
  bool FindInfos(const std::string& levelId, const PackInfo*& packInfo,
                 const CategoryInfo*& categoryInfo, std::shared_ptr<LevelData>& levelData) const;

  // --- Read-only state ---
  const std::vector<PackInfo>& PackInfos() const { return packInfos; }
  int CoinCostPerHint() const { return coinCostPerHint; }
  int CoinCostPerTargetHint() const { return coinCostPerTargetHint; }
  int CoinCostPerMultiHint() const { return coinCostPerMultiHint; }
  const std::optional<ActiveLevel>& CurrentActiveLevel() const { return currentActiveLevel; }
  int GamePoints() const { return gamePoints; }
  int Coins() const { return _coinsToStart; }
  int LastCompletedLevelNumber() const { return lastCompletedLevelNumber; }
  bool PlayerSelectingHint() const { return playerSelectingHint; }
  int NumLevelsTillAdShows() const { return numLevelsTillAdShows; }
  const ExtraWordSet* AllWords() const { return allWords ? &*allWords : nullptr; }

  // Points for completing a level of `letterCount` letters numbered `gameLevelNumber`: the
  // letters times the square root of the number, rounded half to even.
  static int LevelPoints(int letterCount, int gameLevelNumber);

  // Draws for the multi-letter hint; seeded from the engine's random source at wake-up.
  std::mt19937 random;

 private:
  void StartLevel(ActiveLevel& level);
  void FoundWord(ActiveLevel& level, const WordData& wordData);
  void FoundExtraWord(ActiveLevel& level, const std::string& word);
  void CompleteLevel(ActiveLevel& level);
  void CompleteDailyLevel(ActiveLevel& level);
  engine::Routine ShowLevelCompletePopup(quillon::Popup::PopupData data);
  void ShowDefinition(const ActiveLevel& level, int row, int col);
  void ShowLetterForTargetHint(ActiveLevel& level, const WordData& wordData, int letterIndex);
  void PlaceLetter(ActiveLevel& level, const WordData& wordData, int letterIndex) const;
  void ShowWordOnBoard(const ActiveLevel& level, const WordData& wordData);
  void RevealCrossingWords(ActiveLevel& level, const WordData& wordData);
  bool IsFound(const ActiveLevel& level, const std::string& word) const;
  WordBoard* BoardFor(const ActiveLevel& level) const;
  bool PayForHint(int price);
  void PaceInterstitial(const LevelData& levelData);
  void LoadWordFile();
  void ConnectBoardsAndWheel();
  static void PlaySound(const std::string& id);
  void ShowCoins() const;
  void ImportCompletedLevels(const std::set<std::string>& completedIds);
  const LevelData* LastLevelOf(const CategoryInfo& categoryInfo) const;

  // --- Runtime state ---
  int _coinsToStart = 0;
  int gamePoints = 0;
  int numLevelsTillAdShows = 0;
  int lastCompletedLevelNumber = 0;
  std::string dailyCompletedDate;
  // The daily level's own pack and category, outside the catalogue's numbering.
  PackInfo dailyPack;
  bool playerSelectingHint = false;
  std::optional<ActiveLevel> currentActiveLevel;
  // Keyed by level id, in the order the levels were first started.
  std::vector<std::pair<std::string, std::shared_ptr<LevelSaveData>>> levelSaveDatas;
  std::shared_ptr<LoadExtraWordsWorker> loadExtraWordsWorker;
  std::optional<ExtraWordSet> allWords;
};

}  // namespace Lexigrid
