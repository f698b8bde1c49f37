#pragma once
// The round face behind the letter wheel, drawn as its own mesh so its rim stays smooth at
// any size (a painted sprite blurs when stretched over most of the screen): a disc filling
// the element's smaller side in the graphic's colour, its rim feathered over `feather`
// units, over a soft shadow `shadowOffset` below it.
#include <glm/glm.hpp>

#include "engine/ui/maskable_graphic.h"

namespace Lexigrid {

class WheelDisc : public engine::ui::MaskableGraphic {
 public:
  // --- Fields the scene sets ---
  int segments = 96;
  float feather = 1.5f;
  glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
  glm::vec2 shadowOffset{0.0f, -10.0f};
  float shadowSoftness = 18.0f;

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  // A filled circle in `inner` out to `radius`, fading to `outer` over `fade` units more.
  void AddRing(engine::ui::VertexHelper& vh, glm::vec2 centre, float radius, float fade,
               glm::vec4 inner, glm::vec4 outer) const;
};

}  // namespace Lexigrid
