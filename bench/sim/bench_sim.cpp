// The park simulation under load, in the game's own world: "GameScene" built from the
// shipped content (every location's world, customer figures with their animators, rides,
// crowd and navigation), loaded from a save whose upgrades stand a given share up their
// tracks, stepped at 30 frames a second with the renderer set as a headless game run sets it.
// BM_BusyLocationFrame: one frame of the busiest park once its waves are under way; target
// under 0.25 ms. BM_HourOfGameTime: one hour of game time frame by frame, from a new
// player's park (levels 0), a park halfway up every upgrade track (50) and the busiest one
// (100); target under 5 s of wall time for the busiest, under 1 s for a new player's.
//   bench_sim --write-save=DIR [--levels-percent=N]   writes DIR/SaveGame/data.bin, a park
//   whose upgrades stand N % (default 100) up their tracks, for whole-game runs, and exits
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/prefs.h"
#include "engine/core/run_report.h"
#include "engine/nav/navigation_system.h"
#include "engine/render/components/render_pass.h"
#include "park/core/data_serializer.h"
#include "scenes/game_content.h"
#include "scenes/scene_catalogue.h"
#include "scenes/world/location_worlds.h"
#include "scenes/world/park_world.h"
#include "support/park_levels.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

const std::shared_ptr<const scenes::GameContent>& Content() {
  static const std::shared_ptr<const scenes::GameContent> content = [] {
    auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
    if (!loaded.error.empty()) {
      engine::Log::Error("[bench_sim]", loaded.error);
      std::abort();
    }
    return std::make_shared<const scenes::GameContent>(std::move(loaded.content));
  }();
  return content;
}

// The save of a park `percent` % up every track of location 0, where the game reads it.
bool WriteSave(const std::filesystem::path& dataFolder, int percent) {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  testing_support::ClimbUpgradeTracks(data.locationProgressList[0],
                                      Content()->park.locationSettings[0], percent);
  return DataSerializer(dataFolder, [] {}).Save(data, "data");
}

// The game's park scene, in a loop and a fresh data folder of its own.
class Park {
 public:
  explicit Park(int percent)
      : data_(std::filesystem::temp_directory_path() / ("bench_sim_" + std::to_string(percent))) {
    std::filesystem::remove_all(data_);
    engine::Application::Reset();
    engine::Application::SetPersistentDataPath(data_);
    engine::Prefs::Open(data_);
    engine::RunReport::Clear();
    if (!WriteSave(data_, percent)) {
      std::abort();
    }
    loop_ = std::make_unique<engine::Loop>();
    loop_->Service<engine::render::RenderPass>().skipPictureWorkWhenUndrawn = true;
    loop_->Service<engine::nav::NavigationSystem>().crowdInterval =
        engine::nav::NavigationSystem::kUnwatchedCrowdInterval;
    scenes::RegisterScenes(loop_->scenes(), Content());
    loop_->scenes().LoadScene(scenes::kParkScene);
    loop_->Step(kFrame);
  }
  ~Park() {
    loop_.reset();
    std::filesystem::remove_all(data_);
  }

  void Step() { loop_->Step(kFrame); }
  void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Step();
    }
  }
  engine::Loop& loop() { return *loop_; }
  scenes::ParkWorld* world() {
    for (engine::GameObject* root : loop_->scenes().GetActiveScene().GetRootGameObjects()) {
      if (auto* worlds = root->GetComponent<scenes::LocationWorlds>()) {
        return worlds->shown();
      }
    }
    return nullptr;
  }

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::Loop> loop_;
};

void BM_BusyLocationFrame(benchmark::State& state) {
  Park park(100);
  park.StepSeconds(300.0);  // the lobby, queue and slides fill up
  CustomersObjectPool* pool = park.world()->pool.get();
  double live = 0.0;
  double agents = 0.0;
  double routines = 0.0;
  double updates = 0.0;
  for (auto _ : state) {
    park.Step();
    state.PauseTiming();
    live += pool->_CurSpawnCount;
    agents += static_cast<double>(engine::nav::NavigationSystem::Current().agentCount());
    routines += static_cast<double>(park.loop().routines().Count());
    updates += static_cast<double>(park.loop().ListedCount(engine::CallbackList::Update));
    state.ResumeTiming();
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["customers"] = live / frames;
  state.counters["agents"] = agents / frames;
  state.counters["routines"] = routines / frames;
  state.counters["updates"] = updates / frames;
}
BENCHMARK(BM_BusyLocationFrame)->Unit(benchmark::kMillisecond);

void BM_HourOfGameTime(benchmark::State& state) {
  for (auto _ : state) {
    Park park(static_cast<int>(state.range(0)));
    auto begin = std::chrono::steady_clock::now();
    park.StepSeconds(3600.0);
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - begin;
    state.SetIterationTime(wall.count());
    const auto& figures = engine::RunReport::figures();
    state.counters["rides"] = static_cast<double>(figures.at("rides").get<long long>());
    state.counters["customers_spawned"] =
        static_cast<double>(figures.at("customers_spawned").get<long long>());
  }
}
BENCHMARK(BM_HourOfGameTime)
    ->ArgName("levels_percent")
    ->Arg(0)
    ->Arg(50)
    ->Arg(100)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

std::string FlagValue(int argc, char** argv, const char* flag, std::string fallback) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
      return argv[i] + std::strlen(flag);
    }
  }
  return fallback;
}

}  // namespace

int main(int argc, char** argv) {
  std::string saveFolder = FlagValue(argc, argv, "--write-save=", "");
  if (!saveFolder.empty()) {
    const int percent = std::stoi(FlagValue(argc, argv, "--levels-percent=", "100"));
    return WriteSave(saveFolder, percent) ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
