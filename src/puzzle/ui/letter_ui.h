#pragma once
// One letter tile on the letter wheel: the letter and the disc shown behind it while it is
// selected, tinted with the pack colour. Bound from the letter tile template by node name.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Lexigrid {

class LetterUI : public engine::Component {
 public:
  // --- Fields the scene sets ---
  engine::Ref<engine::ui::Text> letterText;
  engine::Ref<engine::ui::Image> selectedIndicator;

  engine::ui::RectTransform* RectT() const { return engine::ui::RectTransform::Of(gameObject()); }
  // Where the tile sits in the wheel's space.
  glm::vec2 Position() const;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

}  // namespace Lexigrid
