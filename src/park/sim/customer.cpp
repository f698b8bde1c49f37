/*
 * Moves a figure on foot, switches its pose and effects, and carries it through being hidden and
 * shown again. SetDestination, Walk and StopWalking share walk_, whose routine handle tells
 * whether a walk is running. Hiding pauses a ride but ends a walk; OnEnable resumes the one and
 * asks for the other anew. Leave hands the figure back to the pool and clears what would disturb
 * its next use.
 */
#include "park/sim/customer.h"

#include <glm/geometric.hpp>

#include "engine/core/reference_visitor.h"
#include "park/core/event_manager.h"
#include "park/sim/customer_spawner.h"
#include "park/sim/customers_object_pool.h"

void Customer::SetDestination(glm::vec3 destination, std::function<void()> action) {
  if (speedUp) {
    Show(speedParticlesStars, true);
    Show(speedParticles, false);
  }
  SetState(kStateWalking);
  if (engine::nav::NavMeshAgent* agent = Agent()) {
    agent->SetDestination(destination);
  }
  destinationReached = false;
  lastDestination = destination;
  walk_.arrivalActions.push_back(std::move(action));
  if (!walk_.routine) {
    walk_.routine = StartRoutine(Walk());
  }
}

engine::Routine Customer::Walk() {
  co_await engine::WaitUntil([this] { return ReachedDestination(); });
  // Cleared before the actions run, so that an action calling SetDestination starts a new routine
  // instead of relying on this one, which is ending.
  walk_.routine = {};
  destinationReached = true;
  if (speedUp) {
    Show(speedParticlesStars, false);
    Show(speedParticles, false);
  }
  SetState(kStateStanding);
  // Moved out of the member because an action may call SetDestination, which would append to the
  // very list being looped over.
  std::vector<std::function<void()>> actions = std::move(walk_.arrivalActions);
  walk_.arrivalActions.clear();
  for (auto& action : actions) {
    if (!isActiveAndEnabled()) {
      break;  // an earlier action put the figure away
    }
    if (action) {
      action();
    }
  }
}

// Hiding a figure ends its walk; the actions waiting for it are dropped with it.
void Customer::StopWalking() {
  if (walk_.routine) {
    StopRoutine(walk_.routine);
    walk_.routine = {};
  }
  walk_.arrivalActions.clear();
}

void Customer::WarpAgent(glm::vec3 point) {
  if (engine::nav::NavMeshAgent* agent = Agent()) {
    agent->Warp(point);
  }
}

void Customer::ActivateAgent(bool on) {
  if (engine::nav::NavMeshAgent* agent = Agent()) {
    agent->SetEnabled(on);
  }
}

bool Customer::ReachedDestination() {
  engine::nav::NavMeshAgent* agent = Agent();
  if (!agent) {
    return true;  // a figure without legs is wherever it is going
  }
  return glm::distance(transform()->position(), agent->destination()) <= kArrivalDistance;
}

// A standing figure only gets the flag; its stars appear when SetDestination next sets it walking.
void Customer::StartSpeedParticles() {
  speedUp = true;
  if (sliding) {
    Show(speedParticles, true);
  } else if (!destinationReached) {
    Show(speedParticlesStars, true);
  }
}

void Customer::StopSpeedParticles() {
  speedUp = false;
  Show(speedParticles, false);
  Show(speedParticlesStars, false);
}

void Customer::OnEnable() {
  if (tweenSequence.IsActive()) {
    tweenSequence.TogglePause();  // a ride paused while hidden goes on
  }
  engine::nav::NavMeshAgent* agent = Agent();
  if (agent && agent->enabled() && !destinationReached) {
    // Resumes without an action, since OnDisable dropped those that were waiting.
    SetDestination(lastDestination);
  }
  if (walkingToFinish) {
    // Hidden on its way out: it is done. Back in the pool it must hear nothing, so it does
    // not subscribe.
    Leave();
    return;
  }
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::START_BOOST, [this] { StartSpeedParticles(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::STOP_BOOST, [this] { StopSpeedParticles(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::NEW_SLIDE_PACK, [this] { NewSlidePackUnlocked(); }));
}

void Customer::OnDisable() {
  if (tweenSequence.IsActive()) {
    tweenSequence.TogglePause();
  }
  StopWalking();
}

void Customer::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(nmAgent, pool, spawner, animator, speedParticles, speedParticlesStars);
}

engine::nav::NavMeshAgent* Customer::Agent() {
  if (!nmAgent) {
    nmAgent = GetComponent<engine::nav::NavMeshAgent>();
  }
  return nmAgent.get();
}

void Customer::SetState(int state) {
  if (animator) {
    animator->SetInteger("State", state);
  }
}

void Customer::Show(const engine::Ref<engine::GameObject>& effect, bool shown) {
  if (effect && effect->activeSelf() != shown) {
    effect->SetActive(shown);
  }
}

void Customer::Leave() {
  // Without this, a later enable or disable of the reused figure could toggle its old ride.
  tweenSequence.Forget();
  ActivateAgent(false);
  // Left set, it would make the next OnEnable send the figure straight back to the pool.
  walkingToFinish = false;
  if (pool) {
    pool->ReturnToPool(this);
  }
}
