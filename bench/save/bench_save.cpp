// Save plus load of a three-location park record: in memory (the codec alone, the figure set
// beside Mono's BinaryFormatter by bench/save_vs_mono.sh) and through the save-file store on
// disk (temporary file, flush to disk, rename, read back).
//
//   bench_save [benchmark flags]
//   bench_save --record-text=PATH   writes the record for the Mono peer and exits
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "interop/record_text.h"
#include "park/core/data_serializer.h"
#include "park/core/player_data_binding.h"

namespace {

// Times one park record through the codec and through the store on disk; the same fixed PlayerData
// built here feeds each benchmark and the text export in main. Locations 1 and 2 are added first,
// because the later lines index into the list and loop over it. Encoding and decoding are timed
// both together and apart, so each half can be set against the whole.
PlayerData ThreeLocations() {
  PlayerData data = PlayerData::GetDefaultPlayerData();
  data.lastDate = engine::DateTime{638'400'000'000'000'000, engine::DateTimeKind::Local};
  data.AddLocationProgress(1);
  data.AddLocationProgress(2);
  data.currentLocation = 2;
  const char* names[] = {"Palm",   "Bar",        "Buoys",    "Chairs",
                         "Stones", "Lighthouse", "Aquaguns", "Lifeguards"};
  // The arrow needs ornamentLevels to hold a map already, here and in the next loop. Location 0
  // gets eight entries, from Palm at 3 to Lifeguards at 10; location 1 gets four, at 1 to 4.
  for (int i = 0; i < 8; ++i) {
    data.locationProgressList[0].ornamentLevels->emplace(names[i], i + 3);
  }
  for (int i = 0; i < 4; ++i) {
    data.locationProgressList[1].ornamentLevels->emplace(names[i], i + 1);
  }
  for (LocationData& l : data.locationProgressList) {
    // The cast makes the product 64-bit: locationNumber 2 gives 48,213,377 * 3 = 144,640,131.
    l.softCurrency = 48'213'377 * static_cast<uint64_t>(l.locationNumber + 1);
    l.locationLevel = 12 + l.locationNumber;
    l.ticketLevel = 9;
  }
  return data;
}

void BM_SaveLoadInMemory(benchmark::State& state) {
  const PlayerDataBinding& binding = PlayerDataBinding::Get();
  PlayerData data = ThreeLocations();
  for (auto _ : state) {
    std::vector<uint8_t> bytes = binding.Encode(data);
    auto back = binding.Decode(bytes);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_SaveLoadInMemory)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state) {
  PlayerData data = ThreeLocations();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerDataBinding::Get().Encode(data));
  }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
  // Encoded once outside the loop, so only decoding is timed.
  std::vector<uint8_t> bytes = PlayerDataBinding::Get().Encode(ThreeLocations());
  for (auto _ : state) {
    benchmark::DoNotOptimize(PlayerDataBinding::Get().Decode(bytes));
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_SaveLoadOnDisk(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "splashfall-bench-save";
  // Removes what an interrupted run may have left, so the first save meets no earlier file.
  fs::remove_all(dir);
  DataSerializer store(dir, [] {});
  PlayerData data = ThreeLocations();
  for (auto _ : state) {
    store.Save(data, "data");
    benchmark::DoNotOptimize(store.Load("data"));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveLoadOnDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kRecordFlag = "--record-text=";
  // Tested before benchmark::Initialize, since the library does not know this flag and the
  // unrecognised-argument check would return 1. It must be the only argument; with
  // --record-text=park.txt the pointer moves past the equals sign and park.txt is written.
  if (argc == 2 && std::strncmp(argv[1], kRecordFlag, std::strlen(kRecordFlag)) == 0) {
    std::ofstream(argv[1] + std::strlen(kRecordFlag)) << interop::ToRecordText(ThreeLocations());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
