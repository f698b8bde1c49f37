// The extra-word dictionary made ready on its own thread from the shipped word list
// (content/puzzle/extra_words.txt): worker made, thread started, every line split, trimmed,
// lower-cased and set, and the stop seen by the polling main thread, as the puzzle
// controller does at wake-up. Wall time, since the main thread only waits.
// Target: under 40 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <thread>

#include "engine/core/atomic_file.h"
#include "puzzle/data/load_extra_words_worker.h"

namespace {

const std::string& WordFile() {
  static const std::string text =
      engine::ReadTextFile(SPLASHFALL_SOURCE_DIR "/content/puzzle/extra_words.txt").value_or("");
  return text;
}

void BM_ExtraWordsReadyOnItsThread(benchmark::State& state) {
  const std::string& text = WordFile();
  if (text.empty()) {
    state.SkipWithError("content/puzzle/extra_words.txt is missing");
    return;
  }
  size_t words = 0;
  for (auto _ : state) {
    Lexigrid::LoadExtraWordsWorker worker(text);
    worker.StartWorker();
    while (!worker.Stopped()) {
      std::this_thread::yield();
    }
    words = worker.TakeAllWords().size();
    benchmark::DoNotOptimize(words);
  }
  state.counters["words"] = static_cast<double>(words);
}
BENCHMARK(BM_ExtraWordsReadyOnItsThread)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
