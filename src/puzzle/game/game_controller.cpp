/*
 * Runs play from choosing a level to paying for it. Awake claims the singleton, wires the boards
 * and the wheel to this object, restores the save and starts loading the extra words. The
 * StartLevel overloads narrow a request down to one ActiveLevel, which the last of them stores and
 * hands to the views. The wheel then reports words to OnWordSelected, which records finds in the
 * level's save data; a finished board leads to CompleteLevel, whose popup leads on to the next
 * level or back.
 */
#include "puzzle/game/game_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/reference_visitor.h"
#include "park/ads/advertisement_manager.h"
#include "puzzle/data/category_level_datas.h"
#include "puzzle/framework/popup/popup_manager.h"
#include "puzzle/framework/save/save_manager.h"
#include "puzzle/framework/screen/screen_manager.h"
#include "puzzle/framework/sound/sound_manager.h"
#include "puzzle/game/coin_controller.h"
#include "puzzle/ui/ui_controller.h"

namespace Lexigrid {
namespace {
constexpr const char* kTag = "[GameController]";
}  // namespace

void GameController::Awake() {
  // A second instance stops here, before it could register with the save manager or load anything.
  if (!SetInstance()) {
    return;
  }
  random.seed(static_cast<uint32_t>(engine::Random::Range(0, INT32_MAX)));
  if (quillon::SaveManager::Exists()) {
    quillon::SaveManager::Instance()->Register(this);
  }
  ConnectBoardsAndWheel();
  CreateCategoryLevelDatas(packInfos);
  // Without a loaded save the balance begins at coinsToStart. From then on _coinsToStart, despite
  // its name, is the running balance that GiveCoins and OnUpdateCoins change.
  if (!LoadSave()) {
    lastCompletedLevelNumber = 0;
    _coinsToStart = coinsToStart;
  }
  // The Ref is passed as a parameter, not captured: parameters are copied into the coroutine's
  // frame, while captures would die with this temporary lambda at the first wait. It is tested
  // after the wait because the controller may have gone in those five seconds.
  StartRoutine([](engine::Ref<GameController> self) -> engine::Routine {
    co_await engine::Wait(5.0f);
    if (self) {
      self->OnRefreshMoneyCoin();
    }
  }(engine::Ref<GameController>(this)));
  LoadWordFile();
}

void GameController::ConnectBoardsAndWheel() {
  // The callbacks below are stored in other objects, which may outlive this one, so they hold a
  // Ref and test it on each call.
  engine::Ref<GameController> self(this);
  // The casts give both entries one type, as the braced list needs. A board that the scene leaves
  // unset is skipped.
  for (WordBoard* board : {static_cast<WordBoard*>(wordBoardGrid.get()),
                           static_cast<WordBoard*>(wordBoardList.get())}) {
    if (board == nullptr) {
      continue;
    }
    board->coins.Coins = [self] { return self ? self->Coins() : 0; };
    board->coins.GiveCoins = [self](int amount, bool applyMultiplier) {
      if (self) {
        self->GiveCoins(amount, applyMultiplier);
      }
    };
    board->coins.IsLevelCompleted = [self](const LevelData& level) {
      return self && self->IsLevelCompleted(level);
    };
    board->coins.CoinCounterExists = [] { return CoinController::Exists(); };
    board->coins.AnimateCoins = [](int from, int to, const auto& rects) {
      if (CoinController::Exists()) {
        CoinController::Instance()->AnimateCoins(from, to, rects);
      }
    };
    board->Initialize();
    board->OnWordBoardCellClicked = [self](int row, int col) {
      if (self) {
        self->OnWordGridCellClicked(row, col);
      }
    };
  }
  if (letterWheel) {
    letterWheel->Initialize();
    letterWheel->OnWordSelected = [self](const std::string& word) {
      if (self) {
        self->OnWordSelected(word);
      }
    };
    letterWheel->OnSelectedLettersUpdated = [self](const std::string& letters) {
      if (self) {
        self->OnSelectedLettersUpdated(letters);
      }
    };
  }
}

void GameController::LoadWordFile() {
  // The file is read on the worker's thread. Until Update has taken the result, allWords is empty
  // and OnWordSelected judges extra words as wrong.
  loadExtraWordsWorker = std::make_shared<LoadExtraWordsWorker>(wordFile);
  loadExtraWordsWorker->StartWorker();
}

void GameController::Update() {
  // Stopped turns true only after the last DoWork, so the words are taken when the thread has
  // finished with them. Dropping the worker makes this happen once.
  if (loadExtraWordsWorker && loadExtraWordsWorker->Stopped()) {
    allWords = loadExtraWordsWorker->TakeAllWords();
    loadExtraWordsWorker.reset();
  }
}

void GameController::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(wordBoardGrid, wordBoardList, letterWheel, selectedLetters, extraWords);
}

