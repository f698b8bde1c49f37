// The controller's grid bookkeeping and its three hints.
#include <algorithm>

#include "puzzle/framework/popup/popup_manager.h"
#include "puzzle/game/game_controller.h"
#include "puzzle/ui/ui_controller.h"

namespace Lexigrid {
namespace {

// A level of any other type is handled as a list, where a row is a word's index and a column a
// letter's index.
bool IsGrid(const ActiveLevel& level) {
  return level.levelData->LevelType() == LevelData::Type::Grid;
}

// The character grid's code at (row, col), or "no cell" outside it.
char16_t CellCode(const ActiveLevel& level, int row, int col) {
  // The column is checked against its own row, so rows may differ in length.
  const auto& grid = level.levelSaveData->characterGrid;
  if (row < 0 || row >= static_cast<int>(grid.size()) || col < 0 ||
      col >= static_cast<int>(grid[row].size())) {
    return LevelSaveData::kNoCell;
  }
  return grid[row][col];
}

// A word starting at (2, 3) has its letter 2 at (2, 5) when horizontal and at (4, 3) when
// vertical.
int CellRow(const WordData& word, int letterIndex) {
  return word.BoardRowStartIndex + (word.IsVerticalOnBoard ? letterIndex : 0);
}
int CellCol(const WordData& word, int letterIndex) {
  return word.BoardColStartIndex + (word.IsVerticalOnBoard ? 0 : letterIndex);
}

}  // namespace

// --- Grid bookkeeping ---

void GameController::PlaceLetter(ActiveLevel& level, const WordData& wordData,
                                 int letterIndex) const {
  auto& grid = level.levelSaveData->characterGrid;
  const int row = CellRow(wordData, letterIndex);
  const int col = CellCol(wordData, letterIndex);
  if (row >= 0 && row < static_cast<int>(grid.size()) && col >= 0 &&
      col < static_cast<int>(grid[row].size())) {
    // Without the cast, a byte above 127 could be sign-extended where char is signed: 0xE9 would
    // be stored as 0xFFE9.
    grid[row][col] = static_cast<unsigned char>(wordData.Word[letterIndex]);
  }
}

// More than a check: when no cell of the word is hidden, the word is added to foundWords. Nothing
// here prevents a second entry, so callers test IsFound first.
bool GameController::CheckIsFoundWord(ActiveLevel& level, const WordData& wordData) const {
  for (int i = 0; i < wordData.Length(); ++i) {
    if (CellCode(level, CellRow(wordData, i), CellCol(wordData, i)) == LevelSaveData::kHiddenCell) {
      return false;
    }
  }
  level.levelSaveData->foundWords.push_back(wordData.Word);
  return true;
}

// Looks up only words of the other direction, at each cell of `wordData`, whose letters must
// already be in the character grid. CheckIsFoundWord records each word as it is collected, so the
// IsFound test keeps it from being returned again.
std::vector<const WordData*> GameController::CheckForFoundWords(ActiveLevel& level,
                                                                const WordData& wordData) const {
  std::vector<const WordData*> found;
  for (int i = 0; i < wordData.Length(); ++i) {
    const WordData* crossing = level.levelData->GetLevelWordData(
        !wordData.IsVerticalOnBoard, CellRow(wordData, i), CellCol(wordData, i));
    if (crossing != nullptr && !IsFound(level, crossing->Word) &&
        CheckIsFoundWord(level, *crossing)) {
      found.push_back(crossing);
    }
  }
  return found;
}

// A level without words counts as complete, since all_of is true for an empty range.
bool GameController::IsBoardComplete(const ActiveLevel& level) const {
  const std::vector<WordData>& words = level.levelData->Words();
  return std::all_of(words.begin(), words.end(),
                     [&](const WordData& word) { return IsFound(level, word.Word); });
}

// The words are already recorded as found by CheckForFoundWords; what is left is to show them on
// the board.
void GameController::RevealCrossingWords(ActiveLevel& level, const WordData& wordData) {
  for (const WordData* crossing : CheckForFoundWords(level, wordData)) {
    ShowWordOnBoard(level, *crossing);
  }
}

// --- Hints ---

int GameController::GetHintIndex(const ActiveLevel& level, const WordData& wordData) const {
  if (IsFound(level, wordData.Word)) {
    return -1;
  }
  const LevelSaveData::HintFlags* flags = level.levelSaveData->HintIndicesFor(wordData.Word);
  if (flags == nullptr) {
    return -1;
  }
  // The first letter not yet hinted; when every flag is set, find returns the end and the index
  // equals the size.
  int index = static_cast<int>(std::find(flags->begin(), flags->end(), false) - flags->begin());
  if (index >= static_cast<int>(flags->size())) {
    return -1;
  }
  // On a grid, a crossing word may have shown a letter that has no hint flag in this word. With
  // flags {true, false, false} and cell 1 already visible, the search starts at 1 and moves on to
  // 2.
  if (IsGrid(level)) {
    while (index < wordData.Length() &&
           CellCode(level, CellRow(wordData, index), CellCol(wordData, index)) !=
               LevelSaveData::kHiddenCell) {
      ++index;
    }
  }
  return index < wordData.Length() ? index : -1;
}

// Takes the coins at once, so it must be the last condition a caller tests. A balance equal to the
// price is enough; a smaller one is left as it is.
bool GameController::PayForHint(int price) {
  if (_coinsToStart < price) {
    if (quillon::PopupManager::Exists()) {
      quillon::PopupManager::Instance()->Show("not_enough_coins");
    }
    return false;
  }
  _coinsToStart -= price;
  ShowCoins();
  return true;
}

void GameController::ShowHint() {
  // The level is tested first, so no coins are taken when none is being played.
  if (!currentActiveLevel || !PayForHint(coinCostPerHint)) {
    return;
  }
  ShowHint(*currentActiveLevel);
  PlaySound("hint-used");
}

void GameController::ShowHint(ActiveLevel& level) {
  const WordData* best = nullptr;
  int bestIndex = -1;
  for (const WordData& word : level.levelData->Words()) {
    const int index = GetHintIndex(level, word);
    // The lowest open index wins and a tie keeps the earlier word: next letters at 2, 0 and 0 pick
    // the second word. First letters are thus given out before later ones.
    if (index >= 0 && (best == nullptr || index < bestIndex)) {
      best = &word;
      bestIndex = index;
    }
  }
  if (best != nullptr) {
    ShowLetterForHint(level, *best, bestIndex);
  }
}

void GameController::ShowMultiHint() {
  if (!currentActiveLevel || !PayForHint(coinCostPerMultiHint)) {
    return;
  }
  ShowMultiHint(*currentActiveLevel, numToShowForMultiHint);
  PlaySound("hint-used");
}

void GameController::ShowMultiHint(ActiveLevel& level, int count) {
  // Both bounds are inclusive, and a size of 0 would wrap around, so the loops below stop once
  // their list is empty.
  auto draw = [this](size_t size) {
    return std::uniform_int_distribution<size_t>(0, size - 1)(random);
  };
  if (IsGrid(level)) {
    std::vector<std::pair<int, int>> hidden;
    const auto& grid = level.levelSaveData->characterGrid;
    for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
      for (int col = 0; col < static_cast<int>(grid[row].size()); ++col) {
        if (grid[row][col] == LevelSaveData::kHiddenCell) {
          hidden.emplace_back(row, col);
        }
      }
    }
    for (int n = 0; n < count && !hidden.empty(); ++n) {
      const size_t pick = draw(hidden.size());
      // A copy, because the erase below removes or overwrites the element it came from.
      const auto [row, col] = hidden[pick];
      hidden.erase(hidden.begin() + static_cast<std::ptrdiff_t>(pick));
      int letterIndex = 0;
      const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex);
      // A crossing reveal may already have shown this cell.
      if (word != nullptr && CellCode(level, row, col) == LevelSaveData::kHiddenCell) {
        ShowLetterForHint(level, *word, letterIndex);
      }
    }
    return;
  }
  // The letters still without a hint, for each word not yet found.
  std::vector<std::pair<const WordData*, std::vector<int>>> open;
  for (const WordData& word : level.levelData->Words()) {
    const LevelSaveData::HintFlags* flags = level.levelSaveData->HintIndicesFor(word.Word);
    if (flags == nullptr || IsFound(level, word.Word)) {
      continue;
    }
    std::vector<int> letters;
    for (int i = 0; i < static_cast<int>(flags->size()); ++i) {
      if (!(*flags)[i]) {
        letters.push_back(i);
      }
    }
    if (!letters.empty()) {
      open.emplace_back(&word, std::move(letters));
    }
  }
  // The word is drawn first and then its letter, so each open word has an equal chance whatever
  // its length. With words of 2 and 6 open letters, a given letter has a chance of 1/4 in the
  // first and 1/12 in the second.
  for (int n = 0; n < count && !open.empty(); ++n) {
    const size_t wordPick = draw(open.size());
    auto& [word, letters] = open[wordPick];
    const size_t letterPick = draw(letters.size());
    const int letterIndex = letters[letterPick];
    // The word and index are copied out because erasing from `open` invalidates the references
    // bound above.
    const WordData* hinted = word;
    letters.erase(letters.begin() + static_cast<std::ptrdiff_t>(letterPick));
    if (letters.empty()) {
      open.erase(open.begin() + static_cast<std::ptrdiff_t>(wordPick));
    }
    ShowLetterForHint(level, *hinted, letterIndex);
  }
}

