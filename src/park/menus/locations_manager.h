#pragma once
// Keeps the scene objects of the current location shown and every other location's hidden,
// at start and on every LOCATION_SWITCHED. `locations` is indexed by location number.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"

class LocationsManager : public engine::Component {
 public:
  // Set in the scene.
  std::vector<engine::Ref<engine::GameObject>> locations;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(locations); }
  void OnEnable() override;
  void Start() override;

  void LocationSwitched();
};
