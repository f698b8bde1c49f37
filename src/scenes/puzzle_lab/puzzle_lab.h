#pragma once
// A development aid, not part of the game: the puzzle's board above its letter wheel for
// the sample levels in content/puzzle/lab/, judged as simply as can be (a level word not yet
// found is found, a found one is shaken as already found, anything else is wrong), so the
// board, the wheel and the selected-letters box can be seen, scripted and dumped before the
// puzzle's controller and screens exist. "Hint" reveals the next hidden letter, "Next level"
// moves on; coins on revealed tiles add to a balance of the lab's own. The status line
// names the letters being selected and the number of the line's points.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "puzzle/data/active_level.h"
#include "puzzle/ui/letter_wheel.h"
#include "puzzle/ui/selected_letters.h"
#include "puzzle/ui/word_board_grid.h"
#include "puzzle/ui/word_board_list.h"

namespace scenes {

class PuzzleLab : public engine::Component {
 public:
  // --- Fields the scene sets ---
  engine::Ref<Lexigrid::LetterWheel> letterWheel;
  engine::Ref<Lexigrid::SelectedLetters> selectedLetters;
  engine::Ref<Lexigrid::WordBoardGrid> wordBoardGrid;
  engine::Ref<Lexigrid::WordBoardList> wordBoardList;
  engine::Ref<engine::ui::Text> status;
  engine::Ref<engine::ui::Button> shuffle;
  engine::Ref<engine::ui::Button> hint;
  engine::Ref<engine::ui::Button> nextLevel;
  // One pack per sample level, so each shows in its own colour.
  std::vector<Lexigrid::PackInfo> packs;
  std::vector<std::shared_ptr<Lexigrid::LevelData>> levels;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void StartLevel(size_t index);

 private:
  engine::Routine StartFirstLevel();
  Lexigrid::WordBoard* Board() const;
  void Listen(engine::ui::Button* button, void (PuzzleLab::*action)());
  void Judge(const std::string& word);
  void ShowHint();
  void Shuffle();
  void NextLevel();
  std::string StatusLine() const;

  // --- Runtime state ---
  Lexigrid::ActiveLevel active_;
  size_t levelIndex_ = 0;
  int coins_ = 0;
  std::string lastWord_;
  std::string verdict_;
};

}  // namespace scenes
