#pragma once
// A graphic that fills its own triangle mesh: a star of `points` tips, a fan of triangles
// from a bright centre out to the tips in the graphic's colour. The recipe for any custom
// shape: derive from MaskableGraphic, fill the VertexHelper in OnPopulateMesh (in the
// element's space, around its pivot) and call SetVerticesDirty when the shape changes.
#include <glm/glm.hpp>

#include "engine/ui/maskable_graphic.h"

namespace scenes::gallery {

class StarGraphic : public engine::ui::MaskableGraphic {
 public:
  int points() const { return points_; }
  void SetPoints(int points);
  // The inner corners' distance from the centre, as a share of the tips'.
  float innerRatio() const { return innerRatio_; }
  void SetInnerRatio(float ratio);
  glm::vec4 centerColor{1.0f, 1.0f, 0.85f, 1.0f};

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  int points_ = 5;
  float innerRatio_ = 0.45f;
};

}  // namespace scenes::gallery
