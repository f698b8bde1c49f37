/*
 * Drives particle systems through a stepped game loop and checks emission, ageing, motion, random
 * ranges and drawing. Tests take a quiet system from the fixture, change its settings, then either
 * play it or emit a fixed number by hand, step the clock and read the particles back. Counts
 * follow from rates, burst sizes and lifetimes, so stepping has to match the times written in each
 * test. The drawing tests collect systems into a scene, flush it through a camera and count
 * triangles, two for each particle. The random stream, time scale, render pass and particle
 * renderer are shared state that tests reach outside their own system.
 */
#include "engine/particles/particle_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_renderer.h"
#include "engine/render/components/render_pass.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene3d.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::particles::Burst;
using engine::particles::Particle;
using engine::particles::ParticleSystem;
using engine::particles::ShapeModule;
using engine::particles::SimulationSpace;
using engine::particles::StopBehavior;

// Fixture for stepping the loop with a fixed random seed, so that the ranges and shapes draw the
// same values on every run.
class ParticleSystemTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override { engine::Random::InitState(1234); }

  // A system that emits only what a test asks for, with particles that live long.
  ParticleSystem* MakeSystem(glm::vec3 at = {0, 0, 0}) {
    GameObject* object = GameObject::Create("Splash");
    object->transform()->SetPosition(at);
    auto* system = object->AddComponent<ParticleSystem>();
    // Ten seconds outlasts the steps of the tests that keep this value, so their counts are
    // everything emitted so far, with no deaths to subtract.
    system->main.startLifetime = 10.0f;
    system->main.looping = false;
    system->main.duration = 5.0f;
    // With a zero rate, particles come from the bursts a test adds or from its own Emit calls.
    system->emission.rateOverTime = 0.0f;
    return system;
  }
};

// A burst is written as time and count, optionally followed by repeats and the interval between
// them. The sample times in countAt must rise, because the test steps from one to the next, and
// the counts are running totals.
struct BurstCase {
  const char* name;
  std::vector<Burst> bursts;
  std::vector<std::pair<double, size_t>> countAt;  // seconds after play → particles alive
};

class BurstTest : public ParticleSystemTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BurstTest, EmitsEachBurstsCountWhenItsTimeComes) {
  ParticleSystem* system = MakeSystem();
  system->emission.bursts = GetParam().bursts;
  system->Play();
  double elapsed = 0.0;
  for (auto [at, count] : GetParam().countAt) {
    // Steps only the difference from the last sample, as the system keeps its state between
    // samples.
    StepSeconds(at - elapsed, 0.05f);
    elapsed = at;
    EXPECT_EQ(system->particleCount(), count) << "at " << at << " s";
  }
}

