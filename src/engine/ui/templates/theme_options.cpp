/*
 * Builds the theme options from stored preferences, with the structure's own defaults as
 * fallbacks; the names are not checked here.
 */
#include "engine/ui/templates/theme_options.h"

#include "engine/core/prefs.h"

namespace engine::ui {

ThemeOptions ThemeOptions::FromPrefs() {
  ThemeOptions options;
  options.palette = Prefs::GetString(kPaletteKey, options.palette);
  options.textScale = Prefs::GetString(kTextScaleKey, options.textScale);
  return options;
}

}  // namespace engine::ui
