#pragma once
// What building the park's panels shares: the templates and theme, the swapped pictures,
// the canvas the panels go on, and the panels' three sounds.
#include <string>

#include "engine/ui/templates/template_library.h"
#include "engine/ui/templates/template_view.h"
#include "park/menus/menu_wiring.h"
#include "scenes/game_content.h"
#include "scenes/park_panels/panel_sprites.h"
#include "scenes/world/location_worlds.h"

namespace scenes {

struct PanelContext {
  const GameContent& content;
  const engine::ui::TemplateLibrary& library;
  PanelSprites sprites;
  engine::GameObject* canvas = nullptr;
  SfxClip openSfx;   // a panel opens
  SfxClip closeSfx;  // a panel closes
  SfxClip clickSfx;  // a button inside a panel

  // A fresh instance of `templateName` on the canvas.
  engine::ui::TemplateView Panel(const std::string& templateName) const;
};

// The component `T` of the node at `path`, held weakly (null, logged, when missing).
template <class T>
engine::Ref<T> Bind(const engine::ui::TemplateView& view, std::string_view path) {
  return engine::Ref<T>(view.Find<T>(path));
}

// Adds the panel component `T` to the canvas and builds its template `templateName` there,
// hidden, into `view`; null (logged by the library) when the template is missing.
template <class T>
T* AddPanel(const PanelContext& context, const std::string& templateName,
            engine::ui::TemplateView& view) {
  auto* component = context.canvas->AddComponent<T>();
  view = context.Panel(templateName);
  if (!view) {
    return nullptr;
  }
  view.root()->gameObject()->SetActive(false);
  return component;
}

inline engine::Ref<engine::GameObject> BindObject(const engine::ui::TemplateView& view,
                                                  std::string_view path) {
  return engine::Ref<engine::GameObject>(view.FindObject(path));
}

void BuildOrnamentsPanel(const PanelContext& context);
void AddOrnamentsManagers(LocationWorlds& worlds);
void BuildLocationsPanel(const PanelContext& context);
void AddLocationsManager(LocationWorlds& worlds);
void BuildSettingsPanel(const PanelContext& context);
void BuildRatePanel(const PanelContext& context);
void BuildDebugTimer(const PanelContext& context);

}  // namespace scenes
