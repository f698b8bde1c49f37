#pragma once
// A screenshot as 8-bit RGB, with the few comparisons the window tests make. Software and
// OpenGL rendering differ by a level or two in blends, so colours compare with a tolerance.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace e2e {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Picture {
 public:
  // A binary PPM (P6, maxval 255), as ImageMagick's `import ... ppm:-` writes it.
  static std::optional<Picture> FromPpm(const std::string& bytes);

  int width() const { return width_; }
  int height() const { return height_; }
  bool Contains(glm::ivec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_;
  }
  // Off-picture points read as black.
  glm::ivec3 At(glm::ivec2 p) const;

  // Pixels inside `rect` whose channels differ from `other`'s by more than `tolerance`.
  int CountDifferences(const Picture& other, const PixelRect& rect, int tolerance) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgb_;
};

// Whether every channel is within `tolerance` of the expected colour (0..1 floats).
bool Near(glm::ivec3 actual, glm::vec3 expected, int tolerance);
std::string Describe(glm::ivec3 color);

// How far the content of a vertical strip moved up between two pictures: the shift (in
// pixels, 0..maxShift) that best lines the column at `x` in `after` up with `before`, over
// rows y0..y1; empty when no shift leaves at least `minOverlap` rows to compare.
std::optional<int> VerticalShift(const Picture& before, const Picture& after, int x, int y0, int y1,
                                 int maxShift, int minOverlap);

}  // namespace e2e
