// "GameScene"'s world, built from the shipped content: one world per location, only the
// current one shown, worlds swapped on a location switch, every slide pack complete, every
// walk on the navigation mesh, and the park running: customers queue, ride and pay.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "engine/render/components/camera_component.h"
#include "engine/render/components/render_pass.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/screen.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/game_manager/event_recorder.h"
#include "park/sim/coin_splash_effect.h"
#include "park/sim/screen_tap/screen_tap.h"
#include "park/sim/slide.h"
#include "scenes/park_scene_fixture.h"
#include "scenes/world/figure_builder.h"
#include "scenes/world/pool_builder.h"
#include "scenes/world/prop_builder.h"
#include "scenes/world/slide_pack_builder.h"

namespace {

using scenes::ParkWorld;

// The tests use one index for the built worlds, their content and their settings, so the three
// lists must keep the same location order.
constexpr size_t kLocations = 3;

// Within this distance of the navigation mesh a point counts as on it.
constexpr float kOnMesh = 0.5f;

// Compares x and z only, so a point's height does not matter. With the nearest mesh point at (3,
// 0, 4), a point at (3, 2, 4.4) is 0.4 away and counts as on the mesh at the default tolerance.
// When the mesh offers no nearest point the answer is false.
bool OnMesh(const engine::nav::NavMesh& mesh, glm::vec3 point, float tolerance = kOnMesh) {
  auto nearest = mesh.NearestPoint(point);
  return nearest &&
         glm::distance(glm::vec2(nearest->x, nearest->z), glm::vec2(point.x, point.z)) <= tolerance;
}

// Goes through the hidden worlds as well as the shown one: all of them are built when the park
// loads, not when the player first visits them.
TEST_F(ParkSceneTest, EveryLocationHasAWholeWorld) {
  LoadPark();
  ASSERT_NE(worlds(), nullptr);
  ASSERT_EQ(worlds()->worlds.size(), kLocations);
  for (size_t n = 0; n < kLocations; ++n) {
    SCOPED_TRACE("location " + std::to_string(n));
    ParkWorld* world = worlds()->worlds[n].get();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->locationNumber, static_cast<int>(n));
    ASSERT_TRUE(world->spawner && world->queue && world->lobby && world->camera && world->pool);
    ASSERT_NE(world->navMesh, nullptr);
    EXPECT_GT(world->navMesh->polygonCount(), 0);
    EXPECT_EQ(world->spawner->locationSettings.locationNumber, static_cast<int32_t>(n));
    EXPECT_EQ(world->spawner->slidesByLevel.size(), 3u);
    EXPECT_EQ(world->spawner->exitIndicators.size(), 3u);
    EXPECT_NE(world->spawner->discoverNewSlideSfx, nullptr);
    EXPECT_TRUE(world->queue->lobbyEntrance && world->queue->spawnPoint);
    EXPECT_TRUE(world->queue->billboardText && world->lobby->billboardText && world->lobby->_light);
    EXPECT_EQ(world->queue->objectPool.get(), world->pool.get());
    EXPECT_EQ(world->pool->customerTemplates.size(),
              static_cast<size_t>(content->worlds[n].figures.templates));
    EXPECT_TRUE(world->pool->coinTemplate && world->pool->splashesTemplate);
    EXPECT_EQ(world->camera->fieldOfView, content->worlds[n].camera.fieldOfView);
    // Enough objects for every level of every ornament, all hidden until bought.
    for (const Ornament& ornament : content->park.locationSettings[n].ornaments) {
      // One of the levels needs no object, hence the minus one: an ornament with 8 entries in its
      // levels needs at least 7 objects.
      const auto& objects = world->ornamentObjects[ornament.ornamentName];
      EXPECT_GE(objects.size(), ornament.levels.size() - 1) << ornament.ornamentName;
      // Asks for each object's own flag. In a hidden world the state in the hierarchy would be off
      // anyway and would prove nothing about the ornament.
      EXPECT_TRUE(std::none_of(objects.begin(), objects.end(),
                               [](const auto& o) { return o->activeSelf(); }));
    }
  }
}

