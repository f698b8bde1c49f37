#pragma once
// Sparkles over the round-booster offer while it waits: StartShining spawns a star first after
// 1 second and then every 0.5 seconds (scaled game time) until StopShining. Each star is a
// copy of `starTemplate` under `parent` at a random point within ±rangeX, ±rangeY of its
// anchor; it grows to full size over 0.25 s, shrinks to a quarter over the next 0.25 s, and is
// gone 0.5 s after it appeared.
//
// Set in the scene: `starTemplate` (an inactive template), `parent`, `rangeX`, `rangeY`.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"

namespace General::RoundBooster {

class ShiningStars : public engine::Component {
 public:
  static constexpr float kFirstStarDelay = 1.0f;
  static constexpr float kStarInterval = 0.5f;
  static constexpr float kGrowSeconds = 0.25f;
  static constexpr float kShrinkSeconds = 0.25f;
  static constexpr float kShrunkScale = 0.25f;

  ShiningStars() = default;
  ShiningStars(const ShiningStars&) = default;

  engine::Ref<engine::GameObject> starTemplate;
  engine::Ref<engine::GameObject> parent;
  float rangeX = 0.0f;
  float rangeY = 0.0f;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(starTemplate, parent); }

  void StartShining();
  void StopShining();
  void SpawnStar();
};

}  // namespace General::RoundBooster
