/*
 * Assembles a location under one inactive root and records the pieces other code needs in its
 * ParkWorld component. The order of the steps matters: the navigation mesh is stored before the
 * customer templates are built from it, and the customer pool exists before the queue is given it.
 * Within the castle step the spawner is created before the slide packs, which are registered with
 * it as they are built.
 */
#include "scenes/world/world_builder.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/particles/particle_system.h"
#include "engine/render/components/light.h"
#include "engine/render/components/render_pass.h"
#include "engine/ui/icons/icon_painter.h"
#include "park/sim/coin_splash_effect.h"
#include "park/sim/scene_tap_listerner.h"
#include "scenes/world/castle_builder.h"
#include "scenes/world/exit_indicators_builder.h"
#include "scenes/world/figure_builder.h"
#include "scenes/world/ground_builder.h"
#include "scenes/world/pool_builder.h"
#include "scenes/world/prop_builder.h"
#include "scenes/world/scene_parts.h"
#include "scenes/world/slide_pack_builder.h"
#include "scenes/world/world_nav_mesh.h"

namespace scenes {
namespace {

constexpr const char* kNewSlideSound = "levelup";

// A shower of coins near the top of the view whenever a panel or the drone grants coins.
void BuildCoinSplash(engine::Transform* camera) {
  // As a child of the camera, the effect keeps its place in the view, 1.6 up and 8 ahead, wherever
  // the camera goes.
  engine::GameObject* holder = AddEmpty(camera, "CoinSplash", {0.0f, 1.6f, 8.0f});
  // Kept inactive until CoinSplashEffect has its particle system, then switched on again at the
  // end; under the hidden location root it still does not become active yet.
  holder->SetActive(false);
  auto* coins = holder->AddComponent<engine::particles::ParticleSystem>();
  coins->main.looping = false;
  coins->main.playOnAwake = false;
  coins->main.duration = 1.0f;
  coins->main.startLifetime = {0.8f, 1.3f};
  coins->main.startSpeed = {2.5f, 4.5f};
  coins->main.startSize = {0.14f, 0.22f};
  coins->main.gravityModifier = 0.6f;
  // No steady emission: the coins come from the burst alone, once the system is played.
  coins->emission.rateOverTime = 0.0f;
  coins->emission.bursts = {{0.0f, 30, 1, 0.1f}};
  coins->shape.angle = 40.0f;
  coins->shape.radius = 0.4f;
  coins->renderer.texture = engine::ui::IconPainter::Texture(engine::ui::IconShape::Coin);
  holder->AddComponent<CoinSplashEffect>()->particles = coins;
  holder->SetActive(true);
}

engine::render::CameraComponent* BuildCamera(const CameraData& data, engine::Transform* parent) {
  engine::GameObject* eye = AddEmpty(parent, "Main Camera", data.position);
  eye->transform()->LookAt(data.lookAt);
  auto* camera = eye->AddComponent<engine::render::CameraComponent>();
  camera->fieldOfView = data.fieldOfView;
  camera->backgroundColor = data.background;
  camera->farClipPlane = 300.0f;
  BuildCoinSplash(eye->transform());
  return camera;
}

void BuildSun(const SunData& data, engine::Transform* parent) {
  engine::GameObject* sun = AddEmpty(parent, "Sun", glm::vec3(0.0f));
  // The sun sits at the origin, so looking at the point named by the direction means facing along
  // it; a location moved away from the origin would skew the light. The direction must not be
  // zero, since it is normalised.
  sun->transform()->LookAt(glm::normalize(data.direction));
  auto* light = sun->AddComponent<engine::render::Light>();
  light->color = glm::vec3(data.color);
  light->intensity = data.intensity;
  light->ambient = glm::vec3(data.ambient);
}

void BuildOrnaments(const ParkWorldData& data, ParkMeshes& meshes, ParkWorld& world,
                    engine::Transform* parent) {
  engine::Transform* root = AddEmpty(parent, "Ornaments", glm::vec3(0.0f))->transform();
  for (const auto& [name, ornament] : data.ornaments) {
    engine::Transform* group = AddEmpty(root, name.c_str(), glm::vec3(0.0f))->transform();
    // Indexing creates the entry even when an ornament has no places, so every ornament in the
    // data can be found by name.
    auto& objects = world.ornamentObjects[name];
    for (const PropData& place : ornament.places) {
      engine::GameObject* object = BuildProp(place, meshes, group);
      // Each object is hidden on its own while its group stays on, so they can be shown one by
      // one.
      object->SetActive(false);
      objects.emplace_back(object);
    }
  }
}

CustomersObjectPool* BuildCustomersPool(const ParkWorldData& data, ParkWorld& world,
                                        engine::Transform* parent) {
  engine::GameObject* templates = AddEmpty(parent, "Templates", glm::vec3(0.0f));
  // The inactive parent keeps all templates out of the running scene, whatever their own active
  // flags say.
  templates->SetActive(false);
  // Reads the mesh from the world, so world.navMesh has to be set before this function runs.
  const FigureTemplates made =
      BuildFigureTemplates(data.figures, world.navMesh, templates->transform());
  auto* pool =
      AddEmpty(parent, "CustomersPool", glm::vec3(0.0f))->AddComponent<CustomersObjectPool>();
  // The pool keeps the templates in the order the figure builder made them.
  for (Customer* customer : made.customers) {
    pool->customerTemplates.emplace_back(customer);
  }
  pool->coinTemplate = made.coin;
  pool->splashesTemplate = made.splash;
  return pool;
}

// The slide packs and the indicators over their slides, handed to the spawner.
void BuildSlides(const ParkWorldData& data, ParkMeshes& meshes, CustomerSpawner& spawner,
                 engine::Transform* parent) {
  engine::Transform* root = AddEmpty(parent, "SlidePacks", glm::vec3(0.0f))->transform();
  std::vector<std::vector<engine::Transform*>> tops;
  for (size_t p = 0; p < data.slidePacks.size(); ++p) {
    SlidePackParts pack = BuildSlidePack(data.slidePacks[p], static_cast<int>(p), meshes, root);
    // Packs are added in data order, so slidesByLevel[p] is slidePacks[p], and tops keeps the same
    // order.
    spawner.slidesByLevel.emplace_back(pack.pack);
    tops.push_back(pack.tops);
  }
  // Called after the loop because the indicators are shared between packs: each one needs the
  // matching slide points of all of them.
  for (engine::ui::Image* indicator : BuildExitIndicators(tops, parent)) {
    spawner.exitIndicators.emplace_back(indicator);
  }
}

// Puts the tap listener, spawner, queue and lobby on the castle object itself, then connects them
// to the signs and light that the castle builder returned. It expects world.pool to be filled
// already, and leaves the spawner, queue and lobby in world for the caller.
void BuildCastleAndRides(const ParkWorldData& data, const LocationSettings& settings,
                         const GameContent& content, ParkMeshes& meshes, ParkWorld& world,
                         engine::Transform* parent) {
  CastleParts castle = BuildCastle(data, meshes, parent);
  castle.castle->AddComponent<SceneTapListerner>();
  auto* spawner = castle.castle->AddComponent<CustomerSpawner>();
  auto* queue = castle.castle->AddComponent<Queue>();
  auto* lobby = castle.castle->AddComponent<Lobby>();
  spawner->locationSettings = settings;
  spawner->discoverNewSlideSfx = content.sounds.Get(kNewSlideSound);
  // The spawner must exist by now, since the packs and indicators are appended to its lists.
  BuildSlides(data, meshes, *spawner, parent);
  // Taken from the world as it stands now; built before the pool, the queue would be left without
  // one.
  queue->objectPool = world.pool;
  queue->lobbyEntrance = AddEmpty(parent, "LobbyEntrance", data.lobbyEntrance)->transform();
  queue->spawnPoint = AddEmpty(parent, "SpawnPoint", data.spawnPoint)->transform();
  queue->billboardText = castle.queueCount;
  lobby->billboardText = castle.lobbyCount;
  lobby->_light = castle.lobbyLight;
  world.spawner = spawner;
  world.queue = queue;
  world.lobby = lobby;
}

}  // namespace

ParkWorld* BuildLocationWorld(const ParkWorldData& data, const LocationSettings& settings,
                              const GameContent& content, ParkMeshes& meshes,
                              engine::Transform* parent,
                              std::shared_ptr<engine::nav::NavMesh> navMesh) {
  engine::GameObject* root =
      engine::GameObject::Create("Location " + std::to_string(data.locationNumber), parent);
  // Switched off before anything is attached, so no part of the location becomes active half
  // built. It is still off on return, and the caller decides when to show it.
  root->SetActive(false);
  auto* world = root->AddComponent<ParkWorld>();
  world->locationNumber = data.locationNumber;
  // The parameter is empty after this move, so later steps have to read the mesh from world.
  world->navMesh = std::move(navMesh);
  engine::Transform* place = root->transform();
  world->camera = BuildCamera(data.camera, place);
  BuildSun(data.sun, place);
  BuildGround(data.ground, meshes, place);
  BuildPool(data.pool, meshes, place);
  engine::Transform* decor = AddEmpty(place, "Decor", glm::vec3(0.0f))->transform();
  // Decoration is left switched on and appears with the location, unlike the ornaments, which
  // start hidden one by one.
  for (const PropData& prop : data.decor) {
    BuildProp(prop, meshes, decor);
  }
  BuildOrnaments(data, meshes, *world, place);
  // Must come after the mesh is stored above and before the castle step below, which passes this
  // pool to the queue.
  world->pool = BuildCustomersPool(data, *world, place);
  BuildCastleAndRides(data, settings, content, meshes, *world, place);
  return world;
}

}  // namespace scenes
