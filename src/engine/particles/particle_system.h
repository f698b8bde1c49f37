#pragma once
// A particle effect: splashes, speed trails, sparkles. While playing it emits particles at
// `emission.rateOverTime` and in bursts at set times of each `main.duration` cycle; each
// particle flies from the shape with a random start speed, size, colour and lifetime, falls
// with gravity and dies when its lifetime is over. It runs on scaled time in Update.
//
// Stop ends emission (living particles finish their lives, unless asked to clear them);
// Clear removes the living particles and leaves emission alone. A non-looping system stops
// playing once its cycle is over and its last particle has died. Random values come from
// engine::Random, so a seeded run is the same every time.
//
// Particles are drawn as camera-facing billboards: the park's renderer draws every active
// system through ParticleRenderer while it builds the frame.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_modules.h"
#include "engine/render/components/render_registry.h"

namespace engine::render {
class Scene3D;
}

namespace engine::particles {

enum class StopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component, public render::RenderRegistryEntry {
 public:
  ParticleSystem() = default;
  // A copy has the same settings and none of the particles; it starts as a new system does.
  ParticleSystem(const ParticleSystem& other);

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  LifetimeModule overLifetime;
  RendererModule renderer;

  // Starts a new cycle unless it is already emitting.
  void Play();
  void Stop(StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear();
  // Emits `count` particles at once, playing or not.
  void Emit(int count);
  // Advances the system by `deltaTime` scaled seconds; Update does this every frame.
  void Simulate(float deltaTime);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Emitting, or with particles still alive.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  size_t particleCount() const { return particles_.size(); }
  float time() const { return time_; }  // seconds into the current cycle
  const std::vector<Particle>& particles() const { return particles_; }

  glm::vec3 WorldPosition(const Particle& particle) const;
  float CurrentSize(const Particle& particle) const;
  glm::vec4 CurrentColor(const Particle& particle) const;

  void Draw(render::Scene3D& scene) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Age(float deltaTime);
  static glm::vec3 Flown(const Particle& p, glm::vec3 gravity);
  static void CatchUp(Particle& p, glm::vec3 gravity);
  void EmitDuring(float from, float to);
  void EmitOne();
  glm::vec3 Gravity() const;  // in simulation space

  std::vector<Particle> particles_;
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine::particles
