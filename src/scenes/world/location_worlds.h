#pragma once
// Keeps exactly one location's world shown: the current location's. Its worlds are built at
// scene load, all hidden; when enabled it shows the current one, and on LOCATION_SWITCHED it
// hides the old world and shows the new one. A location without a world hides them all (and
// says so in the log).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "scenes/world/park_world.h"

namespace scenes {

class LocationWorlds : public engine::Component {
 public:
  LocationWorlds() = default;
  LocationWorlds(const LocationWorlds&) = default;

  std::vector<engine::Ref<ParkWorld>> worlds;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(worlds); }
  void OnEnable() override;

  // Shows the world of the game manager's current location, hides the others.
  void LocationSwitched();
  // The world shown, or null.
  ParkWorld* shown() const;
};

}  // namespace scenes
