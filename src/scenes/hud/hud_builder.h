#pragma once
// The park screen's HUD in "GameScene": the canvas of content/ui/hud.json — the top bar,
// the upgrade buttons with the menu buttons and the tap boost, the castle menu, and the
// level-up, new-slide and offline-income panels — with their components bound to the
// template's nodes by name. The canvas is bound while inactive, so every component's
// fields are set before it first enables.
#include "engine/ui/templates/template_library.h"
#include "scenes/game_content.h"

namespace scenes {

// Builds the HUD from `library`; false (logged) when its template is missing.
bool BuildHud(const GameContent& content, const engine::ui::TemplateLibrary& library);

}  // namespace scenes
