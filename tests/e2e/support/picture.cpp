/*
 * Parses a binary PPM into a flat array of RGB bytes and compares such pictures by pixel, by
 * rectangle and by scrolled column. FromPpm checks header and length before filling a Picture, so
 * later lookups can index from width and height alone. The comparisons read through At, which
 * gives black outside the picture, so areas reaching past an edge need no clipping.
 */
#include "e2e/support/picture.h"

#include <cctype>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace e2e {
namespace {

// Reads the next header number, skipping whitespace and comments.
bool ReadNumber(const std::string& bytes, size_t& at, int& value) {
  while (at < bytes.size() &&
         (std::isspace(static_cast<unsigned char>(bytes[at])) || bytes[at] == '#')) {
    if (bytes[at] == '#') {
      at = bytes.find('\n', at);
      if (at == std::string::npos) {
        return false;
      }
    }
    // Steps over one whitespace byte, or over the newline that ended a comment.
    ++at;
  }
  size_t begin = at;
  while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) {
    ++at;
  }
  // Six digits at most keep the value well within an int for atoi.
  if (at == begin || at - begin > 6) {
    return false;
  }
  value = std::atoi(bytes.substr(begin, at - begin).c_str());
  return true;
}

}  // namespace

std::optional<Picture> Picture::FromPpm(const std::string& bytes) {
  if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6') {
    return std::nullopt;
  }
  size_t at = 2;
  int width = 0;
  int height = 0;
  int maxval = 0;
  if (!ReadNumber(bytes, at, width) || !ReadNumber(bytes, at, height) ||
      !ReadNumber(bytes, at, maxval) || maxval != 255 || width <= 0 || height <= 0) {
    return std::nullopt;
  }
  ++at;  // the single whitespace byte before the pixels
  size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 3;
  // Too few pixel bytes reject the picture; bytes after the last pixel are ignored.
  if (bytes.size() < at + size) {
    return std::nullopt;
  }
  Picture picture;
  picture.width_ = width;
  picture.height_ = height;
  picture.rgb_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
  return picture;
}

glm::ivec3 Picture::At(glm::ivec2 p) const {
  if (!Contains(p)) {
    return glm::ivec3(0);
  }
  // Rows are stored one after another, three bytes a pixel: at width 540, pixel (2, 1) starts at
  // byte (540 + 2) * 3 = 1626.
  size_t i =
      (static_cast<size_t>(p.y) * static_cast<size_t>(width_) + static_cast<size_t>(p.x)) * 3;
  return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

int Picture::CountDifferences(const Picture& other, const PixelRect& rect, int tolerance) const {
  int count = 0;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    for (int x = rect.x; x < rect.x + rect.width; ++x) {
      glm::ivec3 d = glm::abs(At({x, y}) - other.At({x, y}));
      // A pixel counts once however many channels differ, and a difference equal to `tolerance`
      // does not count.
      count += d.r > tolerance || d.g > tolerance || d.b > tolerance;
    }
  }
  return count;
}

bool Near(glm::ivec3 actual, glm::vec3 expected, int tolerance) {
  // `expected` has channels from 0 to 1: 0.62 becomes 158.
  glm::ivec3 target = glm::ivec3(glm::round(glm::clamp(expected, 0.0f, 1.0f) * 255.0f));
  glm::ivec3 d = glm::abs(actual - target);
  return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

std::string Describe(glm::ivec3 color) {
  std::ostringstream out;
  out << "(" << color.r << ", " << color.g << ", " << color.b << ")";
  return out.str();
}

// Finds how far column `x` moved up: row y of `before` is matched with row y - shift of `after`.
// With y0 = 100, y1 = 200 and shift 30, rows 130 to 199 meet rows 100 to 169. Empty if even shift
// 0 has too few rows.
std::optional<int> VerticalShift(const Picture& before, const Picture& after, int x, int y0, int y1,
                                 int maxShift, int minOverlap) {
  std::optional<int> best;
  long bestScore = std::numeric_limits<long>::max();
  for (int shift = 0; shift <= maxShift; ++shift) {
    int rows = (y1 - y0) - shift;
    if (rows < minOverlap) {
      break;
    }
    long score = 0;
    for (int y = y0 + shift; y < y1; ++y) {
      glm::ivec3 d = glm::abs(before.At({x, y}) - after.At({x, y - shift}));
      score += d.r + d.g + d.b;
    }
    // The mean per row lets shifts with different overlaps compete fairly.
    score /= rows;
    // Strictly less, so a tie keeps the smaller shift and a flat, unchanged column gives 0.
    if (score < bestScore) {
      bestScore = score;
      best = shift;
    }
  }
  return best;
}

}  // namespace e2e
