/*
 * Runs the line from the pool to the lobby door. Update adds a customer when the timer is due and
 * passes the arrived head on to the lobby; events add more between those times. The index in
 * customersQueue is the place in line, so whenever customers join or leave, SetDestinations must
 * run to send everyone to the right spot. Start takes the settings from the spawner on the same
 * object before it works out the period and capacity.
 */
#include "park/sim/queue.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "park/core/balance_math.h"
#include "park/core/event_manager.h"
#include "park/sim/customer_spawner.h"
#include "park/sim/location_progress.h"

void Queue::OnEnable() {
  KeepWhileEnabled(EventManager::StartListening(EventKind::UPGRADE_QUEUE_CAPACITY,
                                                [this] { SetQueueCapacity(); }));
  KeepWhileEnabled(EventManager::StartListening(EventKind::UPGRADE_QUEUE_FREQUENCY,
                                                [this] { SetSpawnPeriod(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::CUSTOMER_HIT_POOL, [this] { SpawnCustomer(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::CUSTOMER_BUS_ARRIVED, [this] { BusBoost(); }));
}

void Queue::Start() {
  customersQueue.clear();
  timer = 0.0f;
  if (CustomerSpawner* spawner = GetComponent<CustomerSpawner>()) {
    locationSettings = &spawner->locationSettings;
  } else {
    engine::Log::Error("[Queue]", "no CustomerSpawner on {}", name());
  }
  SetSpawnPeriod();
  SetQueueCapacity();
  lobby = GetComponent<Lobby>();
}

void Queue::Update() {
  timer += engine::Time::deltaTime;
  // customerFrequency is a period in seconds, not a rate. SpawnCustomer resets the timer only when
  // the line has room, so with a full line the timer stays due and the call repeats each frame.
  if (timer >= customerFrequency) {
    SpawnCustomer();
  }
  if (customersQueue.empty() || !lobby) {
    return;
  }
  Customer* head = customersQueue.front().get();
  if (head && head->ReachedDestination() && !lobby->IsLobbyFull()) {
    MoveCustomerToLobby();
  }
}

void Queue::SetSpawnPeriod() {
  if (const LocationData* progress = LocationProgress(locationSettings)) {
    customerFrequency = BalanceMath::CalculateCustomerFrequency(*locationSettings,
                                                                progress->customerFrequencyLevel);
  }
}

void Queue::SetQueueCapacity() {
  if (const LocationData* progress = LocationProgress(locationSettings)) {
    queueCapacity =
        BalanceMath::CalculateQueueCapacity(*locationSettings, progress->queueCapacityLevel);
    RefreshBillboard();
  }
}

// Also runs on CUSTOMER_HIT_POOL, and then the timer restarts too, so the next timed arrival comes
// a full period after that one.
void Queue::SpawnCustomer() {
  if (!objectPool || !lobby) {
    return;
  }
  if (static_cast<int64_t>(customersQueue.size()) < queueCapacity) {
    timer = 0.0f;
    AppendNewcomer();
    SetDestinations();
    RefreshBillboard();
    return;
  }
  // A full line: only a long line overflows into the lobby, one customer a frame while the
  // timer stays due.
  if (queueCapacity < kOverflowCapacity || lobby->IsLobbyFull()) {
    return;
  }
  if (Customer* customer = objectPool->GetCustomer()) {
    customer->ActivateAgent(false);
    lobby->PutCustomerInLobbyInvisibly(customer);
  }
}

// Ignores the capacity and gives no destination; the caller checks the first where it matters and
// calls SetDestinations afterwards.
void Queue::AppendNewcomer() {
  Customer* customer = objectPool->GetCustomer();
  if (!customer) {
    return;
  }
  customersQueue.emplace_back(customer);
  customer->ActivateAgent(true);
  if (spawnPoint) {
    customer->WarpAgent(spawnPoint->position());
  }
}

// Needs a live head and room in the lobby, both checked by Update. The reference is copied before
// the erase, which destroys the list's own entry. The agent goes off first because the lobby moves
// the figure by a tween.
void Queue::MoveCustomerToLobby() {
  engine::Ref<Customer> head = customersQueue.front();
  customersQueue.erase(customersQueue.begin());
  head->ActivateAgent(false);
  RefreshBillboard();
  lobby->PutCustomerInLobby(head.get());
  SetDestinations();
}

void Queue::SetDestinations() {
  if (!lobbyEntrance) {
    return;
  }
  glm::vec3 entrance = lobbyEntrance->position();
  for (size_t i = 0; i < customersQueue.size(); ++i) {
    if (Customer* customer = customersQueue[i].get()) {
      customer->SetDestination(LinePlace(entrance, static_cast<int>(i)));
    }
  }
}

// Measured from the entrance, place 4 is the corner at z - 4. Place 5 stands at x - 1, z - 4, and
// place 7 at x - 3, z - 4.
glm::vec3 Queue::LinePlace(glm::vec3 entrance, int index) {
  if (index < kStraightPlaces) {
    return entrance + static_cast<float>(index) * glm::vec3(0.0f, 0.0f, -1.0f);
  }
  float aside = static_cast<float>(index - (kStraightPlaces - 1));
  return {entrance.x - aside, entrance.y, entrance.z - static_cast<float>(kStraightPlaces - 1)};
}

// Takes up to 50 figures from the pool, alternating between lobby and line, and leaves the timer
// alone. A line of 4 at capacity 10 grows to 29, and SpawnCustomer then adds nobody to it until it
// is below 10 again.
void Queue::BusBoost() {
  if (!objectPool || !lobby) {
    return;
  }
  std::vector<Customer*> bus;
  for (int i = 0; i < kBusCustomers; ++i) {
    if (Customer* rider = objectPool->GetCustomer()) {
      rider->ActivateAgent(false);
      bus.push_back(rider);
    }
    AppendNewcomer();
  }
  lobby->PutCustomersFromBus(bus);
  SetDestinations();
  RefreshBillboard();
}

void Queue::RefreshBillboard() {
  if (billboardText) {
    billboardText->text = fmt::format("{}/{}", customersQueue.size(), queueCapacity);
  }
}
