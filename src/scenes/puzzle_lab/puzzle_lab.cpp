/*
 * Runs the puzzle's wheel and boards without the game controller, cycling through a list of
 * levels. Start prepares the components and launches the first level a frame later, and StartLevel
 * fills active_, which the boards, the wheel and the judging then share. Words from the wheel go
 * to Judge, which updates the found words and the board. OnEnable connects the wheel and buttons
 * and OnDisable disconnects them, while Update keeps a status line current.
 */
#include "scenes/puzzle_lab/puzzle_lab.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/reference_visitor.h"

namespace scenes {

// The boards get their coin functions before Initialize, and boards and wheel are initialized
// before any level is set up on them. A missing board or wheel is skipped.
void PuzzleLab::Start() {
  engine::Ref<PuzzleLab> self(this);
  for (Lexigrid::WordBoard* board : {static_cast<Lexigrid::WordBoard*>(wordBoardGrid.get()),
                                     static_cast<Lexigrid::WordBoard*>(wordBoardList.get())}) {
    if (board == nullptr) {
      continue;
    }
    // The boards share this object's coins_ as their balance. Once the object is gone they read 0
    // and coins given are ignored.
    board->coins.Coins = [self] { return self ? self->coins_ : 0; };
    board->coins.GiveCoins = [self](int amount, bool) {
      if (self) {
        self->coins_ += amount;
      }
    };
    board->Initialize();
  }
  if (letterWheel) {
    letterWheel->Initialize();
  }
  StartRoutine(StartFirstLevel());
}

engine::Routine PuzzleLab::StartFirstLevel() {
  // The grid sizes its cells by the board's rectangle, known once the canvas has been
  // fitted to the screen in the first frame's layout.
  co_await engine::NextFrame();
  StartLevel(0);
}

// Any index is accepted because it wraps: with three levels, index 3 starts level 0 again. The
// check for an empty list also prevents a division by zero in that wrap.
void PuzzleLab::StartLevel(size_t index) {
  if (levels.empty() || !letterWheel) {
    return;
  }
  levelIndex_ = index % levels.size();
  // Points into `packs`, which must therefore hold an entry for each level and must not be resized
  // while a level is running.
  active_.packInfo = &packs[levelIndex_];
  active_.levelData = levels[levelIndex_];
  // New save data each time, so a level reached again starts with no found words or hints; coins_
  // is not reset.
  active_.levelSaveData = std::make_shared<Lexigrid::LevelSaveData>(*active_.levelData);
  const bool isList = active_.levelData->LevelType() == Lexigrid::LevelData::Type::List;
  Lexigrid::WordBoard* used = isList ? static_cast<Lexigrid::WordBoard*>(wordBoardList.get())
                                     : static_cast<Lexigrid::WordBoard*>(wordBoardGrid.get());
  Lexigrid::WordBoard* unused = isList ? static_cast<Lexigrid::WordBoard*>(wordBoardGrid.get())
                                       : static_cast<Lexigrid::WordBoard*>(wordBoardList.get());
  // The board of the other kind is emptied first, or tiles of the previous level would remain when
  // a list level follows a grid level.
  if (unused != nullptr) {
    unused->Clear();
  }
  if (used != nullptr) {
    used->Setup(active_);
  }
  letterWheel->Setup(active_);
  lastWord_.clear();
}

// Null until the first level has started, and also when the board for the current kind is not set,
// so callers check the result before using active_.
Lexigrid::WordBoard* PuzzleLab::Board() const {
  if (!active_.levelData) {
    return nullptr;
  }
  return active_.levelData->LevelType() == Lexigrid::LevelData::Type::List
             ? static_cast<Lexigrid::WordBoard*>(wordBoardList.get())
             : static_cast<Lexigrid::WordBoard*>(wordBoardGrid.get());
}

void PuzzleLab::OnEnable() {
  engine::Ref<PuzzleLab> self(this);
  if (letterWheel) {
    letterWheel->OnSelectedLettersUpdated = [self](const std::string& selected) {
      // The wheel may report letters before the first level is set up, when there is no pack to
      // take the colour from.
      if (self && self->selectedLetters && self->active_.packInfo != nullptr) {
        self->selectedLetters->SetSelectedLetters(selected, self->active_.packInfo->color);
      }
    };
    letterWheel->OnWordSelected = [self](const std::string& word) {
      if (self) {
        self->Judge(word);
      }
    };
  }
  Listen(shuffle.get(), &PuzzleLab::Shuffle);
  Listen(hint.get(), &PuzzleLab::ShowHint);
  Listen(nextLevel.get(), &PuzzleLab::NextLevel);
}

// Undoes OnEnable. The buttons collect listeners, so without this a second enabling would make one
// click on nextLevel skip a level. It removes any other listeners on these buttons as well.
void PuzzleLab::OnDisable() {
  if (letterWheel) {
    letterWheel->OnSelectedLettersUpdated = nullptr;
    letterWheel->OnWordSelected = nullptr;
  }
  for (engine::ui::Button* button : {shuffle.get(), hint.get(), nextLevel.get()}) {
    if (button != nullptr) {
      button->onClick.RemoveAllListeners();
    }
  }
}

void PuzzleLab::Listen(engine::ui::Button* button, void (PuzzleLab::*action)()) {
  if (button == nullptr) {
    return;
  }
  engine::Ref<PuzzleLab> self(this);
  button->onClick.AddListener([self, action] {
    if (self) {
      (self.get()->*action)();
    }
  });
}

void PuzzleLab::Shuffle() {
  if (letterWheel) {
    letterWheel->Scramble();
  }
}

void PuzzleLab::NextLevel() {
  StartLevel(levelIndex_ + 1);
}

// Sorts a word into already found, found or wrong, and shows the outcome on the selected letters
// and, for level words, on the board. A non-null board implies that active_ has its level and save
// data.
void PuzzleLab::Judge(const std::string& word) {
  Lexigrid::WordBoard* board = Board();
  if (board == nullptr || !selectedLetters) {
    return;
  }
  lastWord_ = word;
  // A reference, so the push_back below changes the level's save data itself.
  std::vector<std::string>& found = active_.levelSaveData->foundWords;
  const Lexigrid::WordData* levelWord = active_.levelData->GetLevelWordData(word);
  if (levelWord != nullptr &&
      std::find(found.begin(), found.end(), levelWord->Word) != found.end()) {
    verdict_ = "already found";
    selectedLetters->SetAlreadyFound();
    board->ShakeWord(*levelWord);
  } else if (levelWord != nullptr) {
    verdict_ = "found";
    // Stores the level's own spelling, the same one the search above compares, so the next attempt
    // is recognised as already found.
    found.push_back(levelWord->Word);
    selectedLetters->SetCorrect();
    board->ShowWord(*levelWord);
  } else {
    verdict_ = "wrong";
    selectedLetters->SetWrong();
  }
}

// Reveals one letter per call: the first blank, unhinted one in the first unfound word that has
// any. If a word's letter 0 was hinted and letter 1 shown by a crossing word, letter 2 is next.
void PuzzleLab::ShowHint() {
  Lexigrid::WordBoard* board = Board();
  if (board == nullptr) {
    return;
  }
  const std::vector<std::string>& found = active_.levelSaveData->foundWords;
  for (const Lexigrid::WordData& word : active_.levelData->Words()) {
    Lexigrid::LevelSaveData::HintFlags* hints = active_.levelSaveData->HintIndicesFor(word.Word);
    if (hints == nullptr || std::find(found.begin(), found.end(), word.Word) != found.end()) {
      continue;
    }
    const std::vector<Lexigrid::WordBoardCell*> cells = board->GetWordGridCells(word);
    // Bounded by both lists, since the flags and the cells come from different sources.
    for (size_t i = 0; i < hints->size() && i < cells.size(); ++i) {
      // A letter another word has shown needs no hint.
      if (!(*hints)[i] && cells[i]->CurrentState == Lexigrid::WordBoardCell::State::Blank) {
        (*hints)[i] = true;
        // The flag is set first, so the save data already records the hint when the board shows
        // it.
        board->ShowLetterForHint(word, static_cast<int>(i));
        return;
      }
    }
  }
}

// During a selection it gives the current letters and line points, otherwise the last verdict and
// totals, such as "CAT: found · found 1 of 5 · coins 0". Before the first level the counts are 0.
std::string PuzzleLab::StatusLine() const {
  const size_t found = active_.levelSaveData ? active_.levelSaveData->foundWords.size() : 0;
  const size_t total = active_.levelData ? active_.levelData->Words().size() : 0;
  if (letterWheel && letterWheel->state == Lexigrid::LetterWheel::State::Selecting) {
    const size_t points = letterWheel->uiLine ? letterWheel->uiLine->LinePoints().size() : 0;
    return fmt::format("Selecting {} · line {} points", letterWheel->GetSelectedWord(), points);
  }
  const std::string last = lastWord_.empty() ? "" : fmt::format("{}: {} · ", lastWord_, verdict_);
  return fmt::format("{}found {} of {} · coins {}", last, found, total, coins_);
}

void PuzzleLab::Update() {
  if (status) {
    const std::string line = StatusLine();
    // The line is built every frame, but the text is set only when it differs, which spares
    // needless updates.
    if (line != status->text()) {
      status->SetText(line);
    }
  }
}

// Lists the component references for the visitor; a new reference field has to be added here to be
// visited.
void PuzzleLab::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(letterWheel, selectedLetters, wordBoardGrid, wordBoardList, status);
  visit(shuffle, hint, nextLevel);
}

}  // namespace scenes
