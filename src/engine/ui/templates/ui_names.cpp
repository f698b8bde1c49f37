/*
 * Turns the position names of UI files into values: a point name is searched in a table whose
 * index is the TextAnchor value, and a span name in a table of anchor pairs. Anchors try the
 * points first and the spans second; an unknown name gives nullopt.
 */
#include "engine/ui/templates/ui_names.h"

#include <array>

namespace engine::ui {
namespace {

// Must keep the order of TextAnchor, since the index found is cast to it: "bottom-left" at 6 is
// LowerLeft.
constexpr std::array<std::string_view, 9> kPoints = {"top-left",    "top",    "top-right",
                                                     "left",        "center", "right",
                                                     "bottom-left", "bottom", "bottom-right"};

struct Span {
  std::string_view name;
  glm::vec2 min;
  glm::vec2 max;
};

constexpr std::array<Span, 7> kSpans = {{
    {"stretch", {0.0f, 0.0f}, {1.0f, 1.0f}},
    {"top-stretch", {0.0f, 1.0f}, {1.0f, 1.0f}},
    {"middle-stretch", {0.0f, 0.5f}, {1.0f, 0.5f}},
    {"bottom-stretch", {0.0f, 0.0f}, {1.0f, 0.0f}},
    {"left-stretch", {0.0f, 0.0f}, {0.0f, 1.0f}},
    {"center-stretch", {0.5f, 0.0f}, {0.5f, 1.0f}},
    {"right-stretch", {1.0f, 0.0f}, {1.0f, 1.0f}},
}};

}  // namespace

std::optional<TextAnchor> TextAnchorFromName(std::string_view name) {
  for (size_t i = 0; i < kPoints.size(); ++i) {
    if (kPoints[i] == name) {
      return static_cast<TextAnchor>(i);
    }
  }
  return std::nullopt;
}

std::optional<std::pair<glm::vec2, glm::vec2>> AnchorsFromName(std::string_view name) {
  if (std::optional<TextAnchor> point = TextAnchorFromName(name)) {
    // TextAnchor counts rows from the top; anchors count from the bottom.
    const glm::vec2 at{AlignmentOnAxis(*point, 0), 1.0f - AlignmentOnAxis(*point, 1)};
    // Equal minimum and maximum make a point: "top-left" gives (0, 1) twice.
    return std::pair{at, at};
  }
  for (const Span& span : kSpans) {
    if (span.name == name) {
      return std::pair{span.min, span.max};
    }
  }
  return std::nullopt;
}

}  // namespace engine::ui
