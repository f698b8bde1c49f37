/*
 * Translates between icon shapes and their text names by searching one table in both directions,
 * so the two can't disagree.
 */
#include "engine/ui/icons/icon_shape.h"

#include <array>
#include <utility>

namespace engine::ui {
namespace {

// Lookup is by search, so the order is free. A new shape needs an entry here and a higher
// kIconShapeCount; an extra entry alone doesn't compile.
constexpr std::array<std::pair<IconShape, std::string_view>, kIconShapeCount> kNames = {{
    {IconShape::Disc, "disc"},
    {IconShape::Ring, "ring"},
    {IconShape::Rounded, "rounded"},
    {IconShape::Coin, "coin"},
    {IconShape::Lock, "lock"},
    {IconShape::Star, "star"},
    {IconShape::Check, "check"},
    {IconShape::Plus, "plus"},
    {IconShape::ArrowLeft, "arrow_left"},
    {IconShape::ArrowRight, "arrow_right"},
    {IconShape::ArrowUp, "arrow_up"},
    {IconShape::ArrowDown, "arrow_down"},
    {IconShape::Gear, "gear"},
    {IconShape::Close, "close"},
    {IconShape::Castle, "castle"},
    {IconShape::Bolt, "bolt"},
    {IconShape::Pin, "pin"},
    {IconShape::Grid, "grid"},
    {IconShape::Ticket, "ticket"},
}};

}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt, leaving the choice of
// fallback to the caller.
std::optional<IconShape> IconShapeFromName(std::string_view name) {
  for (const auto& [shape, text] : kNames) {
    if (text == name) {
      return shape;
    }
  }
  return std::nullopt;
}

std::string_view IconShapeName(IconShape shape) {
  for (const auto& [known, text] : kNames) {
    if (known == shape) {
      return text;
    }
  }
  return "disc";
}

}  // namespace engine::ui
