/*
 * Keeps the template folder and theme options the same for both ways of reading the library. The
 * preferences are read anew on each call, so the two agree only while those stay unchanged.
 */
#include "scenes/game_templates.h"

#include "engine/ui/templates/theme_options.h"
#include "scenes/game_content.h"

namespace scenes {

std::filesystem::path GameTemplatesFolder() {
  return ContentFolder() / "ui";
}

std::shared_ptr<const engine::ui::TemplateLibrary> GameTemplates() {
  return engine::ui::TemplateLibrary::Shared(GameTemplatesFolder(),
                                             engine::ui::ThemeOptions::FromPrefs());
}

void ReadGameTemplatesAhead() {
  engine::ui::TemplateLibrary::LoadAhead(GameTemplatesFolder(),
                                         engine::ui::ThemeOptions::FromPrefs());
}

}  // namespace scenes
