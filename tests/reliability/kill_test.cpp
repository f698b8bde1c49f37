// The game ended by SIGKILL, as a crash, a power cut or the system ends it: nothing saved is
// ever damaged or lost, and nothing is left lying about.
#include <gtest/gtest.h>
#include <signal.h>

#include <random>

#include "reliability/game_runs.h"
#include "support/temp_dir.h"

namespace {

using namespace reliability;
using namespace std::chrono_literals;

// A run that is never meant to reach its end: only a kill stops it.
const std::vector<std::string> kEndless = {"--seconds", "1000000"};

bool IsTemporary(const std::string& name) {
  return name.find(".tmp-") != std::string::npos;
}

bool HasTemporary(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (IsTemporary(entry.path().filename().string())) {
      return true;
    }
  }
  return false;
}

// Killed after its 60 s autosave and long before any quit, a first run keeps what it earned.
TEST(KillTest, AKilledRunKeepsItsAutosavedProgress) {
  testing_support::TempDir data;
  testing_support::TempDir logs;
  auto game = StartGame(data.path(), logs / "run.txt", kEndless);
  ASSERT_TRUE(game.has_value());
  ASSERT_TRUE(e2e::PollUntil([&] { return Count(logs / "run.txt", "autosaved after 60 s") == 1; },
                             60s, 1ms))
      << Text(logs / "run.txt");
  const int status = game->SignalAndWait(SIGKILL);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it quit by itself";

  auto saved = ReadSave(data.path());
  ASSERT_TRUE(saved.has_value()) << "no save after 60 s of play";
  ASSERT_TRUE(saved->ok()) << saved->error().ToString();
  const uint64_t coins = TotalCoins(saved->value());
  EXPECT_GT(coins, 1000u) << "the rides of the first minute were not kept";

  // The next start begins from that record and saves it on.
  auto next = StartGame(data.path(), logs / "next.txt", {"--seconds", "1"});
  ASSERT_TRUE(next.has_value());
  const int nextStatus = next->Wait();
  ASSERT_TRUE(WIFEXITED(nextStatus) && WEXITSTATUS(nextStatus) == 0) << Text(logs / "next.txt");
  auto after = ReadSave(data.path());
  ASSERT_TRUE(after.has_value() && after->ok());
  EXPECT_GE(TotalCoins(after->value()), coins);
}

// Killed again and again at random moments, during start-up, play and saves: each next start
// reads the old record or the new one, never a damaged one and never the default once a save
// exists; coins never go back; no stray file survives the next start.
TEST(KillTest, TwoHundredKillsLoseAndDamageNothing) {
  constexpr int kKills = 200;
  testing_support::TempDir data;
  testing_support::TempDir logs;
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> killMoment(0, 5);
  uint64_t bestCoins = 0;
  bool saveExists = false;
  int killedMidSave = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const std::filesystem::path output = logs / ("run-" + std::to_string(kill) + ".txt");
    auto game = StartGame(data.path(), output, kEndless);
    ASSERT_TRUE(game.has_value());
    const int moment = killMoment(random);
    if (moment < 3) {
      // After 0 (still starting), 1 or 2 autosaves.
      const auto wanted = static_cast<size_t>(moment);
      ASSERT_TRUE(e2e::PollUntil([&] { return Count(output, "autosaved") >= wanted; }, 60s, 1ms))
          << Text(output);
    } else {
      // While a save is under way: its temporary file is in the save folder. A save takes
      // well under a millisecond, so the watch may miss it; the kill then lands just after.
      e2e::PollUntil([&] { return HasTemporary(data / "SaveGame"); }, 2s, 0ms);
    }
    game->SignalAndWait(SIGKILL);

    for (const std::string& name : Tree(data.path())) {
      killedMidSave += IsTemporary(name);
      ASSERT_EQ(name.find("unreadable"), std::string::npos) << "kill " << kill << ": " << name;
    }
    auto saved = ReadSave(data.path());
    if (!saved) {
      ASSERT_FALSE(saveExists) << "kill " << kill << ": the save vanished";
      continue;
    }
    ASSERT_TRUE(saved->ok()) << "kill " << kill << ": " << saved->error().ToString();
    const uint64_t coins = TotalCoins(saved->value());
    ASSERT_GE(coins, bestCoins) << "kill " << kill << ": progress went back";
    EXPECT_EQ(Count(output, "cannot be used"), 0u) << Text(output);
    bestCoins = coins;
    saveExists = true;
  }
  EXPECT_GT(killedMidSave, 0) << "no kill landed during a save";
  EXPECT_TRUE(saveExists);

  // One clean run after the last kill clears every leftover.
  auto last = StartGame(data.path(), logs / "last.txt", {"--seconds", "1"});
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(WEXITSTATUS(last->Wait()), 0) << Text(logs / "last.txt");
  for (const std::string& name : Tree(data.path())) {
    EXPECT_FALSE(IsTemporary(name)) << name;
  }
  auto after = ReadSave(data.path());
  ASSERT_TRUE(after.has_value() && after->ok());
  EXPECT_GE(TotalCoins(after->value()), bestCoins);
  std::cout << "kills: " << kKills << ", during a save: " << killedMidSave << "\n";
}

}  // namespace
