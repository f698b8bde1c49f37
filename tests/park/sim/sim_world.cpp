/*
 * Assembles a small park from code, with geometry whose ride times can be worked out by hand.
 * Build creates the ground, the camera, the pool with its templates and the castle with its
 * slides, and keeps the pool and the castle inactive while their fields are filled. Activate then
 * brings those two to life in the order they were queued. FillLobby and Rider take customers from
 * the pool for tests that skip the queue.
 */
#include "park/sim/sim_world.h"

#include "engine/nav/nav_mesh_builder.h"
#include "engine/particles/particle_system.h"
#include "engine/render/components/billboard.h"
#include "engine/ui/rect_transform.h"

namespace {

engine::GameObject* Point(const char* name, engine::Transform* parent, glm::vec3 position,
                          glm::vec3 euler = glm::vec3(0.0f)) {
  engine::GameObject* point = engine::GameObject::Create(name, parent);
  point->transform()->SetPosition(position);
  point->transform()->SetEulerAngles(euler);
  return point;
}

ScenePath Path(engine::Transform* parent, std::initializer_list<glm::vec3> points) {
  ScenePath path;
  for (glm::vec3 p : points) {
    path.emplace_back(Point("point", parent, p, {0.0f, 90.0f, 0.0f})->transform());
  }
  return path;
}

}  // namespace

// The last term is the two hops, which last 0.1 and 0.05 times the speed and so grow with it. At
// speed 3 a ride takes 21 / 3 + 0.45 = 7.45 s, at speed 6 it takes 3.5 + 0.9 = 4.4 s.
float SimWorld::RideSeconds(float slideSpeed) {
  return (kClimb + kSlideLength + kSwimLength) / slideSpeed + 0.15f * slideSpeed;
}

void SimWorld::Build(const LocationSettings& settings) {
  // The ground comes first because the customer template's agent is given the mesh, and the pool
  // comes before the castle because the queue is given the pool.
  BuildGround();
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->transform()->SetPosition({0.0f, 30.0f, -30.0f});
  eye->transform()->SetEulerAngles({45.0f, 0.0f, 0.0f});
  camera = eye->AddComponent<engine::render::CameraComponent>();
  camera->fieldOfView = 35.0f;

  engine::GameObject* poolObject = engine::GameObject::Create("CustomersPool");
  // Inactive before the component is added, so the pool does not come alive until its templates
  // are set.
  poolObject->SetActive(false);
  pending_.push_back(poolObject);
  pool = poolObject->AddComponent<CustomersObjectPool>();
  pool->customerTemplates = {BuildCustomerTemplate()->GetComponent<Customer>()};
  pool->coinTemplate = BuildCoinTemplate();
  pool->splashesTemplate = BuildSplashTemplate();
  BuildCastle(settings);
}

void SimWorld::Activate() {
  // The pool was queued before the castle, so it is activated before the spawner, queue and lobby
  // that work with it.
  for (engine::GameObject* object : pending_) {
    object->SetActive(true);
  }
  pending_.clear();
}

// The line turns towards -x after five places and may grow past a hundred with buses: a
// strip of ground along -x carries it.
void SimWorld::BuildGround() {
  engine::nav::NavMeshBuilder builder;
  builder.AddGroundRectangle({0.0f, 0.0f, 0.0f}, {60.0f, 60.0f});
  // Spans x from -130 to -20 and z from 3 to 9, overlapping the main ground, which ends at x =
  // -30, so that the two join into one walkable surface.
  builder.AddGroundRectangle({-75.0f, 0.0f, 6.0f}, {110.0f, 6.0f});
  builder.AddBoxObstacle(kWallCenter, kWallHalf);
  mesh = builder.Build();
}

void SimWorld::BuildCastle(const LocationSettings& settings) {
  castle = engine::GameObject::Create("Castle");
  castle->SetActive(false);
  pending_.push_back(castle);
  spawner = castle->AddComponent<CustomerSpawner>();
  queue = castle->AddComponent<Queue>();
  lobby = castle->AddComponent<Lobby>();
  spawner->locationSettings = settings;
  newSlideClip = std::make_shared<engine::audio::AudioClip>();
  newSlideClip->samples.assign(48000, 0.25f);
  spawner->discoverNewSlideSfx = newSlideClip;
  BuildSlides(castle->transform());

  engine::Transform* at = castle->transform();
  queue->objectPool = pool;
  queue->lobbyEntrance = Point("LobbyEntrance", at, kLobbyEntrance)->transform();
  queue->spawnPoint = Point("SpawnPoint", at, kSpawnPoint)->transform();
  queueText =
      engine::GameObject::Create("QueueBillboard", at)->AddComponent<engine::render::Text3D>();
  queue->billboardText = queueText;
  lobbyText =
      engine::GameObject::Create("LobbyBillboard", at)->AddComponent<engine::render::Text3D>();
  lobby->billboardText = lobbyText;
  lobbyLight = engine::GameObject::Create("LobbyLight", at)->AddComponent<engine::render::Light>();
  lobby->_light = lobbyLight;
}