// --- Starting levels ---

void GameController::StartLevel(int gameLevelNumber) {
  for (const PackInfo& pack : packInfos) {
    for (const CategoryInfo& category : pack.categoryInfos) {
      if (category.LevelDatas.empty()) {
        continue;
      }
      const int first = category.LevelDatas.front()->GameLevelNumber;
      // The first category whose last number reaches the wanted one is chosen, which relies on
      // numbers that rise without gaps. If a category holds 11 to 20, level 13 becomes index 2. A
      // number below the first gives a negative index, which the next overload ignores; one beyond
      // the last category starts nothing.
      if (category.LevelDatas.back()->GameLevelNumber >= gameLevelNumber) {
        StartLevel(pack, category, gameLevelNumber - first);
        return;
      }
    }
  }
}

void GameController::StartLevel(const PackInfo& packInfo, const CategoryInfo& categoryInfo,
                                int levelIndex) {
  if (levelIndex >= 0 && levelIndex < static_cast<int>(categoryInfo.LevelDatas.size())) {
    StartLevel(packInfo, categoryInfo, categoryInfo.LevelDatas[levelIndex]);
  }
}

void GameController::StartLevel(const PackInfo& packInfo, const CategoryInfo& categoryInfo,
                                const std::shared_ptr<LevelData>& levelData) {
  if (!levelData || !levelData->IsAvailable()) {
    return;  // an unreadable level keeps its number but cannot be played (logged when read)
  }
  // Holds plain pointers to the pack and category, so packInfos must not be rebuilt or resized
  // while a level is active.
  ActiveLevel level{&packInfo, &categoryInfo, levelData, GetLevelSaveData(levelData->Id())};
  if (level.levelSaveData && !level.levelSaveData->FitsLevel(*levelData)) {
    // A record from another version of the level would index past its words and cells.
    engine::Log::Warning(kTag, "Progress of level {} no longer fits it and starts afresh",
                         levelData->Id());
    // The misfitting record has to leave the list before a new one is added under the same id
    // below.
    std::erase_if(levelSaveDatas,
                  [&](const auto& entry) { return entry.first == levelData->Id(); });
    level.levelSaveData.reset();
  }
  if (!level.levelSaveData) {
    level.levelSaveData = std::make_shared<LevelSaveData>(*levelData);
    // List and active level share one record, so words found during play are in the data to be
    // saved without copying back.
    levelSaveDatas.emplace_back(levelData->Id(), level.levelSaveData);
  }
  PaceInterstitial(*levelData);
  StartLevel(level);
}

void GameController::PaceInterstitial(const LevelData& levelData) {
  AdvertisementManager* ads = AdvertisementManager::Instance;
  // The counter falls by one at each start, replays included. With numLevelsTillAd at 3, a shown
  // ad leaves it at 2, the next two starts bring it to 0, and the third may show again. If none is
  // available it isn't reset, so the following start tries again. Levels below 4 count down but
  // show nothing.
  if (numLevelsTillAdShows <= 0 && levelData.GameLevelNumber >= 4 && ads != nullptr) {
    if (ads->IsInterstitialAvailable()) {
      ads->ShowHighInterstitialAd();
      numLevelsTillAdShows = numLevelsTillAd;
    } else {
      ads->ShowInterstitialAds();
    }
  }
  numLevelsTillAdShows -= 1;
}

