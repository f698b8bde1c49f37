#pragma once
// The game's UI templates: the content folder's ui/, styled as the player's preferences ask
// (palette, text scale), read once for the whole run. Every screen builds from this one
// library, and a run that reads it ahead names the same folder and options as the screens.
#include <filesystem>
#include <memory>

#include "engine/ui/templates/template_library.h"

namespace scenes {

std::filesystem::path GameTemplatesFolder();
std::shared_ptr<const engine::ui::TemplateLibrary> GameTemplates();
// Starts reading them on a thread of their own, for a run with time to spare before its
// first screen (a window opening); GameTemplates then waits for that reading.
void ReadGameTemplatesAhead();

}  // namespace scenes