// Turning the mode on only tests the balance; the coins are taken once a suitable tile is chosen,
// so toggling again cancels at no cost.
void GameController::TogglePlayerSelectingHint() {
  if (!currentActiveLevel) {
    return;
  }
  if (playerSelectingHint) {
    EndPlayerSelectingHint();
    return;
  }
  if (_coinsToStart < coinCostPerTargetHint) {
    if (quillon::PopupManager::Exists()) {
      quillon::PopupManager::Instance()->Show("not_enough_coins");
    }
    return;
  }
  playerSelectingHint = true;
  if (UIController::Exists()) {
    UIController::Instance()->UpdatePlayerSelectingHint();
  }
}

// Does nothing when the mode is already off, so the UI is told only of a real change.
void GameController::EndPlayerSelectingHint() {
  if (!playerSelectingHint) {
    return;
  }
  playerSelectingHint = false;
  if (UIController::Exists()) {
    UIController::Instance()->UpdatePlayerSelectingHint();
  }
}

void GameController::OnWordGridCellClicked(int row, int col) {
  if (!currentActiveLevel) {
    return;
  }
  if (!playerSelectingHint) {
    ShowDefinition(*currentActiveLevel, row, col);
    return;
  }
  ActiveLevel& level = *currentActiveLevel;
  if (!IsGrid(level)) {
    const std::vector<WordData>& words = level.levelData->Words();
    if (row < 0 || row >= static_cast<int>(words.size())) {
      return;
    }
    const WordData& word = words[row];
    const LevelSaveData::HintFlags* flags = level.levelSaveData->HintIndicesFor(word.Word);
    // An unsuitable tile costs nothing and leaves the choosing mode on, so the player can tap
    // another.
    if (IsFound(level, word.Word) || flags == nullptr || col < 0 ||
        col >= static_cast<int>(flags->size()) || (*flags)[col]) {
      return;
    }
    ShowLetterForTargetHint(level, word, col);
    return;
  }
  if (CellCode(level, row, col) != LevelSaveData::kHiddenCell) {
    return;
  }
  int letterIndex = 0;
  if (const WordData* word = level.levelData->GetLevelWordData(row, col, letterIndex)) {
    ShowLetterForTargetHint(level, *word, letterIndex);
  }
}