void GameController::StartLevel(ActiveLevel& level) {
  currentActiveLevel = level;
  const bool isList = level.levelData->LevelType() == LevelData::Type::List;
  WordBoard* used = BoardFor(level);
  WordBoard* other = isList ? static_cast<WordBoard*>(wordBoardGrid.get())
                            : static_cast<WordBoard*>(wordBoardList.get());
  if (other != nullptr) {
    // A level uses one board only; the other is emptied so that nothing of an earlier level stays
    // on it.
    other->Clear();
  }
  if (used != nullptr) {
    used->Setup(level);
  }
  if (extraWords) {
    extraWords->SetNumExtraWordsFound(level.levelSaveData->extraWords);
  }
  if (letterWheel) {
    letterWheel->Setup(level);
  }
  if (UIController::Exists()) {
    UIController::Instance()->OnNewLevelStarted();
  }
}

WordBoard* GameController::BoardFor(const ActiveLevel& level) const {
  // Null when the scene has no board of that type, so callers test the result.
  return level.levelData->LevelType() == LevelData::Type::List
             ? static_cast<WordBoard*>(wordBoardList.get())
             : static_cast<WordBoard*>(wordBoardGrid.get());
}

// --- Judging ---

void GameController::OnSelectedLettersUpdated(const std::string& letters) {
  if (selectedLetters && currentActiveLevel) {
    selectedLetters->SetSelectedLetters(letters, currentActiveLevel->packInfo->color);
  }
}

bool GameController::IsFound(const ActiveLevel& level, const std::string& word) const {
  const std::vector<std::string>& found = level.levelSaveData->foundWords;
  // Level words and extra words share this list, and the comparison is exact, letter case
  // included.
  return std::find(found.begin(), found.end(), word) != found.end();
}

void GameController::OnWordSelected(const std::string& word) {
  if (!currentActiveLevel) {
    return;
  }
  ActiveLevel& level = *currentActiveLevel;
  const WordData* wordData = level.levelData->GetLevelWordData(word);
  std::string lower = word;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Tested first, so a repeated word is neither recorded nor counted twice. The lower-case copy
  // serves only the lookup in allWords; the other lookups use the word as the wheel gave it.
  if (IsFound(level, word)) {
    if (selectedLetters) {
      selectedLetters->SetAlreadyFound();
    }
    if (wordData != nullptr && BoardFor(level) != nullptr) {
      BoardFor(level)->ShakeWord(*wordData);
    } else if (wordData == nullptr && extraWords) {
      extraWords->Shake();
    }
    PlaySound("word-already-found");
  } else if (wordData != nullptr) {
    FoundWord(level, *wordData);
    if (selectedLetters) {
      selectedLetters->SetCorrect();
    }
    // The list may still be loading, hence the null test before the lookup.
    PlaySound("word-correct");
  } else if (allWords && allWords->count(lower) > 0) {
    FoundExtraWord(level, word);
    if (selectedLetters) {
      selectedLetters->SetExtraWord(extraWords ? extraWords->RectT() : nullptr);
    }
    PlaySound("word-extra");
  } else {
    if (selectedLetters) {
      selectedLetters->SetWrong();
    }
    PlaySound("word-invalid");
  }
}

void GameController::FoundWord(ActiveLevel& level, const WordData& wordData) {
  // Recorded before the letters are placed and the crossings checked, so both steps see this word
  // as found.
  level.levelSaveData->foundWords.push_back(wordData.Word);
  if (level.levelData->LevelType() == LevelData::Type::Grid) {
    // On a grid, placing these letters can fill in words that cross this one; CheckForFoundWords
    // returns those, and they are shown as well. List levels skip this step.
    for (int i = 0; i < wordData.Length(); ++i) {
      PlaceLetter(level, wordData, i);
    }
    for (const WordData* crossing : CheckForFoundWords(level, wordData)) {
      ShowWordOnBoard(level, *crossing);
    }
  }
  ShowWordOnBoard(level, wordData);
  // Comes last, so that words completed by crossings count towards a finished board.
  if (IsBoardComplete(level)) {
    CompleteLevel(level);
  }
}

