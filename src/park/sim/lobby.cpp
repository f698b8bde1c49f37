/*
 * Holds customers between the queue and the slides, with the capacity read from the location's
 * progress. Customers enter by walking, invisibly or by bus, and leave through
 * GetCustomerOutOfLobby. A figure's active flag doubles as its state: active in the list means
 * still walking in, hidden means ready to leave.
 */
#include "park/sim/lobby.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "park/core/balance_math.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/sim/customer_spawner.h"
#include "park/sim/location_progress.h"

void Lobby::OnEnable() {
  KeepWhileEnabled(EventManager::StartListening(EventKind::UPGRADE_LOBBY_CAPACITY,
                                                [this] { SetLobbyCapacity(); }));
  // On the first enable the settings are not known yet and Start sets the capacity. A later enable
  // reads it again, which catches upgrades made while the lobby was not listening.
  if (locationSettings) {
    SetLobbyCapacity();
  }
}

void Lobby::Start() {
  customersInLobby.clear();
  if (CustomerSpawner* spawner = GetComponent<CustomerSpawner>()) {
    locationSettings = &spawner->locationSettings;
  } else {
    engine::Log::Error("[Lobby]", "no CustomerSpawner on {}", name());
  }
  SetLobbyCapacity();
}

void Lobby::SetLobbyCapacity() {
  const LocationData* progress = LocationProgress(locationSettings);
  if (!progress) {
    return;
  }
  lobbyCapacity =
      BalanceMath::CalculateLobbyCapacity(*locationSettings, progress->lobbyCapacityLevel);
  RefreshBillboard();
  // A capacity of 18 keeps the shadows, 19 turns them off.
  if (_light) {
    _light->shadows = lobbyCapacity < kNoShadowCapacity;
  }
}

// The test is "at least" because a bus may overfill the lobby: 33 customers at capacity 10 still
// count as full. With capacity 0 even an empty lobby is full.
bool Lobby::IsLobbyFull() const {
  return static_cast<int64_t>(customersInLobby.size()) >= lobbyCapacity;
}

// Callers check IsLobbyFull first, since a refused customer is put in no list. The customer takes
// up a place from the start of the walk, not from its end.
void Lobby::PutCustomerInLobby(Customer* customer) {
  if (IsLobbyFull()) {
    return;
  }
  engine::Transform* figure = customer->transform();
  glm::vec3 inside = figure->position() + glm::vec3(0.0f, 0.0f, kWalkInDistance);
  engine::GameObject* object = customer->gameObject();
  engine::tween::DOMove(figure, inside, kWalkInSeconds).OnComplete([object] {
    object->SetActive(false);
  });
  customersInLobby.emplace_back(customer);
  RefreshBillboard();
}

void Lobby::PutCustomerInLobbyInvisibly(Customer* customer) {
  if (IsLobbyFull()) {
    return;
  }
  customer->gameObject()->SetActive(false);
  customersInLobby.emplace_back(customer);
  RefreshBillboard();
}

void Lobby::PutCustomersFromBus(const std::vector<Customer*>& customers) {
  for (Customer* customer : customers) {
    customer->gameObject()->SetActive(false);
    customersInLobby.emplace_back(customer);
  }
  RefreshBillboard();
}

Customer* Lobby::GetCustomerOutOfLobby() {
  while (!customersInLobby.empty()) {
    engine::Ref<Customer> first = customersInLobby.front();
    customersInLobby.pop_front();
    if (!first) {
      continue;  // only a scene being torn down loses figures
    }
    // One walker ends the call. With A walking and B hidden, this call returns none and leaves B,
    // A; the next call returns B.
    if (first->gameObject()->activeSelf()) {
      customersInLobby.push_back(first);  // still walking in
      return nullptr;
    }
    first->gameObject()->SetActive(true);
    RefreshBillboard();
    return first.get();
  }
  return nullptr;
}

void Lobby::RefreshBillboard() {
  if (billboardText) {
    billboardText->text = fmt::format("{}/{}", customersInLobby.size(), lobbyCapacity);
  }
}