TEST_F(ParkSceneTest, OnlyTheCurrentLocationsWorldIsShown) {
  LoadPark();
  ASSERT_NE(shownWorld(), nullptr);
  EXPECT_EQ(shownWorld()->locationNumber, 0);
  for (const auto& world : worlds()->worlds) {
    EXPECT_EQ(world->gameObject()->activeInHierarchy(), world->locationNumber == 0);
  }
  // Each world has a camera of its own, yet only the shown world's may be registered for
  // rendering. A count above one would mean that a hidden world still takes part in drawing.
  EXPECT_EQ(engine::render::RenderPass::Current().cameras().size(), 1u);
  EXPECT_EQ(engine::render::CameraComponent::main(), shownWorld()->camera.get());
  // The first slides level shows pack 0 with its first slide only.
  const auto& packs = shownWorld()->spawner->slidesByLevel;
  EXPECT_TRUE(packs[0]->activeSelf());
  EXPECT_FALSE(packs[1]->activeSelf());
  EXPECT_FALSE(packs[2]->activeSelf());
  EXPECT_TRUE(packs[0]->GetChild(0)->activeSelf());
  EXPECT_FALSE(packs[0]->GetChild(1)->activeSelf());
}

// Goes from location 0 to 1 and back. Ten seconds pass before the first switch so that the world
// being left has customers in it, which makes the swap happen in a running park and not in an
// empty one.
TEST_F(ParkSceneTest, SwitchingLocationSwapsTheWorlds) {
  LoadPark();
  GameManager* game = GameManager::Instance;
  ASSERT_NE(game, nullptr);
  StepSeconds(10);
  // This pointer is held across both switches and compared at the end: leaving a location hides
  // its world and keeps the object, and coming back shows the same one again.
  ParkWorld* first = shownWorld();
  ASSERT_GT(first->pool->_CurSpawnCount, 0) << "customers are about";
  game->UnlockLocation(1);
  game->SwitchLocation(1);
  StepFrames(2);
  ParkWorld* second = shownWorld();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->locationNumber, 1);
  EXPECT_FALSE(first->gameObject()->activeInHierarchy());
  EXPECT_EQ(engine::render::CameraComponent::main(), second->camera.get());
  EXPECT_EQ(engine::render::RenderPass::Current().cameras().size(), 1u);
  EXPECT_TRUE(second->spawner->slidesByLevel[0]->activeSelf()) << "its spawner has started";
  StepSeconds(10);
  EXPECT_GT(second->pool->_CurSpawnCount, 0) << "the new location fills with customers";

  game->SwitchLocation(0);
  StepFrames(1);
  EXPECT_EQ(shownWorld(), first);
  EXPECT_FALSE(second->gameObject()->activeInHierarchy());
}

