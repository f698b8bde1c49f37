#pragma once
// The names UI files give to positions: the nine points of a box ("top-left", "center",
// "bottom-right" ...), used for text alignment, child alignment and anchors, and the
// stretched anchor spans ("stretch", "top-stretch" ...).
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include <glm/glm.hpp>

#include "engine/ui/text_anchor.h"

namespace engine::ui {

// The enumeration value whose name sits at the same index in `names` (values 0, 1, 2 ...).
template <class E, size_t N>
std::optional<E> EnumFromName(std::string_view name, const std::array<std::string_view, N>& names) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) {
      return static_cast<E>(i);
    }
  }
  return std::nullopt;
}

std::optional<TextAnchor> TextAnchorFromName(std::string_view name);
// anchorMin and anchorMax for a point or a stretched span.
std::optional<std::pair<glm::vec2, glm::vec2>> AnchorsFromName(std::string_view name);

}  // namespace engine::ui
