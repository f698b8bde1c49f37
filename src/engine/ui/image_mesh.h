#pragma once
// The shapes an Image can draw, as quads and fans over its drawing rectangle. Points are
// given as fractions of that rectangle (0,0 bottom left) and take texture coordinates
// from the same fractions of the sprite's region.
#include <glm/glm.hpp>

#include "engine/ui/rect.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

class ImageMesh {
 public:
  ImageMesh(VertexHelper& vh, const Rect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
            const glm::vec4& color)
      : vh_(vh), rect_(rect), uvMin_(uvMin), uvMax_(uvMax), color_(color) {}

  // The part of the rectangle between two fractions.
  void AddQuad(glm::vec2 low, glm::vec2 high);
  // Nine pieces: corners keep their size (`border` in units: left, bottom, right, top),
  // edges stretch one way, the centre both ways (left out without `fillCenter`).
  // `uvBorder` is the same border as a fraction of the sprite's region.
  void AddSliced(const glm::vec4& border, const glm::vec4& uvBorder, bool fillCenter);
  // A pie slice around `center` (fractions), starting at `startDegrees` (0 is +x,
  // counter-clockwise positive) and turning `sweepDegrees` (negative is clockwise),
  // cut to the rectangle.
  void AddRadial(glm::vec2 center, float startDegrees, float sweepDegrees);

 private:
  int AddPoint(glm::vec2 fraction, glm::vec2 uvFraction);
  int AddPoint(glm::vec2 fraction) { return AddPoint(fraction, fraction); }

  VertexHelper& vh_;
  Rect rect_;
  glm::vec2 uvMin_;
  glm::vec2 uvMax_;
  glm::vec4 color_;
};

}  // namespace engine::ui
