#pragma once
// The root of one location's world, and what the rest of the game may want to find in it:
// its spawner, queue and lobby, its camera, its customer pool, its navigation mesh, its slide
// packs and the objects of each ornament (object i shown from ornament level i + 1 on, by the
// ornaments manager; all hidden as built).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/components/camera_component.h"
#include "park/sim/customer_spawner.h"
#include "park/sim/customers_object_pool.h"
#include "park/sim/queue.h"

namespace scenes {

class ParkWorld : public engine::Component {
 public:
  ParkWorld() = default;
  ParkWorld(const ParkWorld&) = default;

  int locationNumber = 0;
  engine::Ref<CustomerSpawner> spawner;
  engine::Ref<Queue> queue;
  engine::Ref<Lobby> lobby;
  engine::Ref<engine::render::CameraComponent> camera;
  engine::Ref<CustomersObjectPool> pool;
  std::shared_ptr<engine::nav::NavMesh> navMesh;
  std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> ornamentObjects;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(spawner, queue, lobby, camera, pool);
    for (auto& [ornament, objects] : ornamentObjects) {
      visit(objects);
    }
  }
};

}  // namespace scenes
