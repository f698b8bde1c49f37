#pragma once
// Which variant of the theme a player sees, from their preferences:
//   "ui.palette"    "default" or "colorblind" (colours told apart without red and green)
//   "ui.text_scale" "normal" or "large" (every text style bigger)
// Values the theme does not know fall back to its defaults.
#include <string>

namespace engine::ui {

struct ThemeOptions {
  static constexpr const char* kPaletteKey = "ui.palette";
  static constexpr const char* kTextScaleKey = "ui.text_scale";

  std::string palette = "default";
  std::string textScale = "normal";

  static ThemeOptions FromPrefs();
};

}  // namespace engine::ui
