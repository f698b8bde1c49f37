// The park simulation under load. BM_BusyLocationFrame: one frame of a location at its
// highest levels (the third slide pack, 45 riders a wave) after three customer buses, with
// at least 150 customers out of the pool walking, waiting and riding; target under 0.5 ms.
// BM_HourOfGameTime: one hour of game time run headless, frame by frame at 30 frames a
// second, from a new player's park (levels 0: the program's headless run), a park halfway up
// every upgrade track (50) and the busiest one (100); target under 5 s of wall time.
//   bench_sim --write-save=DIR [--levels-percent=N]   writes DIR/SaveGame/data.bin, a park
//   whose upgrades stand N % (default 100) up their tracks, for whole-game runs, and exits
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/prefs.h"
#include "engine/core/run_report.h"
#include "engine/nav/navigation_system.h"
#include "park/core/data_serializer.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/settings_loader.h"
#include "park/sim/sim_world.h"
#include "support/park_levels.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kLiveCustomers = 150;

std::filesystem::path ScratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path made = std::filesystem::temp_directory_path() / "bench_sim";
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

ParkSettings ShippedSettings() {
  auto settings = SettingsLoader::Load(SPLASHFALL_SOURCE_DIR "/content/park");
  if (!settings.ok()) {
    engine::Log::Error("[bench_sim]", settings.error);
    std::abort();
  }
  return *settings.value;
}

// The managers and one world for location 0 with the shipped tuning, in a loop of its own.
class Park {
 public:
  // `percent`: how far up every upgrade track location 0 stands.
  explicit Park(int percent) {
    // A level-up flushes the preferences; they go to a scratch folder of this run.
    engine::Prefs::Open(ScratchFolder());
    engine::RunReport::Clear();
    ParkSettings settings = ShippedSettings();
    engine::GameObject* bus = engine::GameObject::Create("EventManager");
    bus->SetActive(false);
    bus->AddComponent<EventManager>();
    engine::GameObject* state = engine::GameObject::Create("GameManager");
    state->SetActive(false);
    game_ = state->AddComponent<GameManager>();
    game_->globalSettings = settings.globalSettings;
    game_->locationSettings = settings.locationSettings;
    bus->SetActive(true);
    state->SetActive(true);
    testing_support::ClimbUpgradeTracks(game_->CurrentLocation(), game_->locationSettings[0],
                                        percent);
    world_.Build(game_->locationSettings[0]);
    world_.Activate();
    loop_.Step(kFrame);
  }
  ~Park() { loop_.scenes().UnloadAll(); }

  void Step() { loop_.Step(kFrame); }
  void StepSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Step();
    }
  }
  SimWorld& world() { return world_; }
  int Riding() const {
    int riding = 0;
    for (Customer* c : world_.pool->gameObject()->GetComponentsInChildren<Customer>()) {
      riding += c->sliding ? 1 : 0;
    }
    return riding;
  }

 private:
  engine::Loop loop_;
  GameManager* game_ = nullptr;
  SimWorld world_;
};

void BM_BusyLocationFrame(benchmark::State& state) {
  Park park(100);
  for (int i = 0; i < 3; ++i) {
    EventManager::TriggerEvent(EventKind::CUSTOMER_BUS_ARRIVED);
  }
  park.StepSeconds(5.0);  // waves under way
  double live = 0.0;
  double riding = 0.0;
  double agents = 0.0;
  double routines = 0.0;
  for (auto _ : state) {
    park.Step();
    state.PauseTiming();
    live += park.world().pool->_CurSpawnCount;
    riding += park.Riding();
    agents += static_cast<double>(engine::nav::NavigationSystem::Current().agentCount());
    routines += static_cast<double>(engine::Loop::Current().routines().Count());
    if (park.world().pool->_CurSpawnCount < kLiveCustomers) {
      EventManager::TriggerEvent(EventKind::CUSTOMER_BUS_ARRIVED);  // keep the crowd up
    }
    state.ResumeTiming();
  }
  double frames = static_cast<double>(state.iterations());
  state.counters["customers"] = live / frames;
  state.counters["riding"] = riding / frames;
  state.counters["agents"] = agents / frames;
  state.counters["routines"] = routines / frames;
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

// The save of a park `percent` % up every track of location 0, where the game reads it.
int WriteSave(const std::filesystem::path& dataFolder, int percent) {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  testing_support::ClimbUpgradeTracks(data.locationProgressList[0],
                                      ShippedSettings().locationSettings[0], percent);
  return DataSerializer(dataFolder, [] {}).Save(data, "data") ? 0 : 1;
}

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
    return WriteSave(saveFolder, std::stoi(FlagValue(argc, argv, "--levels-percent=", "100")));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
