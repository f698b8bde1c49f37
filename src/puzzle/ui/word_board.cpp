/*
 * Shows found words and hinted letters on the board's cells, pays for the coins lying on them and
 * shakes a word's tiles. ShowWord and ShowLetterForHint look up a word's cells and pass each
 * change through SetWordBoardState, which guards the state and starts the reveal. ShowFoundWords
 * replays a saved level through the same two methods, without animation or coins. A coin counts
 * only while its cell is still Blank, so it has to be checked before the state changes.
 */
#include "puzzle/ui/word_board.h"

#include <algorithm>

namespace Lexigrid {
namespace {

using State = WordBoardCell::State;

glm::vec4 WithAlpha(glm::vec4 color, float alpha) {
  return {color.r, color.g, color.b, alpha};
}

}  // namespace

void WordBoard::ShowWord(const WordData& wordData, bool animate, bool awardCoins) {
  const std::vector<WordBoardCell*> cells = GetWordGridCells(wordData);
  std::vector<engine::ui::RectTransform*> collected;
  for (size_t i = 0; i < cells.size(); ++i) {
    WordBoardCell* cell = cells[i];
    // A cell shared with a word already shown, or one opened by a hint, is no longer Blank, so its
    // coin is not paid a second time.
    if (awardCoins && cell->HasCoin && cell->CurrentState == State::Blank && cell->coinObject) {
      collected.push_back(engine::ui::RectTransform::Of(cell->coinObject.get()));
    }
    // The delay grows with the letter's place, so the word opens letter by letter: the first at
    // once, the third after two delays.
    SetWordBoardState(cell, State::Found, animate, delayBetweenCells * static_cast<float>(i));
  }
  if (!collected.empty()) {
    AwardCoins(collected);
  }
}

void WordBoard::ShowLetterForHint(const WordData& wordData, int index, bool animate,
                                  bool awardCoins) {
  const std::vector<WordBoardCell*> cells = GetWordGridCells(wordData);
  if (index < 0 || index >= static_cast<int>(cells.size())) {
    return;
  }
  WordBoardCell* cell = cells[static_cast<size_t>(index)];
  const bool counterExists = coins.CoinCounterExists && coins.CoinCounterExists();
  if (awardCoins && cell->HasCoin && cell->CurrentState == State::Blank && counterExists &&
      cell->coinObject) {
    AwardCoins({engine::ui::RectTransform::Of(cell->coinObject.get())});
  }
  SetWordBoardState(cell, State::Hint, animate, 0.0f);
}

void WordBoard::SetWordBoardState(WordBoardCell* cell, State state, bool animate,
                                  float startDelay) {
  // Found is final. A hint or a crossing word that reaches the cell later neither lowers its state
  // nor replays its reveal.
  if (cell == nullptr || cell->CurrentState == State::Found) {
    return;
  }
  // The old state is saved before SetState overwrites it, because the choice of animations depends
  // on both states.
  const State from = cell->CurrentState;
  cell->SetState(state);
  if (animate && animateInCells) {
    AnimateCell(cell, from, state, startDelay);
  }
}

void WordBoard::AnimateCell(WordBoardCell* cell, State from, State to, float startDelay) {
  engine::GameObject* letter = cell->letterText ? cell->letterText->gameObject() : nullptr;
  engine::GameObject* background =
      cell->letterBackground ? cell->letterBackground->gameObject() : nullptr;
  if (letter == nullptr || background == nullptr) {
    return;
  }
  // From Blank to Found both letter and background appear, from Blank to Hint only the letter.
  // From Hint to Found the letter is already visible, so the background appears and the letter
  // just changes colour.
  const bool letterAppears = from == State::Blank && (to == State::Found || to == State::Hint);
  const bool backgroundAppears =
      to == State::Found && (from == State::Blank || from == State::Hint);
  if (letterAppears) {
    const glm::vec4 color = cell->letterText->color();
    PlayReveal(UIAnimation::Color(letter, WithAlpha(color, 0.0f), WithAlpha(color, 1.0f),
                                  animationDuration),
               startDelay);
    PlayReveal(UIAnimation::ScaleX(letter, 0.0f, 1.0f, animationDuration), startDelay);
    PlayReveal(UIAnimation::ScaleY(letter, 0.0f, 1.0f, animationDuration), startDelay);
  }
  if (backgroundAppears) {
    const glm::vec4 color = cell->letterBackground->color();
    PlayReveal(UIAnimation::Color(background, WithAlpha(color, 0.0f), WithAlpha(color, 1.0f),
                                  animationDuration),
               startDelay);
  }
  if (from == State::Hint && to == State::Found) {
    PlayReveal(
        UIAnimation::Color(letter, cell->normalTextColor, cell->foundTextColor, animationDuration),
        startDelay);
  }
}

void WordBoard::PlayReveal(UIAnimation* animation, float startDelay) const {
  animation->style = UIAnimation::Style::Custom;
  animation->animationCurve = animationCurve;
  animation->startDelay = startDelay;
  animation->startOnFirstFrame = true;
  animation->Play();
}

// Gives one coin per rect. The balance is read on both sides of GiveCoins so the counter can run
// from the old value to the new one. Without a counter the coins are still given, only not
// animated.
void WordBoard::AwardCoins(const std::vector<engine::ui::RectTransform*>& coinRects) {
  if (!coins.GiveCoins) {
    return;
  }
  const int before = coins.Coins ? coins.Coins() : 0;
  coins.GiveCoins(static_cast<int>(coinRects.size()), true);
  const int after = coins.Coins ? coins.Coins() : 0;
  if (coins.AnimateCoins && coins.CoinCounterExists && coins.CoinCounterExists()) {
    coins.AnimateCoins(before, after, coinRects);
  }
}

// Coins stay off here because reopening a level must not pay for them again. The order of the
// words does not matter: a found word raises a hinted cell, and a hint leaves a found cell alone.
void WordBoard::ShowFoundWords(const ActiveLevel& level) {
  if (!level.levelData || !level.levelSaveData) {
    return;
  }
  const LevelSaveData& record = *level.levelSaveData;
  for (const WordData& word : level.levelData->Words()) {
    const bool found = std::find(record.foundWords.begin(), record.foundWords.end(), word.Word) !=
                       record.foundWords.end();
    if (found) {
      ShowWord(word, false, false);
      continue;
    }
    if (const LevelSaveData::HintFlags* hints = record.HintIndicesFor(word.Word)) {
      for (size_t i = 0; i < hints->size(); ++i) {
        if ((*hints)[i]) {
          ShowLetterForHint(word, static_cast<int>(i), false, false);
        }
      }
    }
  }
}

// The forwarder captures the board and not its callback, so OnWordBoardCellClicked may be set or
// replaced after the forwarder is handed out. Both are tested when the click arrives.
std::function<void(int, int)> WordBoard::CellClickForwarder() {
  engine::Ref<WordBoard> self(this);
  return [self](int row, int col) {
    if (self && self->OnWordBoardCellClicked) {
      self->OnWordBoardCellClicked(row, col);
    }
  };
}

void WordBoard::ShakeWord(const WordData& wordData) {
  std::vector<engine::Ref<WordBoardCell>> cells;
  for (WordBoardCell* cell : GetWordGridCells(wordData)) {
    cells.emplace_back(cell);
  }
  StartRoutine(Shake(std::move(cells), wordData.IsVerticalOnBoard));
}

// The cells are taken by value because the routine goes on after ShakeWord has returned; a
// reference to its local list would dangle at the first wait.
engine::Routine WordBoard::Shake(std::vector<engine::Ref<WordBoardCell>> cells, bool vertical) {
  float direction = 1.0f;
  for (int step = 0; step < kShakeSteps; ++step) {
    const bool last = step == kShakeSteps - 1;
    for (size_t j = 0; j < cells.size(); ++j) {
      // Tested again at each step, since a cell may disappear while the routine waits.
      if (!cells[j]) {
        continue;
      }
      // Neighbouring letters move in opposite directions, and all of them swap sides at each step.
      // The last step moves every tile to 0, which is taken as its resting position.
      const float side = j % 2 == 0 ? direction : -direction;
      const float offset = last ? 0.0f : side * kShakeAmplitude;
      engine::GameObject* tile = cells[j]->gameObject();
      // A vertical word shakes sideways, any other word up and down.
      UIAnimation* move = vertical ? UIAnimation::PositionX(tile, offset, kShakeStepTime)
                                   : UIAnimation::PositionY(tile, offset, kShakeStepTime);
      move->style = UIAnimation::Style::Linear;
      move->startDelay = 0.0f;
      move->Play();
    }
    direction = -direction;
    co_await engine::Wait(kShakeStepTime);
  }
}

}  // namespace Lexigrid
