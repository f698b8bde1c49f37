/*
 * Walks agents over small test meshes and checks what game code relies on: where they end up, how
 * fast they go, what they report on the way and when they refuse an order. A test places a figure,
 * gives it a mesh and usually a destination, and then steps the loop, since paths are planned and
 * transforms moved only as frames pass. Joining and leaving a mesh's crowd happens at once,
 * without a frame. Refusals return false and log a warning, which the tests capture.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/crowd.h"
#include "engine/nav/nav_mesh_builder.h"
#include "engine/nav/navigation_system.h"
#include "nav_test_meshes.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Time;
using engine::nav::NavigationSystem;
using engine::nav::NavMesh;
using engine::nav::NavMeshAgent;

// Distance over the ground only. Height is left out, so a small offset between the mesh surface
// and the ground does not count against an arrival.
float Flat(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

class NavMeshAgentTest : public testing_support::LoopFixture {
 protected:
  // The figure is positioned before it gets its mesh, because SetNavMesh puts the agent on the
  // crowd right away from where the transform stands. If that is too far from the mesh, the agent
  // is still returned, but stays off the crowd.
  NavMeshAgent* MakeAgent(const std::shared_ptr<NavMesh>& mesh, glm::vec3 at,
                          const char* name = "Customer") {
    GameObject* figure = GameObject::Create(name);
    figure->transform()->SetPosition(at);
    auto* agent = figure->AddComponent<NavMeshAgent>();
    agent->SetNavMesh(mesh);
    return agent;
  }

  // Steps until the agent has arrived (or `seconds` ran out); positions seen on the way.
  std::vector<glm::vec3> WalkUntilArrived(NavMeshAgent* agent, double seconds, float dt = kFrame) {
    std::vector<glm::vec3> seen;
    // Running out of time is not reported, so callers check the final position themselves.
    for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
      loop.Step(dt);
      seen.push_back(agent->transform()->position());
      // All three conditions are needed: a pending path has no distance to go by yet, and an agent
      // inside its stopping distance may still be braking. An agent without a path reports a
      // distance of 0, so it counts as arrived as soon as it stands still.
      if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance() &&
          glm::length(agent->velocity()) < 0.01f) {
        break;
      }
    }
    return seen;
  }
};

// frameTime is the real length of one step in seconds; timeScale then stretches it into game time.
struct WalkCase {
  const char* name;
  float stoppingDistance;
  float frameTime;
  float timeScale;
};

class WalkAroundObstacleTest : public NavMeshAgentTest,
                               public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkAroundObstacleTest, NeverEntersTheFootprintAndStopsWithinStoppingDistance) {
  const WalkCase& c = GetParam();
  Time::timeScale = c.timeScale;
  // The straight line from (-10, 1) to (10, -1) runs through the origin, where the box stands, so
  // the agent has to go round.
  NavMeshAgent* agent = MakeAgent(nav_testing::GroundWithBox(), {-10, 0, 1});
  agent->SetStoppingDistance(c.stoppingDistance);
  const glm::vec3 target(10, 0, -1);
  ASSERT_TRUE(agent->SetDestination(target));
  std::vector<glm::vec3> seen = WalkUntilArrived(agent, 30.0, c.frameTime);
  for (glm::vec3 p : seen) {
    ASSERT_FALSE(nav_testing::InsideBox(p)) << p.x << ", " << p.z;
    ASSERT_NEAR(p.y, 0.0f, 0.05f);  // on the ground, not on Recast's raised surface
  }
  glm::vec3 end = agent->transform()->position();
  EXPECT_LE(Flat(end, target), c.stoppingDistance + 0.06f);
  // For a stopping distance of 1.5 the end must lie between 0.375 and 1.56 m from the target. With
  // 0 this lower bound is 0 and asks nothing.
  EXPECT_GE(Flat(end, target), c.stoppingDistance * 0.25f);  // it did stop short, as asked
  EXPECT_TRUE(agent->hasPath());
  EXPECT_LE(agent->remainingDistance(), c.stoppingDistance + 0.06f);
  // It stays where it stopped.
  StepSeconds(1.0);
  EXPECT_LT(Flat(agent->transform()->position(), end), 0.02f);
}

// LongFrames moves 0.25 s per step, and TapBoost 3.5 / 30, about 0.12 s of game time. Both check
// that larger steps carry nobody into the box or past the stopping distance.
INSTANTIATE_TEST_SUITE_P(Walks, WalkAroundObstacleTest,
                         ::testing::Values(WalkCase{"ToTheEnd", 0.0f, 1.0f / 30.0f, 1.0f},
                                           WalkCase{"StopsShort", 1.5f, 1.0f / 30.0f, 1.0f},
                                           WalkCase{"LongFrames", 0.5f, 0.25f, 1.0f},
                                           WalkCase{"TapBoost", 0.5f, 1.0f / 30.0f, 3.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SpeedCase {
  float speed;
  float timeScale;
};

class AgentSpeedTest : public NavMeshAgentTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AgentSpeedTest, CoversSpeedMetresPerSecondOfScaledTime) {
  Time::timeScale = GetParam().timeScale;
  // The fastest case covers 2 m/s * 2 * 1.5 s = 6 m of the 50 m walk, so no braking near the
  // destination gets into the measurement.
  NavMeshAgent* agent = MakeAgent(nav_testing::FlatGround(60.0f), {-25, 0, 0});
  agent->SetSpeed(GetParam().speed);
  // At 100 m/s² even 3.5 m/s is reached in 0.035 s, well inside the half second below.
  agent->SetAcceleration(100.0f);
  agent->SetDestination({25, 0, 0});
  StepSeconds(0.5);  // planned and up to speed
  glm::vec3 start = agent->transform()->position();
  StepSeconds(1.0);
  float perSecond = Flat(agent->transform()->position(), start);
  // Distance is measured over one unscaled second and so grows with the time scale: 2 m/s at scale
  // 2 covers 4 m. The velocity below is per second of game time and stays at 2 m/s.
  EXPECT_NEAR(perSecond, GetParam().speed * GetParam().timeScale, 0.03f * perSecond);
  EXPECT_NEAR(glm::length(agent->velocity()), GetParam().speed, 0.02f * GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Speeds, AgentSpeedTest,
                         ::testing::Values(SpeedCase{1.5f, 1.0f}, SpeedCase{3.5f, 1.0f},
                                           SpeedCase{2.0f, 2.0f}, SpeedCase{3.5f, 0.5f}));

TEST_F(NavMeshAgentTest, AccelerationLimitsTheRiseOfSpeed) {
  NavMeshAgent* agent = MakeAgent(nav_testing::FlatGround(60.0f), {-25, 0, 0});
  agent->SetSpeed(4.0f);
  agent->SetAcceleration(2.0f);
  agent->SetDestination({25, 0, 0});
  StepSeconds(1.0);
  // One second at 2 m/s² gives about 2 m/s, half of the 4 m/s allowed. A limit that was ignored
  // would show as a speed near 4.
  EXPECT_LT(glm::length(agent->velocity()), 2.2f);
  EXPECT_GT(glm::length(agent->velocity()), 1.5f);
}

TEST_F(NavMeshAgentTest, PathIsPendingFirstThenRemainingDistanceOnlyShrinks) {
  NavMeshAgent* agent = MakeAgent(nav_testing::GroundWithBox(), {-10, 0, 0});
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  agent->SetDestination({10, 0, 0});
  EXPECT_TRUE(agent->pathPending());
  EXPECT_FALSE(agent->hasPath());
  // Infinity while the path is pending keeps the usual test, remaining distance within stopping
  // distance, from taking an agent that has not set off for one that has arrived. Without any
  // order the distance is 0, as above.
  EXPECT_EQ(agent->remainingDistance(), std::numeric_limits<float>::infinity());
  StepFrames(1);
  ASSERT_FALSE(agent->pathPending());
  ASSERT_TRUE(agent->hasPath());
  float previous = agent->remainingDistance();
  EXPECT_GT(previous, 20.0f);  // round the box, longer than the straight 20 m
  EXPECT_LT(previous, 24.0f);
  for (int i = 0; i < 30 * 8; ++i) {
    StepFrames(1);
    float now = agent->remainingDistance();
    // The millimetre allows for rounding; any real growth would mean the agent strayed from its
    // path or the path was measured anew.
    ASSERT_LE(now, previous + 1e-3f) << "frame " << i;
    previous = now;
  }
  EXPECT_LT(previous, 0.1f);
}

TEST_F(NavMeshAgentTest, WarpPlacesTheAgentAndForgetsItsPath) {
  NavMeshAgent* agent = MakeAgent(nav_testing::GroundWithBox(), {-10, 0, 0});
  agent->SetDestination({10, 0, 0});
  StepSeconds(1.0);
  ASSERT_TRUE(agent->Warp({5, 3, 10}));  // snapped down onto the ground
  glm::vec3 at = agent->transform()->position();
  EXPECT_NEAR(at.x, 5.0f, 1e-3);
  EXPECT_NEAR(at.y, 0.0f, 0.05f);
  EXPECT_NEAR(at.z, 10.0f, 1e-3);
  EXPECT_FALSE(agent->hasPath());
  // With the path gone, the agent's destination is the place it stands on.
  EXPECT_EQ(agent->destination(), at);
  StepSeconds(1.0);
  EXPECT_LT(Flat(agent->transform()->position(), at), 0.01f);

  // Into the box: the nearest free point; far away: refused, nothing moves.
  ASSERT_TRUE(agent->Warp({0, 0, 0}));
  EXPECT_FALSE(nav_testing::InsideBox(agent->transform()->position()));
  glm::vec3 before = agent->transform()->position();
  // Capturing starts only here, so the warning has to come from the refused warp and not from the
  // two that worked.
  engine::Log::Capture log;
  EXPECT_FALSE(agent->Warp({100, 0, 0}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshAgent]"));
  EXPECT_EQ(agent->transform()->position(), before);
}

TEST_F(NavMeshAgentTest, SwitchedOffItLeavesTheTransformAloneAndOnAgainStartsThere) {
  auto mesh = nav_testing::GroundWithBox();
  NavMeshAgent* agent = MakeAgent(mesh, {-10, 0, 6});
  agent->SetDestination({10, 0, 6});
  StepSeconds(1.0);
  // This takes the agent off the crowd at once; the checks below run without a frame in between.
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_EQ(mesh->crowd().agentCount(), 0);
  glm::vec3 stoppedAt = agent->transform()->position();
  StepSeconds(1.0);
  EXPECT_EQ(agent->transform()->position(), stoppedAt);

  // Moved by something else while off (a tween into the lobby, say): it starts from there.
  agent->transform()->SetPosition({-3, 0, -8});
  // Switching on joins the crowd at the transform's present place. The order to walk to (10, 0, 6)
  // is forgotten, which the second of standing still below confirms.
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_LT(Flat(agent->transform()->position(), {-3, 0, -8}), 1e-3f);
  StepSeconds(1.0);
  EXPECT_LT(Flat(agent->transform()->position(), {-3, 0, -8}), 1e-3f);
  EXPECT_TRUE(agent->SetDestination({-3, 0, 8}));
  WalkUntilArrived(agent, 10.0);
  EXPECT_LT(Flat(agent->transform()->position(), {-3, 0, 8}), 0.06f);
}

TEST_F(NavMeshAgentTest, OffAgentRefusesOrdersAndSaysSo) {
  NavMeshAgent* agent = MakeAgent(nav_testing::FlatGround(), {0, 0, 0});
  agent->SetEnabled(false);
  engine::Log::Capture log;
  EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
  EXPECT_FALSE(agent->Warp({5, 0, 0}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshAgent]", "Customer"));
  StepSeconds(1.0);
  EXPECT_EQ(agent->transform()->position(), glm::vec3(0, 0, 0));
}

TEST_F(NavMeshAgentTest, DestinationGivenWhileHiddenIsWalkedOnceShown) {
  NavMeshAgent* agent = MakeAgent(nav_testing::FlatGround(), {-5, 0, 0});
  // Hiding the object differs from switching off the component: a hidden agent accepts a
  // destination and keeps it until it is shown, while a switched-off one refuses.
  agent->gameObject()->SetActive(false);
  EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
  StepSeconds(1.0);
  EXPECT_EQ(agent->transform()->position(), glm::vec3(-5, 0, 0));
  agent->gameObject()->SetActive(true);
  WalkUntilArrived(agent, 10.0);
  EXPECT_LT(Flat(agent->transform()->position(), {5, 0, 0}), 0.06f);
}

TEST_F(NavMeshAgentTest, HidingTheFigureTakesItOffTheCrowd) {
  auto mesh = nav_testing::FlatGround();
  NavMeshAgent* agent = MakeAgent(mesh, {-5, 0, 0});
  EXPECT_EQ(NavigationSystem::Current().agentCount(), 1u);
  agent->gameObject()->SetActive(false);
  EXPECT_EQ(mesh->crowd().agentCount(), 0);
  EXPECT_EQ(NavigationSystem::Current().agentCount(), 0u);
  // The agent already left the crowd when it was hidden, so destroying it must not take it out a
  // second time. The frame lets the destruction run.
  engine::Destroy(agent->gameObject());
  StepFrames(1);
  EXPECT_EQ(NavigationSystem::Current().agentCount(), 0u);
}

TEST_F(NavMeshAgentTest, MovingTheTransformCarriesTheAgentAndItKeepsItsDestination) {
  NavMeshAgent* agent = MakeAgent(nav_testing::FlatGround(), {-10, 0, 0});
  agent->SetDestination({10, 0, 0});
  StepSeconds(0.5);
  agent->transform()->SetPosition({0, 0, 8});
  StepFrames(1);
  // The agent may walk on within the same frame, hence 0.3 m and not an exact match.
  EXPECT_LT(Flat(agent->transform()->position(), {0, 0, 8}), 0.3f);
  WalkUntilArrived(agent, 10.0);
  EXPECT_LT(Flat(agent->transform()->position(), {10, 0, 0}), 0.06f);
}

TEST_F(NavMeshAgentTest, FigureTurnsToFaceWhereItWalksAtAngularSpeed) {
  NavMeshAgent* agent = MakeAgent(nav_testing::FlatGround(), {0, 0, 0});
  agent->SetAngularSpeed(90.0f);
  agent->SetAcceleration(100.0f);
  agent->SetDestination({10, 0, 0});  // +x: a quarter turn from the starting +z
  StepSeconds(0.5);
  glm::vec3 f = agent->transform()->forward();
  // With x first and z second, atan2 gives 0° for +z and 90° for +x. Half a second at 90° a second
  // allows 45° at most, and the bounds leave some room on both sides.
  float yaw = glm::degrees(std::atan2(f.x, f.z));
  EXPECT_GT(yaw, 30.0f);  // turning...
  EXPECT_LT(yaw, 50.0f);  // ...but no faster than 90° a second
  // 1.5 s would be enough for 135°, so the turn is over by now and must have stopped at the
  // walking direction.
  StepSeconds(1.0);
  f = agent->transform()->forward();
  EXPECT_NEAR(glm::degrees(std::atan2(f.x, f.z)), 90.0f, 2.0f);
  EXPECT_NEAR(f.y, 0.0f, 1e-4);

  agent->SetUpdateRotation(false);
  // This leads off the +x line, so the figure would turn away from 90° if its rotation still
  // followed the walk.
  agent->SetDestination({10, 0, 10});
  StepSeconds(1.0);
  EXPECT_NEAR(
      glm::degrees(std::atan2(agent->transform()->forward().x, agent->transform()->forward().z)),
      90.0f, 2.0f);
}

TEST_F(NavMeshAgentTest, StoppedAgentBrakesKeepsItsPathAndGoesOnWhenReleased) {
  NavMeshAgent* agent = MakeAgent(nav_testing::FlatGround(), {-10, 0, 0});
  agent->SetDestination({10, 0, 0});
  StepSeconds(1.0);
  // Stopping holds the agent without dropping its order, so the release further down needs no new
  // SetDestination.
  agent->SetStopped(true);
  StepSeconds(1.0);
  glm::vec3 held = agent->transform()->position();
  EXPECT_LT(glm::length(agent->velocity()), 0.01f);
  EXPECT_TRUE(agent->hasPath());
  StepSeconds(1.0);
  EXPECT_LT(Flat(agent->transform()->position(), held), 0.01f);
  agent->SetStopped(false);
  WalkUntilArrived(agent, 10.0);
  EXPECT_LT(Flat(agent->transform()->position(), {10, 0, 0}), 0.06f);
}

TEST_F(NavMeshAgentTest, ANewDestinationReplacesTheOldOne) {
  NavMeshAgent* agent = MakeAgent(nav_testing::FlatGround(), {0, 0, 0});
  agent->SetDestination({10, 0, 0});
  StepSeconds(1.0);
  agent->SetDestination({0, 0, -10});
  // The new destination is reported at once, before a frame has planned the path to it.
  EXPECT_LT(Flat(agent->destination(), {0, 0, -10}), 1e-3f);
  WalkUntilArrived(agent, 10.0);
  EXPECT_LT(Flat(agent->transform()->position(), {0, 0, -10}), 0.06f);
}

TEST_F(NavMeshAgentTest, DestinationOffTheMeshIsSnappedOrRefused) {
  NavMeshAgent* agent = MakeAgent(nav_testing::GroundWithBox(), {-10, 0, 0});
  ASSERT_TRUE(agent->SetDestination({0, 0, 0}));  // inside the box: its nearest free point
  WalkUntilArrived(agent, 10.0);
  EXPECT_FALSE(nav_testing::InsideBox(agent->transform()->position()));
  // Compared with destination(), which holds the snapped point, because the point asked for lies
  // inside the box and cannot be reached.
  EXPECT_LT(Flat(agent->transform()->position(), agent->destination()), 0.06f);

  engine::Log::Capture log;
  EXPECT_FALSE(agent->SetDestination({100, 0, 0}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshAgent]", "too far"));
  // A refused destination also ends the order before it: the path is gone and the destination
  // falls back to where the agent stands.
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->destination(), agent->transform()->position());
}

TEST_F(NavMeshAgentTest, CopiesWalkTheSameMeshFromTheirOwnPlace) {
  auto mesh = nav_testing::FlatGround();
  NavMeshAgent* original = MakeAgent(mesh, {-10, 0, 0});
  original->SetSpeed(2.0f);
  original->SetStoppingDistance(0.7f);
  original->SetDestination({10, 0, 0});
  StepSeconds(1.0);
  // Copied in the middle of a walk. The copy takes over the mesh and the settings and joins the
  // crowd at once, but not the path, so it has no reason to follow the original.
  NavMeshAgent* copy = engine::Instantiate(*original);
  EXPECT_EQ(copy->navMesh(), mesh);
  EXPECT_EQ(copy->speed(), 2.0f);
  EXPECT_EQ(copy->stoppingDistance(), 0.7f);
  EXPECT_TRUE(copy->isOnNavMesh());
  EXPECT_FALSE(copy->hasPath());
  EXPECT_EQ(mesh->crowd().agentCount(), 2);
  glm::vec3 copyStart = copy->transform()->position();
  StepSeconds(1.0);
  EXPECT_LT(Flat(copy->transform()->position(), copyStart), 0.5f);  // only nudged aside
  EXPECT_TRUE(original->hasPath());
}

TEST_F(NavMeshAgentTest, AgentWithoutMeshOrFarFromItStaysOffTheCrowd) {
  engine::Log::Capture log;
  GameObject* figure = GameObject::Create("Lost");
  auto* agent = figure->AddComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({1, 0, 0}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshAgent]", "no mesh"));
  NavMeshAgent* far = MakeAgent(nav_testing::FlatGround(), {100, 0, 0}, "Far");
  EXPECT_FALSE(far->isOnNavMesh());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshAgent]", "not close enough"));
  StepFrames(2);
  // An exact comparison, since an agent that is off the crowd must not write to its transform at
  // all.
  EXPECT_EQ(far->transform()->position(), glm::vec3(100, 0, 0));
}

TEST_F(NavMeshAgentTest, AFullCrowdRefusesTheNextAgent) {
  engine::nav::NavMeshBuildSettings settings;
  // Three places and four figures 2 m apart: the ground has room for the last one, only the crowd
  // does not.
  settings.maxCrowdAgents = 3;
  engine::nav::NavMeshBuilder builder(settings);
  builder.AddGroundRectangle({0, 0, 0}, {30, 30});
  auto mesh = builder.Build();
  engine::Log::Capture log;
  std::vector<NavMeshAgent*> agents;
  for (int i = 0; i < 4; ++i) {
    agents.push_back(MakeAgent(mesh, {float(i * 2), 0, 0}));
  }
  EXPECT_TRUE(agents[2]->isOnNavMesh());
  EXPECT_FALSE(agents[3]->isOnNavMesh());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[NavMeshAgent]", "full"));
  agents[0]->SetEnabled(false);  // makes room
  // Switching off and on makes the refused agent try to join again, now that a place is free.
  agents[3]->SetEnabled(false);
  agents[3]->SetEnabled(true);
  EXPECT_TRUE(agents[3]->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, EachMeshHasItsOwnCrowdEvenWhereTheyOverlap) {
  // Two locations laid out on the same ground: their figures never meet.
  auto first = nav_testing::FlatGround();
  auto second = nav_testing::FlatGround();
  // Both walk along z = 0 in opposite directions and meet half way. In one crowd they would steer
  // round each other, which would show as a gap in z.
  NavMeshAgent* a = MakeAgent(first, {-5, 0, 0});
  NavMeshAgent* b = MakeAgent(second, {5, 0, 0});
  a->SetDestination({5, 0, 0});
  b->SetDestination({-5, 0, 0});
  std::vector<float> gaps;
  for (int i = 0; i < 30 * 6; ++i) {
    StepFrames(1);
    gaps.push_back(std::abs(a->transform()->position().z - b->transform()->position().z));
  }
  EXPECT_EQ(first->crowd().agentCount(), 1);
  EXPECT_EQ(second->crowd().agentCount(), 1);
  EXPECT_LT(*std::max_element(gaps.begin(), gaps.end()), 1e-4f);  // nobody stepped aside
  EXPECT_LT(Flat(a->transform()->position(), {5, 0, 0}), 0.06f);
  EXPECT_LT(Flat(b->transform()->position(), {-5, 0, 0}), 0.06f);
}

TEST_F(NavMeshAgentTest, ManyFiguresWalkTogetherAndAllArrive) {
  auto mesh = nav_testing::GroundWithBox();
  std::vector<NavMeshAgent*> agents;
  // Ten columns 1 m apart, x from -13 to -4, and fifteen rows 1.4 m apart, z from -10 to 9.6. Each
  // figure goes 18 m along +x, so the middle rows have the box in their way.
  for (int i = 0; i < 150; ++i) {
    float x = -13.0f + float(i % 10) * 1.0f;
    float z = -10.0f + float(i / 10) * 1.4f;
    agents.push_back(MakeAgent(mesh, {x, 0, z}));
    agents.back()->SetStoppingDistance(1.0f);
    agents.back()->SetDestination({x + 18.0f, 0, z});
  }
  EXPECT_EQ(NavigationSystem::Current().agentCount(), 150u);
  StepSeconds(25.0);
  int arrived = 0;
  for (NavMeshAgent* agent : agents) {
    ASSERT_FALSE(nav_testing::InsideBox(agent->transform()->position()));
    // Twice the stopping distance still counts as arrived, since figures that stop close together
    // can keep one another from their exact places.
    arrived += Flat(agent->transform()->position(), agent->destination()) < 2.0f ? 1 : 0;
  }
  // Five of the 150 may fall short, but the box check above allows no exception.
  EXPECT_GE(arrived, 145);
}

}  // namespace
