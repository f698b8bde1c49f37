/*
 * Builds the ornaments menu with an inactive row template, and gives each world a manager holding
 * its ornament objects and a sparkle effect. The two builders don't call each other: the first
 * needs only the panel context, the second the worlds already built. World objects are looked up
 * by ornament name, and a name without objects gives an empty list.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/icons/icon_painter.h"
#include "park/menus/ornaments_manager.h"
#include "park/menus/ornaments_menu.h"
#include "scenes/park_panels/panel_context.h"
#include "scenes/world/park_world.h"

namespace scenes {
namespace {

// The entry every ornament's row is copied from, kept inactive beside the panel.
OrnamentMenuElement* BuildElementTemplate(const PanelContext& context) {
  engine::GameObject* holder = engine::GameObject::Create("Templates", context.canvas->transform());
  // Switched off before the row is created under it, so the template's components don't start
  // running as if it were a real row.
  holder->SetActive(false);
  engine::ui::TemplateView view =
      context.library.Instantiate("ornament_element", holder->transform());
  // The menu is then left without a row template, while its panel and buttons stay bound.
  if (!view) {
    return nullptr;
  }
  auto* element = view.root()->gameObject()->AddComponent<OrnamentMenuElement>();
  element->button = Bind<engine::ui::Button>(view, "button");
  element->activeImage = BindObject(view, "Frame/activeImage");
  element->activeIMG = Bind<engine::ui::Image>(view, "Frame/activeImage/activeIMG");
  element->inActiveIMG = Bind<engine::ui::Image>(view, "Frame/inActiveIMG");
  element->adImage = BindObject(view, "adImage");
  element->nameTXT = Bind<engine::ui::Text>(view, "nameTXT");
  element->descriptionTXT = Bind<engine::ui::Text>(view, "descriptionTXT");
  element->levelParent = engine::Ref<engine::Transform>(view.Rect("levelParent"));
  // The row gets the whole sprite set rather than one picture, since the template isn't tied to a
  // particular ornament.
  element->sprites = context.sprites.all();
  return element;
}

// A short burst of golden sparkles where an ornament appears.
engine::GameObject* BuildSparkle(engine::Transform* parent) {
  engine::GameObject* sparkle = engine::GameObject::Create("OrnamentSparkle", parent);
  // Inactive while it is set up, so playOnAwake can't start it with default values; it plays once
  // the object, or a copy of it, is made active.
  sparkle->SetActive(false);
  auto* particles = sparkle->AddComponent<engine::particles::ParticleSystem>();
  particles->main.looping = false;
  particles->main.playOnAwake = true;
  particles->main.duration = 0.6f;
  particles->main.startLifetime = {0.6f, 1.1f};
  particles->main.startSpeed = {1.5f, 3.2f};
  particles->main.startSize = {0.18f, 0.34f};
  particles->main.startColor = {glm::vec4(1.0f, 0.85f, 0.3f, 1.0f), glm::vec4(1.0f)};
  // Negative gravity makes the sparkles drift upwards instead of falling.
  particles->main.gravityModifier = -0.15f;
  // With no steady rate, every sparkle comes from the burst at time 0, and as looping is off it
  // happens once per play.
  particles->emission.rateOverTime = 0.0f;
  particles->emission.bursts = {{0.0f, 18, 1, 0.1f}};
  particles->shape.angle = 60.0f;
  particles->shape.radius = 0.5f;
  // The end colour has zero alpha, so each sparkle fades out over its life instead of vanishing at
  // full strength.
  particles->overLifetime.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
  particles->renderer.texture = engine::ui::IconPainter::Texture(engine::ui::IconShape::Star);
  return sparkle;
}

// Returns a list of its own, so the manager's lists are separate from the world's map.
OrnamentsManager::ObjectList ObjectsOf(const ParkWorld& world, const std::string& ornamentName) {
  auto found = world.ornamentObjects.find(ornamentName);
  return found == world.ornamentObjects.end() ? OrnamentsManager::ObjectList{} : found->second;
}

}  // namespace

void BuildOrnamentsPanel(const PanelContext& context) {
  engine::ui::TemplateView view;
  auto* menu = AddPanel<OrnamentsMenu>(context, "ornaments_menu", view);
  if (menu == nullptr) {
    return;
  }
  menu->menuPanel = view.root()->gameObject();
  menu->closeBtn = Bind<engine::ui::Button>(view, "Dialog/closeBtn");
  menu->backPanelBtn = Bind<engine::ui::Button>(view, "backPanelBtn");
  menu->openPanelSfx = context.openSfx;
  menu->buttonClickSfx = context.clickSfx;
  menu->menuScroll = engine::Ref<engine::Transform>(view.Rect("Dialog/Scroll/menuScroll"));
  // May be null when the row's template is missing.
  menu->menuElementTemplate = BuildElementTemplate(context);
}

void AddOrnamentsManagers(LocationWorlds& worlds) {
  for (const auto& world : worlds.worlds) {
    if (!world) {
      continue;
    }
    auto* manager = world->gameObject()->AddComponent<OrnamentsManager>();
    // The keys are the names used in the world's map and don't always match the fields:
    // palmsAndPlants reads "Palm" and aquaGun reads "Aquaguns". A key that matches nothing leaves
    // its list empty without any message, so check the spelling on both sides when renaming.
    manager->iceCream = ObjectsOf(*world, "IceCream");
    manager->palmsAndPlants = ObjectsOf(*world, "Palm");
    manager->bar = ObjectsOf(*world, "Bar");
    manager->buoys = ObjectsOf(*world, "Buoys");
    manager->chairs = ObjectsOf(*world, "Chairs");
    manager->stones = ObjectsOf(*world, "Stones");
    manager->lighthouse = ObjectsOf(*world, "Lighthouse");
    manager->aquaGun = ObjectsOf(*world, "Aquaguns");
    manager->lifeGuard = ObjectsOf(*world, "Lifeguards");
    // Each world gets its own sparkle under its own root, so the effect is switched off and
    // removed together with that world.
    manager->effectTemplate = BuildSparkle(world->transform());
  }
}

}  // namespace scenes
