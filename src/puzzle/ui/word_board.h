#pragma once
// The base of the two word boards (the crossword grid and the word list): revealing words
// and hinted letters, paying the coins on revealed tiles, and shaking a word found again.
// WordBoardGrid and WordBoardList only build the tiles.
//
//   board->coins = {...};                     // the controller's hooks (WordBoardCoins)
//   board->Initialize();                      // once
//   board->Setup(activeLevel);                // each level: tiles, then the progress so far
//   board->ShowWord(word);                    // found: tiles turn Found, coins are paid
//   board->ShowLetterForHint(word, 2);        // hinted: that tile turns Hint
//
// A Found tile never changes again until the next Setup. Reveals animate over
// `animationDuration` with the `animationCurve` easing (a word's tiles start
// `delayBetweenCells` apart), unless `animateInCells` is off:
//   Blank → Found  letter and background fade in, the letter grows from 0;
//   Blank → Hint   the letter fades in and grows from 0;
//   Hint → Found   the background fades in, the letter turns from normal to found colour.
// A coin pays once: only a Blank tile's coin is collected when it is revealed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/tween/ease_curve.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/data/active_level.h"
#include "puzzle/data/word_data.h"
#include "puzzle/ui/ui_animation.h"
#include "puzzle/ui/word_board_cell.h"
#include "puzzle/ui/word_board_coins.h"

namespace Lexigrid {

class WordBoard : public engine::Component {
 public:
  // Shake: 5 steps of 0.05 s, tiles pushed ±10 units across the word's direction.
  static constexpr float kShakeAmplitude = 10.0f;
  static constexpr float kShakeStepTime = 0.05f;
  static constexpr int kShakeSteps = 5;

  // --- Fields the scene sets ---
  bool animateInCells = true;
  float animationDuration = 0.5f;
  float delayBetweenCells = 0.01f;
  std::shared_ptr<const engine::tween::EaseCurve> animationCurve;
  std::function<void(int row, int col)> OnWordBoardCellClicked;
  WordBoardCoins coins;

  engine::ui::RectTransform* RectT() const { return engine::ui::RectTransform::Of(gameObject()); }

  virtual void Initialize() = 0;
  virtual void Setup(const ActiveLevel& level) = 0;
  virtual void Clear() = 0;
  // The word's tiles in letter order; empty when the word is not on the board.
  virtual std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) = 0;
  virtual void ShowWord(const WordData& wordData) { ShowWord(wordData, true, true); }
  virtual void ShowLetterForHint(const WordData& wordData, int index) {
    ShowLetterForHint(wordData, index, true, true);
  }
  virtual void ShakeWord(const WordData& wordData);

  void ShowWord(const WordData& wordData, bool animate, bool awardCoins);
  void ShowLetterForHint(const WordData& wordData, int index, bool animate, bool awardCoins);
  void SetWordBoardState(WordBoardCell* cell, WordBoardCell::State state, bool animate,
                         float startDelay);
  void AnimateCell(WordBoardCell* cell, WordBoardCell::State from, WordBoardCell::State to,
                   float startDelay);

 protected:
  // Shows the level's progress at once, without animation and without paying coins.
  void ShowFoundWords(const ActiveLevel& level);
  void AwardCoins(const std::vector<engine::ui::RectTransform*>& coinRects);
  // Forwards a tile's click to OnWordBoardCellClicked.
  std::function<void(int, int)> CellClickForwarder();

 private:
  engine::Routine Shake(std::vector<engine::Ref<WordBoardCell>> cells, bool vertical);
  // Plays a reveal animation with the board's easing after `startDelay`, applied from its
  // first frame.
  void PlayReveal(UIAnimation* animation, float startDelay) const;
};

}  // namespace Lexigrid