// Checks 27 slides, 3 locations by 3 packs by 3 slides, including those in hidden worlds and
// packs. For each it follows the customer's route in order: entrance path, slide path, swim path,
// then the walk to the exit.
TEST_F(ParkSceneTest, EverySlideOfEveryPackHasItsRide) {
  LoadPark();
  for (size_t n = 0; n < kLocations; ++n) {
    ParkWorld* world = worlds()->worlds[n].get();
    for (size_t p = 0; p < 3; ++p) {
      engine::GameObject* pack = world->spawner->slidesByLevel[p].get();
      const scenes::SlidePackData& data = content->worlds[n].slidePacks[p];
      for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("location " + std::to_string(n) + " pack " + std::to_string(p) + " slide " +
                     std::to_string(k));
        auto* slide = pack->GetChild(k)->GetComponent<TORVIK::Slide>();
        ASSERT_NE(slide, nullptr) << "child k of the pack is slide k";
        // The entrance path is exactly two points, and the one at index 1 is the tower top, which
        // is compared with the tower's height below.
        ASSERT_EQ(slide->customerEntrancePath.size(), 2u);
        ASSERT_GE(slide->customerSlidePath.size(), 5u) << "smoothed into many points";
        ASSERT_GE(slide->customerSwimPath.size(), 1u);
        ASSERT_TRUE(slide->customerExit);
        // The ride climbs to the tower top, slides down to the water and swims to the edge.
        const glm::vec3 top = slide->customerSlidePath.front()->position();
        const glm::vec3 bottom = slide->customerSlidePath.back()->position();
        // The climb's last point and the slide's first point are both held to the same height,
        // within half a unit. For a tower of height 4, anything from 3.5 to 4.5 passes, so the two
        // may differ slightly from each other.
        EXPECT_NEAR(slide->customerEntrancePath[1]->position().y, data.tower.height, 0.5f);
        EXPECT_NEAR(top.y, data.tower.height, 0.5f);
        EXPECT_LT(bottom.y, 0.5f);
        // Each point is compared with the one before it, with 0.05 of slack for tiny rises. After
        // a point at height 2.00, one at 2.04 passes and one at 2.06 fails. The slack applies to
        // each step, not to the slide as a whole.
        for (size_t i = 1; i < slide->customerSlidePath.size(); ++i) {
          EXPECT_LE(slide->customerSlidePath[i]->position().y,
                    slide->customerSlidePath[i - 1]->position().y + 0.05f)
              << "a slide only goes down";
        }
        // The swim ends where a walker can take over, and the exit is on the ground.
        EXPECT_TRUE(OnMesh(*world->navMesh, slide->customerSwimPath.back()->position(), 1.5f));
        EXPECT_TRUE(OnMesh(*world->navMesh, slide->customerExit->position()));
        // Two points can both lie near the mesh and still be on parts that do not connect, so the
        // path between them must also be complete.
        auto walk = world->navMesh->FindPath(slide->customerSwimPath.back()->position(),
                                             slide->customerExit->position());
        EXPECT_TRUE(walk.complete);
      }
    }
  }
}

// Changes to the queue settings, to the entrance's position or to the scenery around it can push
// the end of the line off the mesh; this test ties them together for every location.
TEST_F(ParkSceneTest, TheLongestLineStandsOnWalkableGround) {
  LoadPark();
  for (size_t n = 0; n < kLocations; ++n) {
    SCOPED_TRACE("location " + std::to_string(n));
    ParkWorld* world = worlds()->worlds[n].get();
    const LocationSettings& settings = content->park.locationSettings[n];
    const glm::vec3 entrance = world->queue->lobbyEntrance->position();
    const glm::vec3 spawn = world->queue->spawnPoint->position();
    EXPECT_TRUE(OnMesh(*world->navMesh, spawn));
    EXPECT_TRUE(world->navMesh->FindPath(spawn, entrance).complete);
    // The full line at the biggest queue, with one bus on top of it.
    const int places = settings.queueInitialCapacity +
                       settings.queueCapacityIncrement * settings.queueMaxLevel +
                       Queue::kBusCustomers;
    // With an initial capacity of 5, an increment of 2, a top level of 10 and a bus of 20, the
    // line would have 5 + 2 * 10 + 20 = 45 places, numbered 0 to 44.
    for (int i = 0; i < places; ++i) {
      EXPECT_TRUE(OnMesh(*world->navMesh, Queue::LinePlace(entrance, i))) << "place " << i;
    }
    // The walk into the lobby ends inside the castle.
    const scenes::CastleData& castle = content->worlds[n].castle;
    // Customers walk in towards positive z. The stopping point may lie up to half the castle's
    // depth plus 0.5 from its centre: for a centre at z 20 and a depth of 6, it must be between
    // 16.5 and 23.5. Only z is compared.
    const glm::vec3 inside = entrance + glm::vec3(0.0f, 0.0f, Lobby::kWalkInDistance);
    EXPECT_LT(std::abs(inside.z - castle.center.z), castle.size.z * 0.5f + 0.5f);
  }
}

