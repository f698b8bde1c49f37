#pragma once
// A tiny park location built in code the way the scene builder builds one, for the tests
// and the benchmarks: a flat 60 m ground with a wall to walk round (and a strip along -x
// where a long queue line turns), a pool of customers, coins and splashes, the castle object
// carrying the spawner, the queue and the lobby, three slide packs of three slides, three
// exit indicators and the main camera. Build makes everything inactive with its scene fields
// filled; Activate shows it. The park's managers (event bus, game manager) must exist first.
//
// Every slide's ride: entrance points 6 m apart, two slide segments of 6 m, one swim segment
// of 3 m; so a ride at speed v lasts 21/v + 0.15 v seconds.
#include <array>
#include <memory>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/components/camera_component.h"
#include "engine/render/components/light.h"
#include "engine/render/components/text3d.h"
#include "park/sim/customer.h"
#include "park/sim/customer_spawner.h"
#include "park/sim/customers_object_pool.h"
#include "park/sim/lobby.h"
#include "park/sim/queue.h"
#include "park/sim/slide.h"

class SimWorld {
 public:
  static constexpr glm::vec3 kLobbyEntrance{0.0f, 0.0f, 10.0f};
  static constexpr glm::vec3 kSpawnPoint{0.0f, 0.0f, -10.0f};
  // A wall standing across x = -15, from z = -6 to z = 6.
  static constexpr glm::vec3 kWallCenter{-15.0f, 1.0f, 0.0f};
  static constexpr glm::vec3 kWallHalf{0.5f, 1.0f, 6.0f};
  static constexpr float kClimb = 6.0f;
  static constexpr float kSlideLength = 12.0f;
  static constexpr float kSwimLength = 3.0f;

  static float RideSeconds(float slideSpeed);

  void Build(const LocationSettings& settings);
  void Activate();

  // Customers taken out of the pool and hidden in the lobby, ready for a wave.
  std::vector<Customer*> FillLobby(int count);
  // A customer out of the pool, ready to ride with this location's spawner.
  Customer* Rider();
  TORVIK::Slide* SlideAt(int pack, int position) const { return slides[pack][position]; }

  std::shared_ptr<engine::nav::NavMesh> mesh;
  std::shared_ptr<engine::anim::AnimatorController> figureController;
  std::shared_ptr<engine::audio::AudioClip> newSlideClip;
  CustomersObjectPool* pool = nullptr;
  engine::GameObject* castle = nullptr;
  CustomerSpawner* spawner = nullptr;
  Queue* queue = nullptr;
  Lobby* lobby = nullptr;
  engine::render::Text3D* queueText = nullptr;
  engine::render::Text3D* lobbyText = nullptr;
  engine::render::Light* lobbyLight = nullptr;
  engine::render::CameraComponent* camera = nullptr;
  std::array<engine::GameObject*, 3> packs{};
  std::array<std::array<TORVIK::Slide*, 3>, 3> slides{};
  std::array<engine::ui::Image*, 3> indicators{};

 private:
  void BuildGround();
  engine::GameObject* BuildCustomerTemplate();
  engine::GameObject* BuildCoinTemplate();
  engine::GameObject* BuildSplashTemplate();
  void BuildCastle(const LocationSettings& settings);
  void BuildSlides(engine::Transform* parent);
  std::vector<engine::GameObject*> pending_;  // made inactive, shown by Activate
};
