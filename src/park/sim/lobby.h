#pragma once
// The castle's lobby: a first-in, first-out store of customers waiting out of sight for the
// next slide wave. It sits on the same object as the location's CustomerSpawner and takes
// that spawner's LocationSettings. Its billboard shows the count and the capacity ("3/10").
//
// Set in the scene: `billboardText` (a Text3D over the castle door) and `_light` (the lobby's
// Light; hard shadows while the lobby is small, none from 19 places on, which keeps a crowded
// castle readable). Both may be left empty.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/render/components/light.h"
#include "engine/render/components/text3d.h"
#include "park/core/location_settings.h"
#include "park/sim/customer.h"

class Lobby : public engine::Component {
 public:
  // From this capacity on the lobby light casts no shadows.
  static constexpr int32_t kNoShadowCapacity = 19;
  // The walk from the door into the lobby: this far along +z, over this many seconds.
  static constexpr float kWalkInDistance = 2.0f;
  static constexpr float kWalkInSeconds = 1.0f;

  Lobby() = default;
  Lobby(const Lobby&) = default;

  engine::Ref<engine::render::Text3D> billboardText;
  const LocationSettings* locationSettings = nullptr;  // the spawner's, once started
  int32_t lobbyCapacity = 0;
  std::deque<engine::Ref<Customer>> customersInLobby;
  engine::Ref<engine::render::Light> _light;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(billboardText, _light); }
  void OnEnable() override;
  void Start() override;

  void SetLobbyCapacity();
  bool IsLobbyFull() const;
  // The way in from the queue: a short walk through the door, hidden when it ends.
  void PutCustomerInLobby(Customer* customer);
  void PutCustomerInLobbyInvisibly(Customer* customer);
  // No capacity check: a bus may overfill the lobby.
  void PutCustomersFromBus(const std::vector<Customer*>& customers);
  // The first customer who has finished walking in, shown again; none when the lobby is
  // empty or the first one is still on the way in (it then goes to the back).
  Customer* GetCustomerOutOfLobby();

 private:
  void RefreshBillboard();
};