void GameController::ShowDefinition(const ActiveLevel& level, int row, int col) {
  const WordData* word = nullptr;
  if (!IsGrid(level)) {
    const std::vector<WordData>& words = level.levelData->Words();
    word = row >= 0 && row < static_cast<int>(words.size()) ? &words[row] : nullptr;
  } else {
    // Of the words crossing at the tile, the first found one.
    for (bool vertical : {false, true}) {
      const WordData* covering = level.levelData->GetLevelWordData(vertical, row, col);
      // The horizontal word is tried first, so it wins when both words at the tile are found.
      if (word == nullptr && covering != nullptr && IsFound(level, covering->Word)) {
        word = covering;
      }
    }
  }
  // Needed for list levels, where the word was taken by row alone without asking whether it is
  // found.
  if (word == nullptr || !IsFound(level, word->Word)) {
    return;
  }
  const std::string* definition = FindDefinition(definitions, word->Word);
  if (definition != nullptr && quillon::PopupManager::Exists()) {
    quillon::PopupManager::Instance()->Show("definition", {word->Word, *definition});
  }
}

void GameController::ShowLetterForTargetHint(ActiveLevel& level, const WordData& wordData,
                                             int letterIndex) {
  // No balance test here: it was made in TogglePlayerSelectingHint when choosing began.
  _coinsToStart -= coinCostPerTargetHint;
  ShowCoins();
  // Ends the mode before the letter is shown, since that letter may complete the level.
  EndPlayerSelectingHint();
  ShowLetterForHint(level, wordData, letterIndex);
  PlaySound("hint-used");
}

void GameController::ShowLetterForHint(ActiveLevel& level, const WordData& wordData,
                                       int letterIndex) {
  // All three hints end here. An index outside the word's flags changes nothing.
  LevelSaveData::HintFlags* flags = level.levelSaveData->HintIndicesFor(wordData.Word);
  if (flags == nullptr || letterIndex < 0 || letterIndex >= static_cast<int>(flags->size())) {
    return;
  }
  (*flags)[letterIndex] = true;
  if (!IsGrid(level)) {
    // A list word has no crossings to reveal its letters, so it counts as found through hints only
    // once every flag is set.
    if (std::all_of(flags->begin(), flags->end(), [](bool set) { return set; })) {
      level.levelSaveData->foundWords.push_back(wordData.Word);
      ShowWordOnBoard(level, wordData);
    }
  } else {
    // The letter must be in the grid before the checks below, which look for cells still hidden.
    // IsFound comes first so that a word already found is not recorded twice.
    PlaceLetter(level, wordData, letterIndex);
    if (!IsFound(level, wordData.Word) && CheckIsFoundWord(level, wordData)) {
      ShowWordOnBoard(level, wordData);
    }
    // One letter can finish two words: the hinted one above and the one crossing it at that cell.
    RevealCrossingWords(level, wordData);
  }
  if (WordBoard* board = BoardFor(level)) {
    board->ShowLetterForHint(wordData, letterIndex);
  }
  // Comes last because it depends on the words recorded above; a hint can finish a level just as a
  // spelled word can.
  if (IsBoardComplete(level)) {
    CompleteLevel(level);
  }
}

}  // namespace Lexigrid