// Samples sit just before and just after the time a burst is due. "Repeated" fires at 0.5, 0.7 and
// 0.9 s, so it reads 10, 20 and 30, and the sample at 2.0 s shows that no fourth burst follows.
// "Several" adds 5 and 7 to reach 12.
INSTANTIATE_TEST_SUITE_P(
    Bursts, BurstTest,
    ::testing::Values(BurstCase{"AtStart", {{0.0f, 30}}, {{0.05, 30}, {1.0, 30}}},
                      BurstCase{"Later", {{0.5f, 12}}, {{0.45, 0}, {0.55, 12}}},
                      BurstCase{"Repeated",
                                {{0.5f, 10, 3, 0.2f}},
                                {{0.45, 0}, {0.55, 10}, {0.75, 20}, {0.95, 30}, {2.0, 30}}},
                      BurstCase{"Several", {{0.0f, 5}, {0.25f, 7}}, {{0.05, 5}, {0.3, 12}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, LoopingBurstsFireEveryCycle) {
  ParticleSystem* system = MakeSystem();
  system->main.looping = true;
  system->main.duration = 1.0f;
  system->emission.bursts = {{0.0f, 4}};
  system->Play();
  StepSeconds(3.5, 0.05f);  // cycles starting at 0, 1, 2 and 3 s
  // Four cycles of 4 particles each. Stopping halfway through the fourth cycle keeps the count
  // clear of a cycle boundary.
  EXPECT_EQ(system->particleCount(), 16u);
  EXPECT_TRUE(system->isPlaying());
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyPerSecond) {
  ParticleSystem* system = MakeSystem();
  system->emission.rateOverTime = 20.0f;
  system->Play();
  StepSeconds(2.0);
  // 20 per second for 2 s is 40. The slack of one covers a particle that falls due right at the
  // end.
  EXPECT_NEAR(static_cast<double>(system->particleCount()), 40.0, 1.0);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* system = MakeSystem();
  system->main.startLifetime = 1.0f;
  system->main.duration = 0.5f;
  system->emission.bursts = {{0.0f, 10}};
  system->Play();
  StepSeconds(0.9, 0.05f);
  EXPECT_EQ(system->particleCount(), 10u);
  // Playing and emitting are separate states: emission ends with the 0.5 s cycle, but the system
  // still counts as playing while particles live.
  EXPECT_TRUE(system->isPlaying());
  EXPECT_FALSE(system->isEmitting());  // its half-second cycle is over
  // This brings the clock to about 1.1 s, past the 1 s lifetime of the burst from time 0.
  StepSeconds(0.2, 0.05f);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_FALSE(system->isPlaying());  // a finished one-shot stops by itself
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, RandomLifetimesAllEndWithinTheirRange) {
  ParticleSystem* system = MakeSystem();
  system->main.startLifetime = {0.5f, 1.5f};
  system->emission.bursts = {{0.0f, 50}};
  system->Play();
  StepFrames(1);
  for (const Particle& p : system->particles()) {
    EXPECT_GE(p.lifetime, 0.5f);
    EXPECT_LE(p.lifetime, 1.5f);
  }
  StepSeconds(1.0);
  // After about a second some of the lifetimes between 0.5 and 1.5 s have run out and others have
  // not. A count of 0 or 50 here would mean that they do not vary.
  EXPECT_GT(system->particleCount(), 0u);
  EXPECT_LT(system->particleCount(), 50u);
  // About 1.6 s in total, past the longest possible lifetime.
  StepSeconds(0.6);
  EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsTheLivingFinish) {
  ParticleSystem* system = MakeSystem();
  system->main.looping = true;
  system->main.startLifetime = 1.0f;
  system->emission.rateOverTime = 30.0f;
  system->Play();
  StepSeconds(0.5);
  system->Stop();
  // Stop takes effect at once, even though particles are still alive.
  EXPECT_FALSE(system->isPlaying());
  EXPECT_FALSE(system->isEmitting());
  size_t previous = system->particleCount();
  EXPECT_GT(previous, 10u);
  // The youngest particle may have nearly its full second left, so these frames have to cover more
  // than one second for the count to reach zero.
  for (int i = 0; i < 40; ++i) {
    StepFrames(1);
    // Comparing with the last frame, not with the first count, also catches a particle that is
    // added after others have died.
    ASSERT_LE(system->particleCount(), previous);
    previous = system->particleCount();
  }
  EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, ClearRemovesTheLivingAndEmissionGoesOn) {
  ParticleSystem* system = MakeSystem();
  system->main.looping = true;
  system->emission.rateOverTime = 30.0f;
  system->Play();
  StepSeconds(0.5);
  system->Clear();
  // Read without a step in between, so Clear has to work immediately and not on the next frame.
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_TRUE(system->isPlaying());
  StepSeconds(0.5);
  // Only the half second since Clear counts: 30 per second times 0.5 s is 15.
  EXPECT_NEAR(static_cast<double>(system->particleCount()), 15.0, 1.0);

  system->Stop(StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0u);
  // Lets time pass once more to show that emission has ended too, and that the particles were not
  // merely removed once.
  StepSeconds(0.5);
  EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayRestartsAStoppedSystemButNotARunningOne) {
  ParticleSystem* system = MakeSystem();
  system->emission.bursts = {{0.0f, 5}};
  system->Play();
  StepSeconds(0.5, 0.05f);
  system->Play();  // already emitting: goes on, no second burst
  StepSeconds(0.5, 0.05f);
  EXPECT_EQ(system->particleCount(), 5u);
  // The clock ran on across the second Play; a restart there would have left it near 0.5.
  EXPECT_NEAR(system->time(), 1.0f, 1e-3);
  // A plain Stop keeps the five living particles. Play then begins a new cycle at time 0, whose
  // burst brings the total to 10.
  system->Stop();
  system->Play();  // the splash restart: stop, then play
  StepFrames(1);
  EXPECT_EQ(system->particleCount(), 10u);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  ParticleSystem* system = MakeSystem({0, 5, 0});
  system->main.startSpeed = 0.0f;
  system->main.gravityModifier = 1.0f;
  // A zero radius starts the particle exactly at the system's position, so the expected height
  // needs no allowance for the shape.
  system->shape.radius = 0.0f;
  system->Emit(1);
  StepSeconds(1.0);
  const Particle& p = system->particles().front();
  // A free fall of 1 s covers 4.905 m, from 5 down to about 0.1. The wide tolerance takes in the
  // error of moving in whole frames.
  EXPECT_NEAR(system->WorldPosition(p).y, 5.0f - 0.5f * 9.81f, 0.3f);
  EXPECT_NEAR(p.velocity.y, -9.81f, 0.05f);

  system->main.gravityModifier = 0.0f;
  // Copies are taken here because p refers to the live particle, which the following steps change.
  glm::vec3 before = system->WorldPosition(p);
  glm::vec3 velocity = p.velocity;
  StepSeconds(0.5);
  EXPECT_EQ(system->particles().front().velocity, velocity);  // no gravity, no change
  // At a steady speed of about 9.81 m/s, half a second moves the particle about 4.9 m further
  // down.
  EXPECT_NEAR(system->WorldPosition(system->particles().front()).y, before.y + velocity.y * 0.5f,
              0.01f);
}

TEST_F(ParticleSystemTest, LocalParticlesMoveWithTheSystemAndWorldOnesStayBehind) {
  for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
    ParticleSystem* system = MakeSystem({2, 0, 0});
    system->main.simulationSpace = space;
    system->main.startSpeed = 0.0f;
    system->shape.radius = 0.0f;
    system->Emit(1);
    // Checked before any frame runs, so both spaces must place a new particle at the system.
    EXPECT_LT(glm::distance(system->WorldPosition(system->particles()[0]), {2, 0, 0}), 1e-5f);
    // The system moves only after the particle was emitted. A local particle follows to z = 7, and
    // a world one stays at z = 0.
    system->transform()->SetPosition({2, 0, 7});
    StepFrames(1);
    glm::vec3 now = system->WorldPosition(system->particles()[0]);
    glm::vec3 expected = space == SimulationSpace::Local ? glm::vec3(2, 0, 7) : glm::vec3(2, 0, 0);
    EXPECT_LT(glm::distance(now, expected), 1e-5f) << static_cast<int>(space);
  }
}

TEST_F(ParticleSystemTest, GravityFallsDownwardsEvenFromATurnedLocalSystem) {
  ParticleSystem* system = MakeSystem({0, 10, 0});
  // A quarter turn about x lays the system's own y axis along world z. If gravity were applied
  // along local y, the particle would drift in z, which the check on at.z catches.
  system->transform()->SetEulerAngles({90, 0, 0});
  system->main.startSpeed = 0.0f;
  system->main.gravityModifier = 1.0f;
  system->shape.radius = 0.0f;
  system->Emit(1);
  StepSeconds(1.0);
  glm::vec3 at = system->WorldPosition(system->particles()[0]);
  EXPECT_NEAR(at.x, 0.0f, 1e-3);
  EXPECT_NEAR(at.z, 0.0f, 1e-3);
  // The fall takes it from 10 to about 5.1.
  EXPECT_LT(at.y, 6.0f);
}

TEST_F(ParticleSystemTest, StartValuesStayInsideTheirRandomRanges) {
  ParticleSystem* system = MakeSystem();
  system->main.startSpeed = {2.0f, 4.0f};
  system->main.startSize = {0.1f, 0.3f};
  // Green ranges from 0.4 to 0.9, while blue is 1 at both ends and so must stay 1 wherever the
  // colour falls between them.
  system->main.startColor = {glm::vec4(0, 0.4f, 1, 1), glm::vec4(0.6f, 0.9f, 1, 0.5f)};
  system->shape.angle = 20.0f;
  system->shape.radius = 0.5f;
  system->Emit(200);
  // Both start outside the size range of 0.1 to 0.3, so the first particle replaces them.
  float smallest = 1.0f;
  float largest = 0.0f;
  for (const Particle& p : system->particles()) {
    float speed = glm::length(p.velocity);
    EXPECT_GE(speed, 2.0f - 1e-4f);
    EXPECT_LE(speed, 4.0f + 1e-4f);
    EXPECT_GE(p.startSize, 0.1f);
    EXPECT_LE(p.startSize, 0.3f);
    EXPECT_GE(p.startColor.g, 0.4f - 1e-5f);
    EXPECT_LE(p.startColor.g, 0.9f + 1e-5f);
    EXPECT_NEAR(p.startColor.b, 1.0f, 1e-5);
    // The y part of a unit vector is the cosine of its angle from straight up: 20° gives about
    // 0.94. This works on the stored velocity because the system is not turned.
    float fromUp = glm::degrees(std::acos(glm::normalize(p.velocity).y));
    EXPECT_LE(fromUp, 20.0f + 1e-3f);  // a cone round local +y
    // No frame has run since Emit, so the position is still the starting one and must lie within
    // the shape's radius.
    EXPECT_LE(glm::length(glm::vec2(p.position.x, p.position.z)), 0.5f + 1e-5f);
    smallest = std::min(smallest, p.startSize);
    largest = std::max(largest, p.startSize);
  }
  // The lowest tenth of the range is 0.10 to 0.12. With 200 evenly spread draws, missing it
  // altogether would be next to impossible.
  EXPECT_LT(smallest, 0.12f);  // the whole range is used
  EXPECT_GT(largest, 0.28f);
}

TEST_F(ParticleSystemTest, SphereShapesThrowAllRoundAndHemispheresOnlyUpwards) {
  ParticleSystem* sphere = MakeSystem();
  sphere->shape.kind = ShapeModule::Kind::Sphere;
  sphere->Emit(100);
  ParticleSystem* dome = MakeSystem();
  dome->shape.kind = ShapeModule::Kind::Hemisphere;
  dome->Emit(100);
  // Counts starting directions. It runs straight after Emit, before any frame can change a
  // velocity.
  auto downwards = [](const ParticleSystem* s) {
    return std::count_if(s->particles().begin(), s->particles().end(),
                         [](const Particle& p) { return p.velocity.y < 0.0f; });
  };
  // About half of 100 even directions point down. The bounds of 25 and 75 are wide enough for
  // chance but fail if the directions lean strongly to one side.
  EXPECT_GT(downwards(sphere), 25);
  EXPECT_LT(downwards(sphere), 75);
  EXPECT_EQ(downwards(dome), 0);
}

TEST_F(ParticleSystemTest, SizeAndColourChangeOverLifetime) {
  ParticleSystem* system = MakeSystem();
  system->main.startLifetime = 2.0f;
  system->main.startSize = 0.4f;
  system->main.startColor = glm::vec4(1.0f);
  system->overLifetime.endSize = 2.0f;
  system->overLifetime.endColor = glm::vec4(1, 1, 1, 0);
  system->Emit(1);
  StepSeconds(1.0);
  const Particle& p = system->particles().front();
  // endSize is a factor on the start size, not a size in itself: halfway through life it is 1.5,
  // and 0.4 times 1.5 is 0.6. Alpha goes from 1 to 0, so it is 0.5 there.
  EXPECT_NEAR(system->CurrentSize(p), 0.6f, 0.01f);
  EXPECT_NEAR(system->CurrentColor(p).a, 0.5f, 0.01f);
}

TEST_F(ParticleSystemTest, NeverMoreThanMaxParticles) {
  ParticleSystem* system = MakeSystem();
  system->main.maxParticles = 25;
  system->emission.bursts = {{0.0f, 40}};
  system->Play();
  StepFrames(1);
  // The burst asks for 40, but emission stops at the limit of 25.
  EXPECT_EQ(system->particleCount(), 25u);
}

TEST_F(ParticleSystemTest, ASeededRunIsTheSameEveryTime) {
  // Seeds again for each run, so the result depends on the seed alone and not on what was drawn
  // before.
  auto run = [this](int seed) {
    engine::Random::InitState(seed);
    ParticleSystem* system = MakeSystem();
    system->main.startSpeed = {1.0f, 5.0f};
    system->main.startLifetime = {0.5f, 2.0f};
    system->main.gravityModifier = 0.5f;
    system->emission.rateOverTime = 25.0f;
    system->emission.bursts = {{0.0f, 10}};
    system->Play();
    StepSeconds(1.0);
    std::vector<glm::vec3> positions;
    for (const Particle& p : system->particles()) {
      positions.push_back(p.position);
    }
    // A system left alive would go on emitting during the next run and take values from the shared
    // random stream, which would change that run's result.
    engine::Destroy(system->gameObject());
    return positions;
  };
  std::vector<glm::vec3> first = run(77);
  ASSERT_FALSE(first.empty());
  // Positions are compared exactly, with no tolerance, so even a changed order of random draws
  // shows up.
  EXPECT_EQ(run(77), first);
  EXPECT_NE(run(78), first);
}

// Headless frames nobody draws age particles but do not move them: the same ones live and
// die, the same numbers are drawn, and the first frame drawn shows them where they have got to.
TEST_F(ParticleSystemTest, UndrawnFramesAgeParticlesAndTheFirstDrawnOneShowsWhereTheyFlew) {
  auto run = [this](bool watched) {
    engine::Random::InitState(5);
    auto& pass = engine::render::RenderPass::Current();
    pass.skipPictureWorkWhenUndrawn = !watched;  // and no device: nothing is drawn
    ParticleSystem* system = MakeSystem({0, 3, 0});
    system->main.startSpeed = {1.0f, 4.0f};
    system->main.startLifetime = {0.3f, 1.5f};
    system->main.gravityModifier = 1.0f;
    // At 40 per second the limit of 12 is reached after about 0.3 s. From then on a new particle
    // needs a death first, so any difference in ageing would also change the random draws.
    system->main.maxParticles = 12;
    system->emission.rateOverTime = 40.0f;
    system->Play();
    StepSeconds(2.0);
    // A copy, because the system is destroyed before the results are compared.
    std::vector<Particle> living = system->particles();
    std::vector<glm::vec3> shown;
    for (const Particle& p : living) {
      shown.push_back(system->WorldPosition(p));
    }
    // The next value of the stream shows whether both runs drew equally often: one draw more or
    // less would shift it.
    const float next = engine::Random::value();
    engine::Destroy(system->gameObject());
    // The render pass is shared, so the setting is put back before the next run or test uses it.
    pass.skipPictureWorkWhenUndrawn = false;
    return std::tuple(living, shown, next);
  };
  const auto [watched, watchedAt, watchedNext] = run(true);
  const auto [unwatched, unwatchedAt, unwatchedNext] = run(false);
  ASSERT_EQ(unwatched.size(), watched.size());
  ASSERT_FALSE(watched.empty());
  EXPECT_EQ(unwatchedNext, watchedNext) << "the same draws from the random stream";
  for (size_t i = 0; i < watched.size(); ++i) {
    EXPECT_EQ(unwatched[i].age, watched[i].age) << i;
    EXPECT_EQ(unwatched[i].lifetime, watched[i].lifetime) << i;
    // The unmoved time equals the whole age, so no movement has been applied yet; WorldPosition
    // had to add the entire flight by itself.
    EXPECT_EQ(unwatched[i].unmoved, unwatched[i].age) << i << ": never moved";
    // The flight in one step against frame by frame, whose error grows by half a frame's
    // fall per second of flight.
    const float apart = 0.5f * 9.81f * watched[i].age * kFrame;
    // Over n frames of length dt, stepping differs from the exact fall by 9.81 · dt² · n / 2,
    // which is the bound above with age = n · dt. The extra 1e-4 covers rounding.
    EXPECT_LE(glm::distance(unwatchedAt[i], watchedAt[i]), apart + 1e-4f) << i;
  }
}

TEST_F(ParticleSystemTest, RunsOnScaledTime) {
  ParticleSystem* system = MakeSystem();
  system->emission.rateOverTime = 10.0f;
  system->Play();
  engine::Time::timeScale = 0.0f;
  StepSeconds(1.0);
  // The loop keeps running, but at scale 0 no game time passes, so nothing is emitted.
  EXPECT_EQ(system->particleCount(), 0u);
  engine::Time::timeScale = 3.0f;
  StepSeconds(1.0);
  // One second at scale 3 is 3 s of game time, which at 10 per second makes 30.
  EXPECT_NEAR(static_cast<double>(system->particleCount()), 30.0, 1.0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenShownAndHidingClears) {
  GameObject* splash = GameObject::Create("Splash");
  // Hidden before the component is added, so that the settings are in place when it is first
  // shown.
  splash->SetActive(false);
  auto* system = splash->AddComponent<ParticleSystem>();
  system->emission.rateOverTime = 0.0f;
  system->emission.bursts = {{0.0f, 8}};
  system->main.looping = false;
  EXPECT_FALSE(system->isPlaying());
  splash->SetActive(true);
  // Showing the object starts it straight away, before any frame has run.
  EXPECT_TRUE(system->isPlaying());
  StepFrames(1);
  EXPECT_EQ(system->particleCount(), 8u);
  splash->SetActive(false);
  EXPECT_EQ(system->particleCount(), 0u);
  EXPECT_FALSE(system->isPlaying());
  splash->SetActive(true);  // taken from the pool again
  StepFrames(1);
  // Showing it again starts a new cycle, so the burst at time 0 fires once more. A count of 16
  // would mean that the old particles had survived the hiding.
  EXPECT_EQ(system->particleCount(), 8u);

  system->main.playOnAwake = false;
  // The changed setting matters only when the object is next shown, hence the hide and show.
  splash->SetActive(false);
  splash->SetActive(true);
  StepFrames(1);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, CopiesHaveTheSettingsAndNoneOfTheParticles) {
  ParticleSystem* system = MakeSystem();
  system->main.startSize = {0.2f, 0.5f};
  system->emission.bursts = {{0.0f, 6}};
  system->Play();
  StepFrames(1);
  ParticleSystem* copy = engine::Instantiate(*system);
  EXPECT_EQ(copy->emission.bursts.size(), 1u);
  EXPECT_EQ(copy->main.startSize.max, 0.5f);
  // Read before the next frame, while the original already has six particles, so copied ones would
  // show here.
  EXPECT_EQ(copy->particleCount(), 0u);
  StepFrames(1);
  EXPECT_EQ(copy->particleCount(), 6u);  // played on awake, its own burst
  EXPECT_EQ(system->particleCount(), 6u);
}

TEST_F(ParticleSystemTest, DrawsOneCameraFacingQuadPerParticle) {
  ParticleSystem* system = MakeSystem({0, 0, 10});  // in front of a camera at the origin
  system->main.startSpeed = 0.0f;
  system->main.startSize = 0.5f;
  system->Emit(5);
  engine::render::Scene3D scene;
  system->Draw(scene);
  engine::render::Camera camera;
  engine::render::DrawList list;
  // Draw only hands the quads to the scene; the triangles are counted after the flush through the
  // camera.
  scene.Flush(camera, list);
  EXPECT_EQ(scene.drawnTriangles(), 10u);
}

TEST_F(ParticleSystemTest, TheRendererDrawsEveryActiveSystemAndNoHiddenOne) {
  ParticleSystem* left = MakeSystem({-1, 0, 10});
  ParticleSystem* right = MakeSystem({1, 0, 10});
  ParticleSystem* hidden = MakeSystem({0, 1, 10});
  for (ParticleSystem* s : {left, right, hidden}) {
    s->main.startSpeed = 0.0f;
    s->Emit(3);
  }
  // Hidden after emitting, so it is the hiding that keeps it out of the picture and not a lack of
  // particles.
  hidden->gameObject()->SetActive(false);
  auto& renderer = engine::particles::ParticleRenderer::Current();
  EXPECT_EQ(renderer.systemCount(), 2u);
  engine::render::Scene3D scene;
  renderer.Draw(scene);
  engine::render::DrawList list;
  scene.Flush(engine::render::Camera{}, list);
  // Two shown systems with three particles each make 6 quads, or 12 triangles.
  EXPECT_EQ(scene.drawnTriangles(), 12u);
  engine::Destroy(left->gameObject());
  // The renderer's count is read only after a full frame, by which time the destroyed system must
  // have left it.
  StepFrames(1);
  EXPECT_EQ(renderer.systemCount(), 1u);
}

// Pooled splashes are shown and hidden all day: however often systems leave and come back,
// the renderer holds exactly the shown ones and draws each of them once.
TEST_F(ParticleSystemTest, TheRendererKeepsUpWithSystemsShownAndHiddenOverAndOver) {
  std::vector<ParticleSystem*> systems;
  for (int i = 0; i < 6; ++i) {
    ParticleSystem* system = MakeSystem({static_cast<float>(i) - 2.5f, 0, 10});
    system->main.startSpeed = 0.0f;
    // Keeps a system from starting by itself when shown again, so the particles in each round come
    // from Emit alone.
    system->main.playOnAwake = false;
    systems.push_back(system);
  }
  auto& renderer = engine::particles::ParticleRenderer::Current();
  struct Round {
    std::vector<bool> shown;
  };
  // The rounds go from all to every second one, none, the two ends, all again and just the last.
  // Some systems stay shown from one round to the next, so a repeated SetActive(true) must not
  // enter them twice.
  const std::vector<Round> rounds = {
      {{true, true, true, true, true, true}},       {{false, true, false, true, false, true}},
      {{false, false, false, false, false, false}}, {{true, false, false, false, false, true}},
      {{true, true, true, true, true, true}},       {{false, false, false, false, false, true}},
  };
  for (size_t r = 0; r < rounds.size(); ++r) {
    SCOPED_TRACE(r);
    size_t shownCount = 0;
    for (size_t i = 0; i < systems.size(); ++i) {
      systems[i]->gameObject()->SetActive(rounds[r].shown[i]);
      shownCount += rounds[r].shown[i] ? 1 : 0;
    }
    for (ParticleSystem* system : systems) {
      if (system->gameObject()->activeInHierarchy()) {
        // Systems that stayed shown still hold the last round's particles; without Clear they
        // would draw four quads instead of two.
        system->Clear();
        system->Emit(2);
      }
    }
    EXPECT_EQ(renderer.systemCount(), shownCount);
    engine::render::Scene3D scene;
    renderer.Draw(scene);
    engine::render::DrawList list;
    scene.Flush(engine::render::Camera{}, list);
    // The rounds give 24, 12, 0, 8, 24 and 4 triangles. A system entered twice would raise the
    // number, and a lost one would lower it.
    EXPECT_EQ(scene.drawnTriangles(), 4 * shownCount);  // two particles, two triangles each
  }
}

}  // namespace
