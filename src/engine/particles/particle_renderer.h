#pragma once
// Knows every active particle system of a loop and draws them all into layer 0 of the
// frame's 3D scene, as a draw source of the loop's render pass. One instance per Loop
// (Loop::Service); systems register themselves while they are active and enabled, in
// constant time (pooled splashes and trails come and go all day), and are drawn in the order
// they joined.
#include "engine/core/loop.h"
#include "engine/render/components/render_registry.h"
#include "engine/render/draw_source.h"

namespace engine::render {
class RenderPass;
}

namespace engine::particles {

class ParticleSystem;

class ParticleRenderer : public render::DrawSource {
 public:
  explicit ParticleRenderer(Loop& loop);
  ~ParticleRenderer() override;
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;
  static ParticleRenderer& Current();

  void Register(ParticleSystem* system);
  void Unregister(ParticleSystem* system);
  size_t systemCount() const { return systems_.size(); }

  // Submits the particles of every active system as billboards.
  void Draw(render::Scene3D& scene) const;
  void DrawSceneLayer(render::Scene3D& scene, int layer) override;

 private:
  // Particles belong to the lowest scene layer.
  static constexpr int kLayer = 0;
  render::RenderPass& pass_;
  render::RenderRegistry<ParticleSystem> systems_;
};

}  // namespace engine::particles
