/*
 * Gives the letter wheel a tile's 2-D position for its distance tests and line points.
 */
#include "puzzle/ui/letter_ui.h"

#include "engine/core/reference_visitor.h"

namespace Lexigrid {

glm::vec2 LetterUI::Position() const {
  return glm::vec2(RectT()->localPosition());
}

void LetterUI::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(letterText, selectedIndicator);
}

}  // namespace Lexigrid
