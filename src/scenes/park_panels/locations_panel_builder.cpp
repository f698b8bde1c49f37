/*
 * Builds the menu that lists the park's locations, and separately gathers the roots of their
 * worlds for a manager. The menu gets one entry per location in the global settings, titled from
 * the world data with the same number. That number links settings, world data and world roots; it
 * counts from 0 in the data and from 1 in the names shown.
 */
#include <cctype>
#include <string>

#include "park/menus/locations_manager.h"
#include "park/menus/locations_menu.h"
#include "park/menus/locations_menu_element.h"
#include "scenes/park_panels/panel_context.h"
#include "scenes/world/park_world.h"

namespace scenes {
namespace {

// The name painted over the location's castle gate ("PALM LAGOON"), as a title ("Palm
// Lagoon"); "Location N" where the world has none.
std::string DisplayName(const GameContent& content, int32_t number) {
  for (const ParkWorldData& world : content.worlds) {
    // Worlds are matched by their stored number, not by their place in the list; one without a
    // title falls through to the numbered name.
    if (world.locationNumber != number || world.castle.title.empty()) {
      continue;
    }
    std::string name = world.castle.title;
    bool wordStart = true;
    for (char& c : name) {
      // The character functions need a non-negative value, and a plain char may be negative, hence
      // the cast.
      const auto letter = static_cast<unsigned char>(c);
      c = static_cast<char>(wordStart ? std::toupper(letter) : std::tolower(letter));
      // Only a space starts a new word, so "PALM LAGOON" gives "Palm Lagoon" but a hyphenated
      // "NORTH-WEST" would give "North-west".
      wordStart = c == ' ';
    }
    return name;
  }
  return "Location " + std::to_string(number + 1);
}

void BuildEntry(const PanelContext& context, const LocationParameters& location,
                engine::Transform* entries) {
  engine::ui::TemplateView view = context.library.Instantiate("location_element", entries);
  if (!view) {
    return;
  }
  // The entry is named after its location number, so scripts find it whatever it shows.
  engine::GameObject* root = view.root()->gameObject();
  root->name = "Location " + std::to_string(location.number + 1);
  if (auto* name = view.Find<engine::ui::Text>("Name")) {
    name->SetText(DisplayName(context.content, location.number));
  }
  // Enabled, and refreshed, each time the panel opens.
  auto* entry = root->AddComponent<LocationsMenuElement>();
  entry->button = Bind<engine::ui::Button>(view, "button");
  entry->buttonlockedPanel = BindObject(view, "buttonlockedPanel");
  entry->levelTxt = Bind<engine::ui::Text>(view, "buttonlockedPanel/levelTxt");
  entry->infoTxt = Bind<engine::ui::Text>(view, "Info/infoTxt");
  entry->locationIcon = Bind<engine::ui::Image>(view, "Frame/locationIcon");
  entry->locationActive = context.sprites.Get("locationActive");
  entry->locationInactive = context.sprites.Get("locationInactive");
  entry->locationUnknown = context.sprites.Get("locationUnknown");
  // The number stays counted from 0 here, while the object's name above adds 1: number 0 is
  // "Location 1".
  entry->number = location.number;
}

}  // namespace

void BuildLocationsPanel(const PanelContext& context) {
  engine::ui::TemplateView view;
  // AddPanel fills `view`, which everything below reads, so the null check has to come first.
  auto* menu = AddPanel<LocationsMenu>(context, "locations_menu", view);
  if (menu == nullptr) {
    return;
  }
  menu->panel = view.root()->gameObject();
  menu->closeBtn = Bind<engine::ui::Button>(view, "Dialog/closeBtn");
  menu->backgroundCloseBtn = Bind<engine::ui::Button>(view, "backgroundCloseBtn");
  menu->openPanelSfx = context.openSfx;
  menu->buttonClickSfx = context.clickSfx;
  for (const LocationParameters& location : context.content.park.globalSettings.locations) {
    BuildEntry(context, location, view.Rect("Dialog/Entries"));
  }
}

// Beside the worlds' own switcher, the locations' roots by location number.
void AddLocationsManager(LocationWorlds& worlds) {
  auto* manager = worlds.gameObject()->AddComponent<LocationsManager>();
  for (const auto& world : worlds.worlds) {
    if (!world) {
      continue;
    }
    const auto number = static_cast<size_t>(world->locationNumber);
    // The list grows to fit the highest number so far: worlds 2 and then 0 make it three long,
    // with slot 1 left empty. Numbers must not be negative, as the cast would make them huge.
    if (manager->locations.size() <= number) {
      manager->locations.resize(number + 1);
    }
    manager->locations[number] = world->gameObject();
  }
}

}  // namespace scenes