engine::GameObject* SimWorld::BuildCustomerTemplate() {
  figureController = std::make_shared<engine::anim::AnimatorController>();
  figureController->AddInteger("State");
  // The only state leaves the pose untouched: "State" can be set and read back by tests without
  // moving the figure.
  figureController->AddState("idle",
                             [](engine::anim::Pose&, float, const engine::anim::Animator&) {});

  engine::GameObject* figure = engine::GameObject::Create("Customer");
  // Templates stay out of pending_, so Activate leaves them hidden.
  figure->SetActive(false);
  auto* agent = figure->AddComponent<engine::nav::NavMeshAgent>();
  agent->SetNavMesh(mesh);
  agent->SetSpeed(3.5f);
  agent->SetAcceleration(20.0f);
  auto* animator = figure->AddComponent<engine::anim::Animator>(figureController);
  auto* customer = figure->AddComponent<Customer>();
  customer->animator = animator;
  // Each pair ties a child's name to the customer field that will point to it.
  for (auto [name, field] : {std::pair{"SpeedParticles", &customer->speedParticles},
                             std::pair{"SpeedParticlesStars", &customer->speedParticlesStars}}) {
    engine::GameObject* effect = engine::GameObject::Create(name, figure->transform());
    effect->SetActive(false);
    *field = effect;
  }
  return figure;
}

engine::GameObject* SimWorld::BuildCoinTemplate() {
  engine::GameObject* coin = engine::GameObject::Create("Coin");
  coin->SetActive(false);
  engine::GameObject::Create("Coin", coin->transform())->AddComponent<engine::render::Billboard>();
  engine::GameObject::Create("Amount", coin->transform())->AddComponent<engine::render::Text3D>();
  return coin;
}

engine::GameObject* SimWorld::BuildSplashTemplate() {
  engine::GameObject* splash = engine::GameObject::Create("Splash");
  splash->SetActive(false);
  auto* particles = engine::GameObject::Create("Drops", splash->transform())
                        ->AddComponent<engine::particles::ParticleSystem>();
  // With looping and play on awake both off, the drops appear only when something plays them, for
  // one second each time.
  particles->main.looping = false;
  particles->main.playOnAwake = false;
  particles->main.duration = 1.0f;
  return splash;
}

void SimWorld::BuildSlides(engine::Transform* parent) {
  for (int p = 0; p < 3; ++p) {
    packs[p] = engine::GameObject::Create("SlidePack", parent);
    // Packs and slides start hidden and are not queued in pending_; which of them show is left to
    // the spawner and the slides level.
    packs[p]->SetActive(false);
    spawner->slidesByLevel.emplace_back(packs[p]);
    for (int k = 0; k < 3; ++k) {
      engine::GameObject* object = engine::GameObject::Create("Slide", packs[p]->transform());
      object->SetActive(false);
      auto* slide = object->AddComponent<TORVIK::Slide>();
      engine::Transform* t = object->transform();
      // Positions stand at x = 8, 12 and 16. Slide 0 climbs from (8, 0, 0) to (8, 0, 6), slides 6
      // m along z and 6 m along x to (14, 6, 12), then swims from z = 14 to 17. The slide path's
      // literals have to add up to kSlideLength and start at kClimb's height mark along z, or
      // RideSeconds no longer matches the rides.
      float x = 8.0f + 4.0f * static_cast<float>(k);
      slide->customerEntrancePath = Path(t, {{x, 0, 0}, {x, 0, kClimb}});
      slide->customerSlidePath = Path(t, {{x, 6, 6}, {x, 6, 12}, {x + 6, 6, 12}});
      slide->customerSwimPath = Path(t, {{x + 6, 0, 14}, {x + 6, 0, 14 + kSwimLength}});
      slide->customerExit = Point("Exit", t, {x + 6, 0, 22})->transform();
      slides[p][k] = slide;
    }
  }
  for (int k = 0; k < 3; ++k) {
    // Indicators hang under the castle and not under a pack, one per slide position, so they stay
    // when the packs change.
    engine::GameObject* object = engine::GameObject::Create("ExitIndicator", parent);
    object->AddComponent<engine::ui::RectTransform>();
    indicators[k] = object->AddComponent<engine::ui::Image>();
    indicators[k]->SetType(engine::ui::Image::Type::Filled);
    spawner->exitIndicators.emplace_back(indicators[k]);
  }
}

std::vector<Customer*> SimWorld::FillLobby(int count) {
  std::vector<Customer*> customers;
  for (int i = 0; i < count; ++i) {
    Customer* customer = pool->GetCustomer();
    // The agent is switched off before the customer goes into the lobby, and the whole group
    // enters in one call, in the order it left the pool.
    customer->ActivateAgent(false);
    customers.push_back(customer);
  }
  lobby->PutCustomersFromBus(customers);
  return customers;
}

Customer* SimWorld::Rider() {
  Customer* customer = pool->GetCustomer();
  // A wave would set the spawner on its riders; one sent down a slide by hand needs it set here.
  customer->spawner = spawner;
  return customer;
}