// The 45 seconds are stepped by hand, so they are game time and not waiting time. They must be
// long enough for a customer to arrive, queue and finish a ride, because the balance is expected
// to have grown by then.
TEST_F(ParkSceneTest, TheParkRunsCustomersQueueRideAndPay) {
  LoadPark();
  GameManager* game = GameManager::Instance;
  const uint64_t before = game->softCurrency();
  StepSeconds(45);
  ParkWorld* world = shownWorld();
  EXPECT_GT(game->softCurrency(), before) << "rides have paid";
  // The line must not be empty, so that the billboard is checked with a real count. Its text is
  // the line's length and the capacity, such as "4/10".
  EXPECT_FALSE(world->queue->customersQueue.empty());
  EXPECT_EQ(world->queue->billboardText->text, std::to_string(world->queue->customersQueue.size()) +
                                                   "/" +
                                                   std::to_string(world->queue->queueCapacity));
  // The indicator over the slide in use shows; those of the unused positions do not.
  auto alpha = [&](size_t k) {
    // The indicator's visibility is set on its parent, which carries the CanvasGroup, so the alpha
    // is read one step up from the indicator itself.
    return world->spawner->exitIndicators[k]
        ->transform()
        ->parent()
        ->gameObject()
        ->GetComponent<engine::ui::CanvasGroup>()
        ->alpha();
  };
  EXPECT_EQ(alpha(0), 1.0f);
  EXPECT_EQ(alpha(1), 0.0f);
}

// Follows a tap all the way: the injected click goes through the event system, which turns it into
// a ray from the main camera, and the castle that is hit sends the event the recorder hears.
TEST_F(ParkSceneTest, ATapOnTheCastleOpensTheCastleMenu) {
  LoadPark();
  auto& events = engine::ui::EventSystem::Current();
  events.SetSceneRay([](glm::vec2 point) {
    return engine::render::CameraComponent::MainCameraRay(point, engine::ui::Screen::size());
  });
  auto* recorder = engine::GameObject::Create("Recorder")->AddComponent<EventRecorder>();
  // Aims 1.5 above the castle's centre point, and projects that through the real camera so that
  // the test still hits the castle when the camera's placement changes.
  const glm::vec3 castle = content->worlds[0].castle.center + glm::vec3(0.0f, 1.5f, 0.0f);
  const glm::vec2 screen = engine::ui::Screen::size();
  const glm::vec3 window =
      engine::render::CameraComponent::main()->ToCamera(screen).WorldToScreenPoint(castle);
  // Screen points count y upwards from the bottom while clicks count it downwards from the top, so
  // y is flipped: on a screen 1920 high, 1200 becomes 720.
  engine::input::Input::Current().InjectClick({window.x, screen.y - window.y});
  StepFrames(3);
  EXPECT_EQ(std::count(recorder->heard.begin(), recorder->heard.end(), EventKind::OPEN_CASTLE_MENU),
            1);
  // A tap on open sand does not.
  recorder->heard.clear();
  // The record was emptied first, so the zero expected below concerns this tap alone and not the
  // event from the first one.
  engine::input::Input::Current().InjectClick({10.0f, 10.0f});
  StepFrames(3);
  EXPECT_EQ(std::count(recorder->heard.begin(), recorder->heard.end(), EventKind::OPEN_CASTLE_MENU),
            0);
  // Takes the ray callback off the event system again, so that it does not outlast the test.
  events.SetSceneRay({});
}

// Compares each template with the next one. In the last round the second index equals the number
// of templates, so the picker must also accept an index one past the last.
TEST(FigureColorsTest, NeighbouringTemplatesDifferInEveryPart) {
  auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
  ASSERT_EQ(loaded.error, "");
  const scenes::FigureLooks& looks = loaded.content.worlds[0].figures;
  std::set<std::tuple<float, float, float>> shirts;
  for (int i = 0; i < looks.templates; ++i) {
    const scenes::FigureColors a = scenes::PickFigureColors(looks, i);
    const scenes::FigureColors b = scenes::PickFigureColors(looks, i + 1);
    EXPECT_NE(a.shirt, b.shirt);
    EXPECT_NE(a.shorts, b.shorts);
    EXPECT_NE(a.skin, b.skin);
    EXPECT_NE(a.hair, b.hair);
    // The set needs an ordering, which a tuple of the three channels provides; equal shirts fall
    // together, so its size is the number of different colours.
    shirts.insert({a.shirt.r, a.shirt.g, a.shirt.b});
  }
  EXPECT_GE(shirts.size(), 6u) << "a crowd of many colours";
}

}  // namespace

