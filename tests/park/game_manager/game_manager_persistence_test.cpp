/*
 * Runs a GameManager against a real temporary data folder and checks what reaches
 * SaveGame/data.bin and the preferences on pause, focus loss, autosave and restart. Most tests
 * change the running game, close it, sometimes move the fixed clock or alter the file, then open a
 * new manager on the same folder and look at what it took over. The clock, the folder and the
 * preferences are shared by the old and the new manager, so the old one must be closed before the
 * next is opened.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "park/core/data_serializer.h"
#include "park/game_manager/park_scene_fixture.h"

namespace {

// Time stands still unless a test changes now, which is why a saved lastDate can be compared for
// equality with DateTime::Now().
class FixedClock : public engine::WallClock {
 public:
  double now = 1'800'000'000.0;
  double UnixSeconds() const override { return now; }
  double UtcOffsetSeconds(double) const override { return 3600.0; }
};

class GameManagerPersistenceTest : public ParkSceneFixture {
 protected:
  void SetUp() override {
    // Installed before the base SetUp creates and starts the managers, so their first frame
    // already runs on the fixed time.
    engine::WallClock::Set(&clock);
    ParkSceneFixture::SetUp();
  }
  void TearDown() override {
    // The scene goes first, while the clock is still installed. The pointer is then cleared
    // because clock is a member and dies with the fixture.
    ParkSceneFixture::TearDown();
    engine::WallClock::Set(nullptr);
  }

  // Closes the game as a phone would, then starts a new GameManager on the same data folder.
  void Restart() {
    Close();
    Open();
  }
  // Sends pause before quit, so the pause save is already on disk when the object is destroyed.
  // Instance must be null at the end, since a GameManager created while another is alive removes
  // itself.
  void Close() {
    loop.SendApplicationPause(true);
    loop.SendApplicationQuit();
    engine::Prefs::Save();
    engine::Destroy(game->gameObject());
    // Destruction needs a frame to take effect.
    StepFrames(1);
    ASSERT_EQ(GameManager::Instance, nullptr);
  }
  // Reopens the preferences from the folder and fills the settings while the object is inactive,
  // so the manager has its content when it wakes. Only game is pointed at the new object; the
  // other managers of the fixture live on.
  void Open() {
    engine::Prefs::Open(dataDir.path());
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    object->SetActive(false);
    game = object->AddComponent<GameManager>();
    game->globalSettings = SmallGlobal();
    game->locationSettings = {SmallLocation(0, 1), SmallLocation(1, 3)};
    object->SetActive(true);
  }

  std::filesystem::path SaveFile() const { return dataDir.path() / "SaveGame" / "data.bin"; }

  FixedClock clock;
};

TEST_F(GameManagerPersistenceTest, FirstStartUsesTheDefaultRecordAndSavesOnPause) {
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  EXPECT_EQ(game->softCurrency(), 1000u);
  EXPECT_EQ(game->passiveIncome, 0);
  loop.SendApplicationPause(false);
  EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "resuming saves nothing";
  loop.SendApplicationPause(true);
  EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(GameManagerPersistenceTest, ProgressSurvivesARestart) {
  game->AddSoftCurrency(uint64_t{4321}, 0);
  game->UnlockLocation(1);
  game->SwitchLocation(1);
  (*game->CurrentLocation().ornamentLevels)["Palm"] = 3;
  // With three ornament levels the gain is 8 × 1.03 = 8.24. That passes the 8 needed at player
  // level 0, so the level becomes 1, while location 1 keeps 8 whole points, one short of the 9 it
  // needs.
  game->AddProgress(8.0f);
  int32_t level = GameManager::currentPlayLv;
  PlayerData before = game->progress;
  Restart();
  EXPECT_EQ(GameManager::currentPlayLv, level);
  EXPECT_EQ(game->progress.locationProgressList, before.locationProgressList);
  EXPECT_EQ(game->progress.currentLocation, 1);
  // The clock has not moved since the save, so the date is still exact.
  EXPECT_EQ(game->progress.lastDate, engine::DateTime::Now());
}

// A save from a version with more locations than this content: the park shows the highest
// location it has and keeps the rest of the record for the next save.
TEST_F(GameManagerPersistenceTest, SaveAtALocationBeyondTheContentShowsTheHighestItHas) {
  // Closing writes a save of its own, so the newer record has to be stored afterwards or it would
  // be overwritten.
  Close();
  PlayerData newer = PlayerData::GetDefaultPlayerData();
  for (int32_t number = 1; number <= 3; ++number) {
    newer.AddLocationProgress(number);
    // Locations 1, 2 and 3 get 100, 200 and 300 coins, so the 100 read back below can only come
    // from location 1.
    newer.locationProgressList.back().softCurrency = 100u * static_cast<uint64_t>(number);
  }
  newer.currentLocation = 3;
  DataSerializer store(dataDir.path(), [] {});
  ASSERT_TRUE(store.Save(newer, "data"));
  engine::Log::Capture capture;

  Open();

  EXPECT_EQ(game->currentLocationNumber(), 1);
  EXPECT_EQ(game->softCurrency(), 100u);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "[GameManager]",
                               "saved location 3 is not in this version's content"));
  Close();
  std::optional<PlayerData> saved = store.Load("data");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->locationProgressList, newer.locationProgressList);
}

// Saved every 30 seconds of real time while playing, counted from the last save of any kind,
// through the same file; the offline time then counts from the latest of them.
TEST_F(GameManagerPersistenceTest, ProgressIsSavedEveryThirtySecondsOfPlay) {
  StepSeconds(29.0);
  EXPECT_FALSE(std::filesystem::exists(SaveFile()));
  game->AddSoftCurrency(uint64_t{500}, 0);
  // Moves only the wall clock, so that the lastDate of the coming save differs from the one at the
  // start.
  clock.now += 31.0;
  StepSeconds(1.5);
  ASSERT_TRUE(std::filesystem::exists(SaveFile()));
  DataSerializer store(dataDir.path(), [] {});
  std::optional<PlayerData> first = store.Load("data");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->locationProgressList[0].softCurrency, 1500u);
  EXPECT_EQ(first->lastDate, engine::DateTime::Now());

  // In this second round the wall clock stays put and the save still comes, so it is the stepped
  // time that counts.
  game->AddSoftCurrency(uint64_t{500}, 0);
  // The first save fell near 30 s and play now stands at about 59.5 s, which is 29.5 s after it;
  // the next step of 1.5 s crosses the limit.
  StepSeconds(29.0);
  EXPECT_EQ(store.Load("data")->locationProgressList[0].softCurrency, 1500u) << "too early";
  StepSeconds(1.5);
  EXPECT_EQ(store.Load("data")->locationProgressList[0].softCurrency, 2000u);
}

TEST_F(GameManagerPersistenceTest, LosingFocusSavesAndRestartsTheAutosaveClock) {
  StepSeconds(20.0);
  game->AddSoftCurrency(uint64_t{700}, 0);
  loop.SendApplicationFocus(true);
  EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "gaining focus saves nothing";
  loop.SendApplicationFocus(false);
  DataSerializer store(dataDir.path(), [] {});
  ASSERT_TRUE(store.Load("data").has_value());
  EXPECT_EQ(store.Load("data")->locationProgressList[0].softCurrency, 1700u);

  // One coin serves as a marker: a save at 30 s after the start would turn 1700 into 1701.
  game->AddSoftCurrency(uint64_t{1}, 0);
  StepSeconds(20.0);  // 40 s since the start, but only 20 since the focus save
  EXPECT_EQ(store.Load("data")->locationProgressList[0].softCurrency, 1700u);
}

struct AbsenceCase {
  double minutes;
  int32_t passiveIncome;  // ticket income 5 at ticket level 1, tripled
};

class GameManagerOfflineIncomeTest : public GameManagerPersistenceTest,
                                     public ::testing::WithParamInterface<AbsenceCase> {};

// Closing stamps the save with the present time, and the clock is moved before opening again, so
// the difference is the absence. 200 minutes are paid as 120, giving 120 × 5 × 3 = 1800, and half
// a minute pays nothing rather than a share.
TEST_P(GameManagerOfflineIncomeTest, PaysUpToTwoHoursOfTickets) {
  Close();
  clock.now += GetParam().minutes * 60.0;
  Open();
  EXPECT_EQ(game->passiveIncome, GetParam().passiveIncome);
  // The time itself is neither capped nor raised to zero: 200 minutes give 12000 s and -90 give
  // -5400 s.
  EXPECT_NEAR(game->timePassed.count(), GetParam().minutes * 60.0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Absences, GameManagerOfflineIncomeTest,
                         ::testing::Values(AbsenceCase{200.0, 120 * 5 * 3},
                                           AbsenceCase{30.0, 30 * 5 * 3}, AbsenceCase{0.5, 0},
                                           AbsenceCase{-90.0, 0}));

TEST_F(GameManagerPersistenceTest, UnreadableSaveIsMovedAsideAndTheDefaultUsed) {
  // Brings the purse to 10000, so the 1000 read after the restart shows that nothing of the cut
  // file was used.
  game->AddSoftCurrency(uint64_t{9000}, 0);
  Close();
  std::filesystem::resize_file(SaveFile(), std::filesystem::file_size(SaveFile()) / 2);
  Open();
  EXPECT_EQ(game->softCurrency(), 1000u);
  int asideCount = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SaveFile().parent_path())) {
    // Each match adds 1. Only the start of the name is compared because the rest depends on the
    // time.
    asideCount += entry.path().filename().string().starts_with("data.bin.unreadable-");
  }
  EXPECT_EQ(asideCount, 1);
}

TEST_F(GameManagerPersistenceTest, ClearDataEmptiesTheSaveFolderAndPreferences) {
  // Exactly the 8 points needed at level 0. The level key is written on a level-up, so a smaller
  // amount would leave nothing for ClearData to remove.
  game->AddProgress(8.0f);
  loop.SendApplicationPause(true);
  ASSERT_TRUE(engine::Prefs::HasKey(GameManager::PLAY_LEVEL_KEY));
  game->ClearData();
  EXPECT_TRUE(std::filesystem::is_empty(SaveFile().parent_path()));
  EXPECT_FALSE(engine::Prefs::HasKey(GameManager::PLAY_LEVEL_KEY));
  EXPECT_EQ(game->progress.locationProgressList.size(), 1u) << "memory is left as it was";
}

}  // namespace
