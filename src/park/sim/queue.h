#pragma once
// The queue line in front of the castle. New customers come from the pool at a steady rate
// (the customer frequency upgrade) and once per finished ride, appear at `spawnPoint` and
// walk up the line; the head walks into the lobby whenever it has arrived and the lobby has
// room. At a queue capacity of 24 and more a full line sends newcomers straight into the
// lobby. It sits on the same object as the location's CustomerSpawner and Lobby.
//
// Set in the scene: `objectPool`; `lobbyEntrance` (the front place of the line) and
// `spawnPoint`, both on the navigation mesh; `billboardText` (may be empty). The line runs
// from the entrance 4 m towards -z and then turns towards -x, one metre a place: the ground
// there must be walkable for the longest line (the queue capacity plus 25 for every bus that
// arrives before the line has moved up).
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/render/components/text3d.h"
#include "park/core/location_settings.h"
#include "park/sim/customers_object_pool.h"
#include "park/sim/lobby.h"
#include "park/sim/scene_point.h"

class Queue : public engine::Component {
 public:
  // From this capacity on, a full line overflows into the lobby.
  static constexpr int32_t kOverflowCapacity = 24;
  // How many customers a bus brings to the lobby, and as many again to the line.
  static constexpr int kBusCustomers = 25;
  // Places 0-4 lie straight behind the entrance; from here the line turns.
  static constexpr int kStraightPlaces = 5;

  Queue() = default;
  Queue(const Queue&) = default;

  engine::Ref<CustomersObjectPool> objectPool;
  ScenePoint lobbyEntrance;
  ScenePoint spawnPoint;
  engine::Ref<engine::render::Text3D> billboardText;
  engine::Ref<Lobby> lobby;
  const LocationSettings* locationSettings = nullptr;  // the spawner's, once started
  std::vector<engine::Ref<Customer>> customersQueue;
  float timer = 0.0f;
  float customerFrequency = 0.0f;
  int32_t queueCapacity = 0;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(objectPool, lobbyEntrance, spawnPoint, billboardText, lobby);
  }
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void SetSpawnPeriod();
  void SetQueueCapacity();
  void SpawnCustomer();
  void MoveCustomerToLobby();
  void SetDestinations();
  void BusBoost();

  // Where line place `index` (0 = head) stands, for an entrance at `entrance`.
  static glm::vec3 LinePlace(glm::vec3 entrance, int index);

 private:
  // A customer from the pool, walking, placed at the spawn point at the back of the line.
  void AppendNewcomer();
  void RefreshBillboard();
};