void GameController::FoundExtraWord(ActiveLevel& level, const std::string& word) {
  // The count is kept apart from foundWords, which mixes both kinds of word; CompleteLevel pays by
  // it.
  level.levelSaveData->extraWords += 1;
  level.levelSaveData->foundWords.push_back(word);
  if (extraWords) {
    extraWords->SetNumExtraWordsFound(level.levelSaveData->extraWords);
  }
}

void GameController::ShowWordOnBoard(const ActiveLevel& level, const WordData& wordData) {
  if (WordBoard* board = BoardFor(level)) {
    board->ShowWord(wordData);
  }
}

// --- Completing ---

int GameController::LevelPoints(int letterCount, int gameLevelNumber) {
  // nearbyint rounds halves to even under the default rounding mode.
  return letterCount * static_cast<int>(std::nearbyint(std::sqrt(gameLevelNumber)));
}

void GameController::CompleteLevel(ActiveLevel& level) {
  const LevelData& data = *level.levelData;
  // Daily levels leave here, before the numbered progress, points and category rewards below are
  // touched.
  if (DailyPuzzle::IsDaily(data)) {
    CompleteDailyLevel(level);
    return;
  }
  engine::Log::Info(kTag, "Level {} complete", data.GameLevelNumber);
  PlaySound("completed");
  // Must be read before the next line raises the number, or no completion would ever count as the
  // first. The maximum there keeps a replay of an earlier level from lowering progress.
  const bool firstTime = data.GameLevelNumber > lastCompletedLevelNumber;
  lastCompletedLevelNumber = std::max(lastCompletedLevelNumber, data.GameLevelNumber);
  // Removes the progress so a replay starts afresh. The active level still shares ownership of the
  // record, which is why its extraWords can be read further down.
  std::erase_if(levelSaveDatas, [&](const auto& entry) { return entry.first == data.Id(); });

  const int pointsBefore = gamePoints;
  int points = 0;
  int categoryCoins = 0, categoryBefore = 0, categoryAfter = 0;
  int extraCoins = 0, extraBefore = 0, extraAfter = 0;
  if (firstTime) {
    // Six letters at level 10 give 18 points: the root, about 3.16, rounds to 3, and 6 × 3 is 18.
    points = LevelPoints(static_cast<int>(data.Letters().size()), data.GameLevelNumber);
    gamePoints += points;
    if (IsCategoryCompleted(*level.categoryInfo)) {
      categoryCoins = level.categoryInfo->coinsAwarded;
      // The balance is read on both sides of each payment because the multiplier applies: at 2, an
      // award of 10 raises it by 20 while the popup is still passed 10.
      categoryBefore = Coins();
      GiveCoins(categoryCoins, true);
      categoryAfter = Coins();
    }
    if (level.levelSaveData->extraWords > 0) {
      extraCoins = level.levelSaveData->extraWords;
      extraBefore = Coins();
      GiveCoins(extraCoins, true);
      extraAfter = Coins();
    }
  }
  // The entries have no names, so their order and types are all that tells the popup which is
  // which; a change here needs the same change there.
  StartRoutine(ShowLevelCompletePopup({level, !firstTime, pointsBefore, points, categoryCoins,
                                       categoryBefore, categoryAfter, extraCoins, extraBefore,
                                       extraAfter, IsLastLevel(data)}));
}

// Taken by value so that the data lives in the coroutine's frame through the wait; a reference to
// the caller's temporary would dangle.
engine::Routine GameController::ShowLevelCompletePopup(quillon::Popup::PopupData data) {
  co_await engine::Wait(kLevelCompletePopupDelay);
  if (!quillon::PopupManager::Exists()) {
    co_return;
  }
  engine::Ref<GameController> self(this);
  quillon::PopupManager::Instance()->Show(
      "level_complete", data, [self](bool cancelled, const quillon::Popup::PopupData& out) {
        if (self) {
          self->OnLevelCompletePopupClosed(cancelled, out);
        }
      });
}