namespace {

// Walkers leave the pool along its rim: nothing that stands in their way may stand on it.
TEST(ParkWorldContentTest, PropsLeaveThePoolRimFree) {
  // Ornament places are checked together with the fixed decor, since an ornament bought later
  // stands in the walkers' way just the same.
  auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
  ASSERT_EQ(loaded.error, "");
  constexpr float kWalkway = 1.0f;  // room for a walker beyond the rim
  for (const scenes::ParkWorldData& world : loaded.content.worlds) {
    std::vector<scenes::PropData> props = world.decor;
    for (const auto& [name, ornament] : world.ornaments) {
      props.insert(props.end(), ornament.places.begin(), ornament.places.end());
    }
    for (const scenes::PropData& prop : props) {
      // The footprint grows with the prop's scale: 0.5 for the kind at scale 2 makes 1.0.
      const float footprint = scenes::PropFootprint(prop.kind) * prop.scale;
      if (footprint <= 0.0f) {
        continue;  // floats, or may be brushed past
      }
      // DepthInPool is positive inside the pool, so the negated value is the distance outside it.
      // With a rim of 0.8 and a footprint of 1.0, a prop must be at least 0.8 + 1.0 + 1.0 = 2.8
      // away.
      const float outside = -scenes::DepthInPool(world.pool, {prop.position.x, prop.position.z});
      EXPECT_GE(outside, world.pool.rimWidth + kWalkway + footprint)
          << "location " << world.locationNumber << ": " << prop.kind << " at " << prop.position.x
          << ", " << prop.position.z;
    }
  }
}

}  // namespace

namespace {

TEST_F(ParkSceneTest, ATouchShowsAMarkerThereForAMoment) {
  LoadPark();
  Features::ScreenTap::ScreenTap* screenTap = nullptr;
  for (engine::GameObject* root : loop.scenes().GetActiveScene().GetRootGameObjects()) {
    screenTap =
        screenTap != nullptr ? screenTap : root->GetComponent<Features::ScreenTap::ScreenTap>();
  }
  ASSERT_NE(screenTap, nullptr);
  ASSERT_EQ(screenTap->objects.size(),
            static_cast<size_t>(Features::ScreenTap::ScreenTap::kInitialMarkers));
  // The marker is expected at exactly these numbers, so its position uses the same coordinates as
  // the click, with no flip of y as in the castle test.
  engine::input::Input::Current().InjectClick({200.0f, 300.0f});
  StepFrames(3);
  auto shown = std::find_if(screenTap->objects.begin(), screenTap->objects.end(),
                            [](const auto& marker) { return marker->gameObject()->activeSelf(); });
  ASSERT_NE(shown, screenTap->objects.end());
  EXPECT_EQ(glm::vec2((*shown)->transform()->position()), glm::vec2(200.0f, 300.0f));
  EXPECT_GT((*shown)->transform()->Find("Ring")->localScale().x, 0.3f) << "the ring pops up";
  // The iterator found above is used again here, which relies on the list of markers not growing
  // in between; no further tap is made.
  StepSeconds(0.5);
  EXPECT_FALSE((*shown)->gameObject()->activeSelf());
}

// The count is checked at zero before the event, so the particles seen two frames later come from
// it. The effect is looked up beneath the shown world's camera, which is why the shower stays with
// the view.
TEST_F(ParkSceneTest, GrantedCoinsShowerFromTheTopOfTheView) {
  LoadPark();
  auto* splash = shownWorld()->camera->GetComponentInChildren<CoinSplashEffect>();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(splash->particles);
  EXPECT_EQ(splash->particles->particleCount(), 0u);
  EventManager::TriggerEvent(EventKind::SHOW_COIN_SPLASH);
  StepFrames(2);
  EXPECT_GT(splash->particles->particleCount(), 0u);
}

}  // namespace
