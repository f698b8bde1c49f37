/*
 * Applies a tile's state to its letter, background and coin marker, and passes button clicks on
 * with the tile's row and column. SetState sets its visuals outright instead of building on the
 * last state, so the boards can call it on a reused pool copy.
 */
#include "puzzle/ui/word_board_cell.h"

#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"

namespace Lexigrid {

void WordBoardCell::SetState(State state) {
  CurrentState = state;
  if (letterBackground) {
    letterBackground->SetEnabled(state == State::Found);
    glm::vec4 background = letterBackground->color();
    background.a = 1.0f;
    // Only the alpha is forced to 1; red, green and blue stay as the board set them.
    letterBackground->SetColor(background);
  }
  if (letterText) {
    glm::vec4 color = state == State::Found ? foundTextColor : normalTextColor;
    color.a = state == State::Blank ? 0.0f : 1.0f;
    letterText->SetColor(color);
    // Switched off as well, so no UI dump (nor the autoplay bot reading one) sees a letter
    // the player cannot.
    letterText->gameObject()->SetActive(state != State::Blank);
  }
  // Returning to Blank does not bring the marker back, so the boards call SetCoinShown themselves
  // after laying a tile out.
  if (state != State::Blank && HasCoin) {
    SetCoinShown(false);
  }
}

void WordBoardCell::SetCoinShown(bool shown) {
  if (coinObject) {
    coinObject->SetActive(shown);
  }
}

void WordBoardCell::OnClick() {
  if (OnCellClicked) {
    OnCellClicked(Row, Col);
  }
}

void WordBoardCell::OnEnable() {
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
    // The id is kept so OnDisable can remove this very listener; otherwise each reuse of a pooled
    // tile would add one more call per click.
    clickListener_ = button->onClick.AddListener([this] { OnClick(); });
  }
}

void WordBoardCell::OnDisable() {
  if (auto* button = gameObject()->GetComponent<engine::ui::Button>()) {
    button->onClick.RemoveListener(clickListener_);
  }
}

void WordBoardCell::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(letterText, letterBackground, coinObject);
}

}  // namespace Lexigrid
