/*
 * Steps a particle effect through time. Simulate first ages, moves and removes the living
 * particles, then runs the emission clock over the same step, so newborns start at age zero and
 * first move in the next step. While no picture is wanted particles age without moving, and the
 * seconds owed gather in `unmoved` until a moving step settles them; WorldPosition works them out
 * for display and leaves the particle as it is. OnEnable joins the ParticleRenderer, and OnDisable
 * empties the system and leaves it.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_renderer.h"
#include "engine/render/scene3d.h"

namespace engine::particles {
namespace {

constexpr float kGravity = 9.81f;
// Cycles shorter than this are taken as this long, and one step runs at most so many cycles
// (the rest of a huge step emits nothing), so odd settings cannot stall a frame.
constexpr float kShortestCycle = 0.001f;
constexpr int kMostCyclesPerStep = 1000;

struct Launch {
  glm::vec3 position;
  glm::vec3 direction;
};

glm::vec3 RandomDirection() {
  float z = Random::Range(-1.0f, 1.0f);
  float azimuth = Random::Range(0.0f, glm::two_pi<float>());
  // Radius of the unit sphere's slice at height z: z = 0.6 gives 0.8. An evenly drawn z spreads
  // directions evenly over the sphere.
  float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(azimuth), z, ring * std::sin(azimuth)};
}

// Cone round local +y: starts on the base disc and leans outwards the further out it starts.
Launch FromCone(const ShapeModule& shape) {
  float azimuth = Random::Range(0.0f, glm::two_pi<float>());
  // The root spreads starts evenly over the disc's area: a draw of 0.25 lands half way out and,
  // with a 25 degree angle, tilts by 12.5.
  float out = std::sqrt(Random::value());
  float tilt = glm::radians(shape.angle) * out;
  glm::vec3 across(std::cos(azimuth), 0.0f, std::sin(azimuth));
  return {across * (shape.radius * out),
          across * std::sin(tilt) + glm::vec3(0.0f, std::cos(tilt), 0.0f)};
}

Launch FromSphere(const ShapeModule& shape, bool upperHalf) {
  glm::vec3 direction = RandomDirection();
  if (upperHalf) {
    direction.y = std::abs(direction.y);
  }
  // The cube root spreads starts evenly through the ball's volume: a draw of 0.125 lands at half
  // the radius.
  return {direction * (shape.radius * std::cbrt(Random::value())), direction};
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      render::RenderRegistryEntry(other),  // a copy sits in no renderer's list
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      overLifetime(other.overLifetime),
      renderer(other.renderer) {}

// After a Stop that left particles alive, they fly on beside the new cycle's.
void ParticleSystem::Play() {
  if (emitting_) {
    return;
  }
  time_ = 0.0f;
  rateCarry_ = 0.0f;
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(StopBehavior behavior) {
  playing_ = false;
  emitting_ = false;
  if (behavior == StopBehavior::StopEmittingAndClear) {
    Clear();
  }
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    EmitOne();
  }
}

void ParticleSystem::EmitOne() {
  // At the cap a particle is dropped, not postponed, and no random numbers are drawn for it.
  if (static_cast<int>(particles_.size()) >= main.maxParticles) {
    return;
  }
  Launch launch = shape.kind == ShapeModule::Kind::Cone
                      ? FromCone(shape)
                      : FromSphere(shape, shape.kind == ShapeModule::Kind::Hemisphere);
  Particle p;
  p.velocity = launch.direction * main.startSpeed.Pick();
  p.position = launch.position;
  if (main.simulationSpace == SimulationSpace::World) {
    p.position = transform()->TransformPoint(p.position);
    // Velocity is only rotated, so the transform's scale does not change its speed.
    p.velocity = transform()->rotation() * p.velocity;
  }
  p.startSize = main.startSize.Pick();
  p.startColor = main.startColor.Pick();
  p.lifetime = main.startLifetime.Pick();
  if (p.lifetime > 0.0f) {
    particles_.push_back(p);
  }
}

glm::vec3 ParticleSystem::Gravity() const {
  glm::vec3 down(0.0f, -kGravity * main.gravityModifier, 0.0f);
  if (main.simulationSpace == SimulationSpace::Local) {
    // World down is turned into local space, so that it points down again once the transform is
    // applied: a system upside down gets local +y.
    return glm::inverse(transform()->rotation()) * down;
  }
  return down;
}

void ParticleSystem::Age(float deltaTime) {
  if (particles_.empty()) {
    return;
  }
  if (Loop::Exists() && !Loop::Current().PictureWorkWanted()) {
    for (Particle& p : particles_) {
      p.age += deltaTime;
      p.unmoved += deltaTime;
    }
  } else {
    const glm::vec3 down = Gravity();
    const glm::vec3 gravity = down * deltaTime;
    for (Particle& p : particles_) {
      // Owed flight is settled before this step's gravity goes into the velocity, since Flown
      // needs the velocity from when the debt began.
      if (p.unmoved > 0.0f) {
        CatchUp(p, down);
      }
      p.age += deltaTime;
      p.velocity += gravity;
      p.position += p.velocity * deltaTime;
    }
  }
  // Living particles therefore stay below a normalised age of 1 after each step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

// The flight of the seconds nobody watched, in one step under the present gravity.
glm::vec3 ParticleSystem::Flown(const Particle& p, glm::vec3 gravity) {
  return p.position + p.velocity * p.unmoved + 0.5f * gravity * (p.unmoved * p.unmoved);
}

void ParticleSystem::CatchUp(Particle& p, glm::vec3 gravity) {
  // Position goes first: Flown reads the old velocity and the debt that the next lines change.
  p.position = Flown(p, gravity);
  p.velocity += gravity * p.unmoved;
  p.unmoved = 0.0f;
}

// Emission over [from, to) of the current cycle: the rate's share and every burst due.
void ParticleSystem::EmitDuring(float from, float to) {
  // Fractions carry over between steps: at 10 per second, steps of 0.016 s add 0.16 each, so the
  // seventh reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += std::max(0.0f, emission.rateOverTime) * (to - from);
  int due = static_cast<int>(rateCarry_);
  rateCarry_ -= static_cast<float>(due);
  Emit(due);
  for (const Burst& burst : emission.bursts) {
    for (int k = 0; k < burst.cycles; ++k) {
      float at = burst.time + static_cast<float>(k) * burst.interval;
      // The half-open range makes a burst timed exactly where two steps meet fire once, in the
      // later one.
      if (at >= from && at < to) {
        Emit(burst.count);
      }
    }
  }
}

void ParticleSystem::Simulate(float deltaTime) {
  if (deltaTime <= 0.0f) {
    return;
  }
  Age(deltaTime);
  const float cycle = std::max(main.duration, kShortestCycle);
  float remaining = deltaTime;
  for (int cycles = 0; emitting_ && remaining > 0.0f && cycles < kMostCyclesPerStep;) {
    // A step may cross the cycle's end: with a duration of 5, time 4.9 and a step of 0.3, it emits
    // over 4.9 to 5, then 0 to 0.2 if looping. Without looping the rest emits nothing.
    const bool ends = remaining >= cycle - time_;
    const float step = ends ? cycle - time_ : remaining;
    EmitDuring(time_, time_ + step);
    remaining -= step;
    time_ = ends ? 0.0f : time_ + step;
    if (ends) {
      emitting_ = main.looping;
      ++cycles;
    }
  }
  // Tested after emission, so particles born in the last stretch keep the system playing until
  // they die.
  if (playing_ && !emitting_ && particles_.empty()) {
    playing_ = false;
  }
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& particle) const {
  // A frame drawn without a step first (the game paused) still shows where it has got to.
  const glm::vec3 position =
      particle.unmoved > 0.0f ? Flown(particle, Gravity()) : particle.position;
  return main.simulationSpace == SimulationSpace::Local ? transform()->TransformPoint(position)
                                                        : position;
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  // Linear in age: start size 2 and end size 0 give 1 at half the lifetime.
  return particle.startSize * glm::mix(1.0f, overLifetime.endSize, particle.normalizedAge());
}

glm::vec4 ParticleSystem::CurrentColor(const Particle& particle) const {
  return particle.startColor *
         glm::mix(glm::vec4(1.0f), overLifetime.endColor, particle.normalizedAge());
}

void ParticleSystem::Draw(render::Scene3D& scene) const {
  for (const Particle& p : particles_) {
    float size = CurrentSize(p);
    scene.SubmitBillboard(WorldPosition(p), {size, size}, renderer.texture, CurrentColor(p));
  }
}

void ParticleSystem::OnEnable() {
  ParticleRenderer::Current().Register(this);
  if (main.playOnAwake) {
    Clear();
    // Play returns early while emitting, so the flag is dropped to make the clock restart even if
    // Play was called before enabling.
    emitting_ = false;
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Stop(StopBehavior::StopEmittingAndClear);
  ParticleRenderer::Current().Unregister(this);
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime);
}

}  // namespace engine::particles
