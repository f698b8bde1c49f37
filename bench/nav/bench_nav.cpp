// Navigation on a park-sized mesh: 150 figures walking between random points round a castle,
// a pool, slide towers and benches. BM_CrowdFrame is one frame of the loop with them all
// (every agent's crowd step and pose write-back): the figure that matters for a park full of
// customers. BM_StandingCrowdFrame is a queue line of standing figures; BM_BuildParkMesh is
// the load-time cost of cutting the mesh.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_builder.h"

namespace {

using engine::nav::NavMesh;
using engine::nav::NavMeshAgent;
using engine::nav::NavMeshBuilder;

constexpr float kFrame = 1.0f / 30.0f;

NavMeshBuilder ParkBuilder() {
  NavMeshBuilder builder;
  builder.AddGroundRectangle({0, 0, 0}, {60, 60});
  builder.AddBoxObstacle({0, 4, 18}, {8, 4, 5});           // castle
  builder.AddCylinderObstacle({-12, -0.5f, -6}, 9, 1.0f);  // pool
  for (int i = 0; i < 3; ++i) {                            // slide towers
    builder.AddBoxObstacle({4.0f + 6.0f * static_cast<float>(i), 5, -14}, {1.5f, 5, 1.5f}, 15);
  }
  for (int i = 0; i < 20; ++i) {  // benches and trees along the paths
    float x = -26.0f + 2.7f * static_cast<float>(i);
    builder.AddCylinderObstacle({x, 0, 6.0f + static_cast<float>(i % 3)}, 0.5f, 2.0f);
  }
  return builder;
}

// Walks to random points of the park, a new one whenever it gets there.
class Wanderer : public engine::Component {
 public:
  Wanderer(NavMeshAgent* agent, std::mt19937* random) : agent_(agent), random_(random) {}

  void Update() override {
    glm::vec3 to = agent_->destination() - transform()->position();
    if (agent_->pathPending() || (agent_->hasPath() && glm::dot(to, to) > 1.0f)) {
      return;
    }
    std::uniform_real_distribution<float> coordinate(-28.0f, 28.0f);
    glm::vec3 somewhere(coordinate(*random_), 0.0f, coordinate(*random_));
    // Points inside the castle or the pool: the nearest walkable point instead.
    if (auto onMesh = agent_->navMesh()->NearestPoint(somewhere, {12.0f, 2.0f, 12.0f})) {
      agent_->SetDestination(*onMesh);
    }
  }

 private:
  NavMeshAgent* agent_;
  std::mt19937* random_;
};

void BM_CrowdFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Loop loop;
  std::shared_ptr<NavMesh> mesh = ParkBuilder().Build();
  std::mt19937 random(7);
  std::uniform_real_distribution<float> coordinate(-28.0f, 28.0f);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* figure = engine::GameObject::Create("Customer");
    glm::vec3 start(coordinate(random), 0.0f, coordinate(random));
    figure->transform()->SetPosition(mesh->NearestPoint(start, {12.0f, 2.0f, 12.0f}).value());
    auto* agent = figure->AddComponent<NavMeshAgent>();
    agent->SetNavMesh(mesh);
    figure->AddComponent<Wanderer>(agent, &random);
  }
  for (int i = 0; i < 60; ++i) {  // paths planned, everyone under way
    loop.Step(kFrame);
  }
  for (auto _ : state) {
    loop.Step(kFrame);
  }
  state.counters["agents"] = count;
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CrowdFrame)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

// The same number of figures standing in a queue line (arrived, keeping their paths): what
// most of a busy park's agents are doing at any moment.
void BM_StandingCrowdFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::Loop loop;
  std::shared_ptr<NavMesh> mesh = ParkBuilder().Build();
  for (int i = 0; i < count; ++i) {
    glm::vec3 place(-25.0f + 1.0f * static_cast<float>(i % 50), 0.0f,
                    -27.0f + 1.2f * static_cast<float>(i / 50));
    engine::GameObject* figure = engine::GameObject::Create("Customer");
    figure->transform()->SetPosition(place + glm::vec3(0.0f, 0.0f, -0.5f));
    auto* agent = figure->AddComponent<NavMeshAgent>();
    agent->SetNavMesh(mesh);
    agent->SetDestination(place);
  }
  for (int i = 0; i < 90; ++i) {
    loop.Step(kFrame);
  }
  for (auto _ : state) {
    loop.Step(kFrame);
  }
  state.counters["agents"] = count;
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StandingCrowdFrame)->Arg(150)->Unit(benchmark::kMicrosecond);

void BM_BuildParkMesh(benchmark::State& state) {
  NavMeshBuilder builder = ParkBuilder();
  for (auto _ : state) {
    benchmark::DoNotOptimize(builder.Build());
  }
}
BENCHMARK(BM_BuildParkMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
