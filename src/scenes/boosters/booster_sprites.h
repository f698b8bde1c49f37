#pragma once
// Gives each round booster its offer pictures: the waiting ring and its icon, painted by the
// UI toolkit. The pictures live on the render device, which exists once frames are drawn, so
// they are made before the first frame rather than when the scene is built; the first offer
// comes long after.
//
// Set in the scene: `boosters` with the icon shape of each.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/icons/icon_shape.h"
#include "park/boosters/booster_base.h"

namespace scenes {

class BoosterSprites : public engine::Component {
 public:
  struct Entry {
    engine::Ref<General::RoundBooster::BoosterBase> booster;
    engine::ui::IconShape icon = engine::ui::IconShape::Star;
  };

  BoosterSprites() = default;
  BoosterSprites(const BoosterSprites&) = default;

  std::vector<Entry> boosters;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void Start() override;
};

}  // namespace scenes
