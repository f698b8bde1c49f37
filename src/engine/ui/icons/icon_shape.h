#pragma once
// The pictures the UI toolkit paints itself: every icon and rounded shape a screen shows
// comes from IconPainter, named in the theme by one of these.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine::ui {

enum class IconShape {
  Disc,
  Ring,
  Rounded,  // a rounded square, sliced so its corners keep their radius at any size
  Coin,
  Lock,
  Star,
  Check,
  Plus,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  Gear,
  Close,
  Castle,  // a keep between two towers
  Bolt,    // a lightning bolt: speed, a boost
  Pin,     // a map pin: a place to go
  Grid,    // three by three tiles: a word puzzle
  Ticket,  // an admission ticket with notched ends
};

inline constexpr size_t kIconShapeCount = 19;

std::optional<IconShape> IconShapeFromName(std::string_view name);
std::string_view IconShapeName(IconShape shape);

}  // namespace engine::ui
