#pragma once
// A development aid, not part of the game: the puzzle's board above its letter wheel for a
// few sample levels, judged here as simply as can be (a level word not yet found is found,
// a found one is already found, anything else is wrong), so the board, the wheel and the
// selected-letters box can be seen, scripted and dumped before the puzzle's controller and
// screens exist. The status line names the letters being selected and the line's points.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "puzzle/ui/letter_wheel.h"
#include "puzzle/ui/selected_letters.h"

namespace scenes {

class PuzzleLab : public engine::Component {
 public:
  // --- Fields the scene sets ---
  engine::Ref<Lexigrid::LetterWheel> letterWheel;
  engine::Ref<Lexigrid::SelectedLetters> selectedLetters;
  engine::Ref<engine::ui::Text> status;
  engine::Ref<engine::ui::Button> shuffle;
  std::string letters = "TEA";
  std::vector<std::string> words{"AT", "ATE", "EAT", "TEA"};
  glm::vec4 packColor{0.16f, 0.76f, 0.92f, 1.0f};

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  void Judge(const std::string& word);

  // --- Runtime state ---
  std::vector<std::string> found_;
  std::string lastWord_;
  std::string verdict_;
};

}  // namespace scenes
