#pragma once
// The letter wheel's selection line: a graphic that fills its own triangle mesh with a thick
// line through its points (in its own space, around its pivot), all in its colour.
//
//   line->thickness = 14;  line->lineRoundness = 8;
//   line->SetPoints({{0, 120}, {-120, 0}, {0, -120}});   // redrawn at the next frame
//
// SetPoints drops a point equal to the one before it; with `cubicSpline` and three points or
// more the path is smoothed through them to `cubicSplinePoints` points (raised to the
// number of points given when fewer). The mesh, with fewer than two points nothing:
//   1. a start cap, a half disc of `lineRoundness` triangles around the first point, facing
//      away from the second;
//   2. per segment a rectangle of half-width `thickness` (two triangles); from the second
//      segment on, the wedge left open on the outer side of the bend is filled, with one
//      triangle when smoothed (the bends are slight), else with a fan of `lineRoundness`
//      triangles around the joint (a rounded joint);
//   3. an end cap as the start cap, facing away from the point before the last.
// `lineRoundness` 0 draws no caps and, unsmoothed, leaves the joints open.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/maskable_graphic.h"

namespace Lexigrid {

class UILine : public engine::ui::MaskableGraphic {
 public:
  // --- Fields the scene sets ---
  float thickness = 10.0f;
  int lineRoundness = 8;
  bool cubicSpline = false;
  int cubicSplinePoints = 20;

  engine::ui::RectTransform* RectT() const { return rectTransform(); }

  const std::vector<glm::vec2>& LinePoints() const { return linePoints; }
  void SetPoints(const std::vector<glm::vec2>& points);

  // --- Runtime state: the drawn path, reused between selections ---
  std::vector<glm::vec2> linePoints;

 protected:
  void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

 private:
  void Smooth();
  // A half disc around `centre` from `from` (a unit vector) turning counter-clockwise.
  void AddFan(engine::ui::VertexHelper& vh, glm::vec2 centre, glm::vec2 from, float sweep,
              int triangles) const;
  void AddSegment(engine::ui::VertexHelper& vh, glm::vec2 a, glm::vec2 b) const;
  void AddJoint(engine::ui::VertexHelper& vh, glm::vec2 joint, glm::vec2 before,
                glm::vec2 after) const;
  void AddTriangle(engine::ui::VertexHelper& vh, glm::vec2 a, glm::vec2 b, glm::vec2 c) const;
};

}  // namespace Lexigrid
