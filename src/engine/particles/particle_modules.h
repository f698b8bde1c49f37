#pragma once
// The settings of a particle system, grouped as effect artists think of them. All of them are
// set in the scene.
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/vertex.h"

namespace engine::particles {

// A value drawn uniformly between two bounds for each new particle (equal bounds: constant).
struct RandomRange {
  float min = 0.0f;
  float max = 0.0f;
  RandomRange() = default;
  RandomRange(float value) : min(value), max(value) {}
  RandomRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

// A colour blended between two colours by one random amount per particle.
struct RandomColor {
  glm::vec4 min{1.0f};
  glm::vec4 max{1.0f};
  RandomColor() = default;
  RandomColor(glm::vec4 color) : min(color), max(color) {}
  RandomColor(glm::vec4 a, glm::vec4 b) : min(a), max(b) {}
  glm::vec4 Pick() const;
};

enum class SimulationSpace { Local, World };

struct MainModule {
  float duration = 5.0f;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;  // starts whenever the object becomes active
  RandomRange startLifetime{5.0f};
  RandomRange startSpeed{5.0f};
  RandomRange startSize{1.0f};
  RandomColor startColor;
  float gravityModifier = 0.0f;  // multiple of 9.81 m/s² downwards, in world space
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
};

struct Burst {
  float time = 0.0f;  // seconds into the cycle
  int count = 10;
  int cycles = 1;         // how many times it fires in one cycle
  float interval = 0.1f;  // seconds between those
};

struct EmissionModule {
  float rateOverTime = 10.0f;  // particles per second
  std::vector<Burst> bursts;
};

// Where particles start and which way they fly, in the system's local space.
struct ShapeModule {
  enum class Kind { Cone, Sphere, Hemisphere };
  Kind kind = Kind::Cone;
  float angle = 25.0f;  // cone: half-angle in degrees round local +y
  float radius = 1.0f;  // cone: the base disc; sphere: the ball particles start in
};

// How particles change as they age, from their start values (at birth) to these multiples
// of them (at death).
struct LifetimeModule {
  glm::vec4 endColor{1.0f};
  float endSize = 1.0f;
};

struct RendererModule {
  render::TextureId texture = render::kWhiteTexture;
};

}  // namespace engine::particles
