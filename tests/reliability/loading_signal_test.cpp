// A stop signal while the content is still loading ends the game then and there, instead of
// waiting for the loading to finish (with content that asks for a lot, that could be long).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "reliability/game_runs.h"
#include "support/temp_dir.h"

namespace {

using namespace reliability;
using namespace std::chrono_literals;

// The id of a process that has ended, as a writer killed mid-save would have had.
pid_t EndedProcessId() {
  pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(LoadingSignalTest, TerminateDuringLoadingEndsTheGameAtOnce) {
  testing_support::TempDir content;
  std::filesystem::copy(SPLASHFALL_SOURCE_DIR "/content", content.path(),
                        std::filesystem::copy_options::recursive);
  // Patches inside every bound, yet together seconds of synthesis.
  nlohmann::json layer = {{"wave", "saw"}, {"step", 5.0}, {"pattern", "A4 . . . . . . . . . ."}};
  nlohmann::json patch = {{"layers", nlohmann::json::array({layer, layer, layer, layer, layer})}};
  for (int i = 0; i < 40; ++i) {
    std::ofstream(content / "sounds" / ("slow" + std::to_string(i) + ".json")) << patch.dump();
  }
  testing_support::TempDir data;
  // The start tidies this away just before it loads the content, and says so: the sign that
  // loading has begun.
  std::ofstream(data / (".prefs.json.tmp-" + std::to_string(EndedProcessId()) + "-0")) << "x";
  testing_support::TempDir logs;
  auto game = StartGame(data.path(), logs / "run.txt", {"--seconds", "5"},
                        {{"SPLASHFALL_CONTENT_DIR", content.path().string()}});
  ASSERT_TRUE(game.has_value());
  ASSERT_TRUE(e2e::PollUntil(
      [&] { return Count(logs / "run.txt", "removed 1 temporary files") == 1; }, 60s, 1ms))
      << Text(logs / "run.txt");

  const int status = game->SignalAndWait(SIGTERM);

  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_FALSE(std::filesystem::exists(SaveFile(data.path()))) << "no game was played";
  } else {
    // Sounds are made when first played, so the loading can end before the signal lands;
    // from then on a stop signal asks for a clean quit.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "exited with " << WEXITSTATUS(status) << "\n"
        << Text(logs / "run.txt");
  }
}

}  // namespace
