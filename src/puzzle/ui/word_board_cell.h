#pragma once
// One letter tile of the word board. Blank: the letter is hidden (alpha 0, and its object
// inactive so a UI dump does not give it away) and the pack-coloured background is off; Hint: the
// letter shows in `normalTextColor`; Found: the background shows and the letter takes
// `foundTextColor`. A tile with a coin shows its coin marker only while Blank; HasCoin itself stays
// set.
//
// The tile's button calls OnClick, which tells OnCellClicked(Row, Col): on a grid board the
// tile's board row and column, on a list board its word index and letter index.
#include <functional>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Lexigrid {

class WordBoardCell : public engine::Component {
 public:
  enum class State { Blank = 0, Hint = 1, Found = 2 };

  // --- Fields the scene sets ---
  engine::Ref<engine::ui::Text> letterText;
  engine::Ref<engine::ui::Image> letterBackground;
  engine::Ref<engine::GameObject> coinObject;
  glm::vec4 normalTextColor{1.0f};
  glm::vec4 foundTextColor{1.0f};

  // --- Runtime state ---
  int Row = 0;
  int Col = 0;
  bool HasCoin = false;
  State CurrentState = State::Blank;
  std::function<void(int row, int col)> OnCellClicked;

  engine::ui::RectTransform* RectT() const { return engine::ui::RectTransform::Of(gameObject()); }

  void SetState(State state);
  // Shows or hides the coin marker.
  void SetCoinShown(bool shown);
  void OnClick();

  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  engine::ListenerId clickListener_ = 0;
};

}  // namespace Lexigrid
