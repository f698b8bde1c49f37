#pragma once
// Shows a location's bought ornaments in the park: level L of an ornament shows the first L
// objects of its list. At start they appear at once; objects bought later wait hidden until
// the ornaments panel closes, then appear together, each with a burst of `effectTemplate`
// copies on it and on each of its direct children, cleared after two seconds.
//
// One manager sits on each location's world, so it hears purchases only while its location
// is the current one.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/routine.h"

class OrnamentsManager : public engine::Component {
 public:
  static constexpr float kEffectSeconds = 2.0f;
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  // Set in the scene.
  ObjectList iceCream;
  ObjectList palmsAndPlants;
  ObjectList bar;
  ObjectList buoys;
  ObjectList chairs;
  ObjectList stones;
  ObjectList lighthouse;
  ObjectList aquaGun;
  ObjectList lifeGuard;
  engine::Ref<engine::GameObject> effectTemplate;

  // Runtime state.
  ObjectList unlockedObjects;
  bool start = true;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(iceCream, palmsAndPlants, bar, buoys, chairs, stones, lighthouse, aquaGun, lifeGuard,
          effectTemplate, unlockedObjects, effects_);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OrnamentUpgraded();
  void OrnamentMenuClosed();

  void IceCreamCarUpgraded() { Refresh("IceCream", iceCream); }
  void PalmsUpgraded() { Refresh("Palm", palmsAndPlants); }
  void BarUpgraded() { Refresh("Bar", bar); }
  void BuoyUpgraded() { Refresh("Buoys", buoys); }
  void ChairsUpgraded() { Refresh("Chairs", chairs); }
  void StonesUpgraded() { Refresh("Stones", stones); }
  void LighthouseUpgraded() { Refresh("Lighthouse", lighthouse); }
  void AquaGunUpgraded() { Refresh("Aquaguns", aquaGun); }
  void LifeGuardUpgraded() { Refresh("Lifeguards", lifeGuard); }

 private:
  void Refresh(const std::string& ornamentName, const ObjectList& objects);
  engine::Routine Reveal();
  void PlaceEffect(const engine::GameObject& at);
  void ClearEffects();

  // Runtime state.
  ObjectList effects_;  // copies of the effect still playing
};