void GameController::OnLevelCompletePopupClosed(bool cancelled,
                                                const quillon::Popup::PopupData& outData) {
  // A close without exactly one result counts as a cancel and goes back one screen.
  if (cancelled || outData.size() != 1) {
    if (quillon::ScreenManager::Exists()) {
      quillon::ScreenManager::Instance()->Back();
    }
    return;
  }
  // The pointer form of any_cast gives null for another type instead of throwing. An action must
  // be stored as std::string; a bare literal would not match and nothing would happen.
  const std::string* action = std::any_cast<std::string>(&outData.front());
  if (action != nullptr && *action == kPlayNextAction && currentActiveLevel) {
    PlayNextLevel(*currentActiveLevel);
  }
}

void GameController::PlayNextLevel(const ActiveLevel& level) {
  if (std::optional<ActiveLevel> next = GetNextLevel(level)) {
    // Goes through the overload that looks up or creates the save record, since GetNextLevel
    // leaves that field null.
    StartLevel(*next->packInfo, *next->categoryInfo, next->levelData);
    return;
  }
  if (quillon::ScreenManager::Exists()) {
    quillon::ScreenManager::Instance()->Home();
  }
  if (UIController::Exists()) {
    UIController::Instance()->UpdateUI();
  }
}

std::optional<ActiveLevel> GameController::GetNextLevel(const ActiveLevel& level) const {
  const LevelData& data = *level.levelData;
  if (DailyPuzzle::IsDaily(data)) {
    return std::nullopt;  // the daily level stands alone
  }
  const CategoryInfo& category = *level.categoryInfo;
  // CategoryLevelNumber counts from 1, so as an index it already names the following level: after
  // level 3 of 5, index 3 is the fourth. At 5 the test fails and the search moves on.
  if (data.CategoryLevelNumber < static_cast<int>(category.LevelDatas.size())) {
    return ActiveLevel{level.packInfo, &category, category.LevelDatas[data.CategoryLevelNumber],
                       nullptr};
  }
  const std::vector<CategoryInfo>& categories = level.packInfo->categoryInfos;
  const size_t nextCategory = static_cast<size_t>(data.CategoryIndex) + 1;
  // Emptiness is tested before front() is called, which is undefined on an empty vector; the step
  // to the next pack does the same.
  if (nextCategory < categories.size() && !categories[nextCategory].LevelDatas.empty()) {
    return ActiveLevel{level.packInfo, &categories[nextCategory],
                       categories[nextCategory].LevelDatas.front(), nullptr};
  }
  const size_t nextPack = static_cast<size_t>(data.PackIndex) + 1;
  if (nextPack < packInfos.size() && !packInfos[nextPack].categoryInfos.empty() &&
      !packInfos[nextPack].categoryInfos.front().LevelDatas.empty()) {
    const CategoryInfo& first = packInfos[nextPack].categoryInfos.front();
    return ActiveLevel{&packInfos[nextPack], &first, first.LevelDatas.front(), nullptr};
  }
  return std::nullopt;
}

// --- Coins ---

void GameController::GiveCoins(int coins, bool applyMultiplier) {
  _coinsToStart += applyMultiplier ? coins * coinsMultiplier : coins;
  ShowCoins();
}

void GameController::OnUpdateCoins(int coin) {
  // Added as it stands, without coinsMultiplier, which GiveCoins applies on request.
  _coinsToStart += coin;
  ShowCoins();
  PlaySound("coins-awarded");
}

void GameController::OnRefreshMoneyCoin() {
  ShowCoins();
}

void GameController::ShowCoins() const {
  if (CoinController::Exists()) {
    // Sets the text at once to the full balance, whereas AnimateCoins changes it coin by coin as
    // flights end.
    CoinController::Instance()->SetCoinsText(_coinsToStart);
  }
}

void GameController::PlaySound(const std::string& id) {
  if (quillon::SoundManager::Exists()) {
    quillon::SoundManager::Instance()->Play(id);
  }
}

}  // namespace Lexigrid
