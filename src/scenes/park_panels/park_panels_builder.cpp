/*
 * Loads the swapped sprites and the three sounds into one context, hangs the panels on an inactive
 * canvas, activates it, then adds the managers to the worlds. The order matters: the context needs
 * its canvas before a panel is built.
 */
#include "scenes/park_panels/park_panels_builder.h"

#include "engine/core/settings.h"
#include "scenes/game_templates.h"
#include "scenes/park_panels/panel_context.h"

namespace scenes {
namespace {

constexpr const char* kCanvasTemplate = "park_panels_canvas";

}  // namespace

engine::ui::TemplateView PanelContext::Panel(const std::string& templateName) const {
  return library.Instantiate(templateName, canvas->transform());
}

void BuildParkPanels(const GameContent& content, LocationWorlds& worlds) {
  // Held to the end of the function because the context keeps just a reference to the library.
  std::shared_ptr<const engine::ui::TemplateLibrary> library = GameTemplates();
  PanelSprites sprites =
      PanelSprites::Load(ContentFolder() / "park" / "panel_sprites.json", library->theme());
  PanelContext context{.content = content,
                       .library = *library,
                       .sprites = std::move(sprites),
                       .canvas = nullptr,
                       .openSfx = content.sounds.Get("pop"),
                       .closeSfx = content.sounds.Get("whoosh"),
                       .clickSfx = content.sounds.Get("click")};
  engine::ui::TemplateView canvas = context.library.Instantiate(kCanvasTemplate, nullptr);
  if (!canvas) {
    // Without a canvas the managers are left off the worlds too.
    return;
  }
  // Built inactive, so each panel's component is enabled once its scene values are set.
  context.canvas = canvas.root()->gameObject();
  context.canvas->SetActive(false);
  // Drawn in this order, so the rating prompt is over every other panel.
  BuildOrnamentsPanel(context);
  BuildLocationsPanel(context);
  BuildSettingsPanel(context);
  BuildRatePanel(context);
  if (engine::Settings::GetString("debug_timer", "SPLASHFALL_DEBUG_TIMER", "") == "1") {
    BuildDebugTimer(context);
  }
  context.canvas->SetActive(true);
  // The managers follow activation, so the panels' components are already on a live canvas when
  // they are added.
  AddOrnamentsManagers(worlds);
  AddLocationsManager(worlds);
}

}  // namespace scenes
