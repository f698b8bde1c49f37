// A crowd stepped less often than the frames come (NavigationSystem::crowdInterval, as a
// headless run sets it) walks every figure the same way as one stepped every frame, within
// the slack each case states: at every frame of the walk each figure is within `path` metres
// of where it would be, it comes within kNear of its end within `arrival` seconds of the same
// time, stands within kEndSlack metres of the same place, and never goes through an obstacle.
// Figures on their own keep to a step of the crowd; figures that steer round one another
// take their turns round each other at slightly different moments, so their slack is wider.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation_system.h"
#include "nav_test_meshes.h"

namespace {

using engine::nav::NavigationSystem;
using engine::nav::NavMeshAgent;

constexpr float kFrame = 1.0f / 30.0f;
struct Slack {
  float path;
  double arrival;
};
constexpr Slack kAlone{0.3f, 0.1};  // a step of the unwatched crowd, at full speed and in time
constexpr Slack kInACrowd{1.5f, 0.5f};
constexpr float kNear = 0.1f;
constexpr float kEndSlack = 0.05f;
constexpr double kWalkSeconds = 15.0;  // every walk below is over well within this

struct Walker {
  glm::vec3 from;
  glm::vec3 to;
  float stoppingDistance = 0.0f;
};

struct CrowdWalkCase {
  const char* name;
  std::vector<Walker> walkers;
  bool box;  // the ground with the box in the middle, else open ground
  Slack slack = kAlone;
  float timeScale = 1.0f;
};

void PrintTo(const CrowdWalkCase& c, std::ostream* out) {
  *out << c.name;
}

float Flat(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// Where each walker stood after every frame, [walker][frame].
using Walks = std::vector<std::vector<glm::vec3>>;

// Every walker sets off at once, on a loop of its own stepped at 30 frames a second.
Walks Walk(const CrowdWalkCase& c, float crowdInterval) {
  engine::Application::Reset();
  engine::Loop loop;
  engine::Time::timeScale = c.timeScale;
  loop.Service<NavigationSystem>().crowdInterval = crowdInterval;
  auto mesh = c.box ? nav_testing::GroundWithBox() : nav_testing::FlatGround();
  std::vector<NavMeshAgent*> agents;
  for (const Walker& walker : c.walkers) {
    engine::GameObject* figure = engine::GameObject::Create("Customer");
    figure->transform()->SetPosition(walker.from);
    auto* agent = figure->AddComponent<NavMeshAgent>();
    agent->SetNavMesh(mesh);
    agent->SetStoppingDistance(walker.stoppingDistance);
    EXPECT_TRUE(agent->SetDestination(walker.to));
    agents.push_back(agent);
  }
  Walks walks(agents.size());
  for (int frame = 0; frame < static_cast<int>(kWalkSeconds / kFrame); ++frame) {
    loop.Step(kFrame);
    for (size_t i = 0; i < agents.size(); ++i) {
      walks[i].push_back(agents[i]->transform()->position());
    }
  }
  engine::Time::timeScale = 1.0f;
  loop.scenes().UnloadAll();
  return walks;
}

// Seconds until the walker first came within kNear of where it ended.
double Arrival(const std::vector<glm::vec3>& walk) {
  for (size_t frame = 0; frame < walk.size(); ++frame) {
    if (Flat(walk[frame], walk.back()) <= kNear) {
      return static_cast<double>(frame + 1) * kFrame;
    }
  }
  return kWalkSeconds;
}

class CrowdIntervalTest : public ::testing::TestWithParam<CrowdWalkCase> {};

TEST_P(CrowdIntervalTest, EveryWalkGoesWhereAndWhenItWould) {
  const CrowdWalkCase& c = GetParam();
  Walks everyFrame = Walk(c, 0.0f);
  Walks unwatched = Walk(c, NavigationSystem::kUnwatchedCrowdInterval);
  for (size_t i = 0; i < c.walkers.size(); ++i) {
    SCOPED_TRACE("walker " + std::to_string(i));
    const auto& would = everyFrame[i];
    const auto& did = unwatched[i];
    ASSERT_GT(Flat(would.front(), would.back()), 5.0f);              // it did walk
    ASSERT_LE(Flat(would[would.size() - 30], would.back()), 0.01f);  // and was standing
    float apart = 0.0f;
    for (size_t frame = 0; frame < would.size(); ++frame) {
      apart = std::max(apart, Flat(would[frame], did[frame]));
      EXPECT_FALSE(c.box && nav_testing::InsideBox(did[frame])) << "frame " << frame;
    }
    EXPECT_LE(apart, c.slack.path);
    EXPECT_NEAR(Arrival(did), Arrival(would), c.slack.arrival);
    EXPECT_LE(Flat(did.back(), would.back()), kEndSlack);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, CrowdIntervalTest,
    ::testing::Values(
        CrowdWalkCase{"AroundTheBox", {{{-10, 0, 1}, {10, 0, -1}}}, true},
        CrowdWalkCase{"StopsShort", {{{-10, 0, 1}, {10, 0, -1}, 1.5f}}, true},
        CrowdWalkCase{"TapBoost", {{{-10, 0, 1}, {10, 0, -1}, 0.5f}}, true, kAlone, 3.5f},
        CrowdWalkCase{
            "HeadOn", {{{-10, 0, 0}, {10, 0, 0}}, {{10, 0, 0.3f}, {-10, 0, 0.3f}}}, false},
        CrowdWalkCase{"IntoALine",
                      {{{-12, 0, -4}, {6, 0, -2}, 0.3f},
                       {{-12, 0, -2}, {6, 0, -1}, 0.3f},
                       {{-12, 0, 0}, {6, 0, 0}, 0.3f},
                       {{-12, 0, 2}, {6, 0, 1}, 0.3f},
                       {{-12, 0, 4}, {6, 0, 2}, 0.3f}},
                      true,
                      kInACrowd}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
