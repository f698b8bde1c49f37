/*
 * Assembles the park scene from the content: managers first, then the worlds, the HUD, the puzzle,
 * the tap markers and the panels. Each manager goes through AddConfigured, which delays activation
 * until its values are set. The worlds are built before the panels because the panels' managers
 * are added to them.
 */
#include "scenes/park_scene_builder.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/templates/template_library.h"
#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/audio/audio_manager.h"
#include "park/audio/vibrations_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "platform/ads/ad_services.h"
#include "scenes/game_templates.h"
#include "scenes/hud/hud_builder.h"
#include "scenes/park_panels/park_panels_builder.h"
#include "scenes/puzzle/puzzle_canvas_builder.h"
#include "scenes/world/park_worlds_builder.h"
#include "scenes/world/tap_markers_builder.h"

namespace scenes {
namespace {

// Objects are configured while inactive, so their Awake sees the scene values.
template <class T, class Configure>
T* AddConfigured(const char* name, Configure&& configure) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetActive(false);
  T* component = object->AddComponent<T>();
  // The callback runs before this function returns, so a lambda may capture the caller's locals by
  // reference.
  configure(*component);
  object->SetActive(true);
  return component;
}

}  // namespace

void BuildParkScene(const GameContent& content) {
  AddConfigured<EventManager>("EventManager", [](EventManager&) {});
  AddConfigured<GameManager>("GameManager", [&](GameManager& manager) {
    manager.globalSettings = content.park.globalSettings;
    manager.locationSettings = content.park.locationSettings;
    manager.upgradeSfx = content.sounds.Get("upgrade");
  });
  AddConfigured<AudioManager>("AudioManager", [](AudioManager& manager) {
    // The source shares the manager's still inactive object, so playOnAwake is off before
    // activation could start it.
    auto* source = manager.gameObject()->AddComponent<engine::audio::AudioSource>();
    source->playOnAwake = false;
    manager.sfxSource = source;
  });
  AddConfigured<VibrationsManager>("VibrationsManager", [](VibrationsManager&) {});
  AddConfigured<AnalyticsManager>("AnalyticsManager", [](AnalyticsManager&) {});
  AddConfigured<platform::AdServices>("AdServices", [](platform::AdServices& services) {
    services.uiFolder = GameTemplatesFolder();
  });
  AddConfigured<AdvertisementManager>("AdvertisementManager", [](AdvertisementManager&) {});
  LocationWorlds* worlds = BuildParkWorlds(content);
  // Keeps the library alive for the builders below, which take it by reference.
  const auto shared = GameTemplates();
  const engine::ui::TemplateLibrary& library = *shared;
  BuildHud(content, library);
  // It searches the scene for the upgrade row to wire its puzzle button, so a builder that makes
  // that row has to run earlier. A false result is ignored and the park is still built.
  puzzle::BuildPuzzle(content, library);
  BuildTapMarkers();
  BuildParkPanels(content, *worlds);
}

}  // namespace scenes
