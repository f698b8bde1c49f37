#pragma once
// The look every screen shares, read from content/ui/theme.json: named colours (the
// palette), text styles (the type scale), corner radii, drop shadows, spacing steps, the
// tints controls show while pressed or disabled, and the icons the toolkit paints. Screens
// name these instead of writing numbers, so one edit restyles every panel.
//
// A theme is read for one set of options: the palette variant (the colour-blind one
// replaces the colours it lists) and the text scale (every style's size multiplied).
#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/color_block.h"
#include "engine/ui/icons/icon_shape.h"
#include "engine/ui/text_anchor.h"

namespace engine::ui {

struct TextStyle {
  float size = 28.0f;  // the text scale already applied
  bool bold = false;
  glm::vec4 color{1.0f};
  TextAnchor alignment = TextAnchor::MiddleLeft;
  float lineSpacing = 1.0f;
};

struct ShadowStyle {
  glm::vec4 color{0.0f, 0.0f, 0.0f, 0.35f};
  glm::vec2 offset{0.0f, -6.0f};  // canvas units, y up
};

class Theme {
 public:
  std::map<std::string, glm::vec4> colors;
  std::map<std::string, TextStyle> textStyles;
  std::map<std::string, float> radii;
  std::map<std::string, ShadowStyle> shadows;
  std::map<std::string, float> spacing;
  std::map<std::string, ColorBlock> tints;
  std::map<std::string, IconShape> icons;
  // Which options the values were read for.
  std::string palette = "default";
  std::string textScale = "normal";

  template <class T>
  static const T* Lookup(const std::map<std::string, T>& table, const std::string& name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
  }
};

}  // namespace engine::ui
