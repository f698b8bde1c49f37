#pragma once
// The burst of coins shown whenever a panel or the drone grants coins (SHOW_COIN_SPLASH),
// while the component is enabled.
//
// Set in the scene: `particles`, a non-looping ParticleSystem that does not play on awake.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/particles/particle_system.h"

class CoinSplashEffect : public engine::Component {
 public:
  CoinSplashEffect() = default;
  CoinSplashEffect(const CoinSplashEffect&) = default;

  engine::Ref<engine::particles::ParticleSystem> particles;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(particles); }
  void OnEnable() override;

  void ShowSplashEffect();
};
