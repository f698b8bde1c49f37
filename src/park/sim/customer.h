#pragma once
// One visitor figure. It walks the park's navigation mesh while it stands in the queue line
// and on its way out, and follows a slide's paths as one tween sequence while it rides
// (customer_ride.cpp). Figures are recycled by their CustomersObjectPool and never destroyed.
//
// The figure template must provide (set in the scene, copied with the template):
//   - a NavMeshAgent on the figure, on the location's navigation mesh (fetched as `nmAgent`
//     when first needed); the pool switches it off, the queue and the ride end switch it on;
//   - `animator`: an Animator whose controller declares the int parameter "State"
//     (0 standing, 1 walking or climbing, 2 sliding, 3 splashing);
//   - `speedParticles` and `speedParticlesStars`: the children "SpeedParticles" (trail while
//     riding) and "SpeedParticlesStars" (stars while walking), hidden.
// A copy made from the template re-points these references at its own parts. The floating
// coin of a payment turns to the main camera (CameraComponent::main()).
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/tween/sequence.h"
#include "park/sim/scene_point.h"

class CustomersObjectPool;
class CustomerSpawner;
namespace engine::render {
class Billboard;
class Text3D;
}  // namespace engine::render

class Customer : public engine::Component {
 public:
  // Animator "State" values.
  static constexpr int kStateStanding = 0;
  static constexpr int kStateWalking = 1;
  static constexpr int kStateSliding = 2;
  static constexpr int kStateSplashing = 3;
  // Within this distance of the agent's destination a walk has arrived.
  static constexpr float kArrivalDistance = 1.0f;
  // With this many customers out of the pool, finished riders leave at once.
  static constexpr int kCrowdLimit = 40;

  Customer() = default;
  Customer(const Customer&) = default;

  engine::Ref<engine::nav::NavMeshAgent> nmAgent;
  engine::Ref<CustomersObjectPool> pool;
  engine::Ref<CustomerSpawner> spawner;
  engine::tween::Sequence tweenSequence;
  bool destinationReached = true;
  bool sliding = false;
  bool speedUp = false;
  bool walkingToFinish = false;
  glm::vec3 lastDestination{0.0f};
  engine::Ref<engine::anim::Animator> animator;
  engine::Ref<engine::GameObject> speedParticles;
  engine::Ref<engine::GameObject> speedParticlesStars;

  // Walks to `destination` and runs `action` (if any) on arrival. A call while a walk is
  // running redirects it: arrival is measured against the agent's current destination, so
  // every walk asked for arrives together at the newest target, and each one's action runs
  // then, in the order they were asked for. One routine carries them all, which keeps a long
  // line that moves up on every admission from piling up a routine per step.
  void SetDestination(glm::vec3 destination, std::function<void()> action = {});
  void WarpAgent(glm::vec3 point);
  void ActivateAgent(bool on);
  bool ReachedDestination();

  // The ride (customer_ride.cpp).
  void Slide(const ScenePath& entrancePath, const ScenePath& slidePath,
             const ScenePath& swimingPath, glm::vec3 exit, float slideSpeed);
  void CustomerDone();
  void CoinFadeOut(engine::render::Text3D* coinText, engine::render::Billboard* coinSprite,
                   engine::GameObject* coin, engine::GameObject* splash);

  // Event handlers, heard while the figure is active.
  void StartSpeedParticles();
  void StopSpeedParticles();
  void NewSlidePackUnlocked();

  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  engine::nav::NavMeshAgent* Agent();
  engine::Routine Walk();
  void StopWalking();
  void SetState(int state);
  static void Show(const engine::Ref<engine::GameObject>& effect, bool shown);
  // Back to the pool: the sequence forgotten, the agent off.
  void Leave();
  void RideEnd(glm::vec3 exit);
  void AppendPathMoves(engine::tween::Sequence& sequence, const ScenePath& path, float slideSpeed);
  engine::GameObject* ShowSplash();
  void ShowCoin(int32_t amount, engine::GameObject* splash);

  // The running walk and what waits for its arrival. A figure copied from a template starts
  // standing, whatever the template was doing.
  struct WalkState {
    engine::RoutineHandle routine;
    std::vector<std::function<void()>> arrivalActions;
    WalkState() = default;
    WalkState(const WalkState&) {}
    WalkState& operator=(const WalkState&) = delete;
  };
  WalkState walk_;
};
