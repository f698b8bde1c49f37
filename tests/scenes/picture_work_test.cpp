// A headless run that skips the work only pictures need (figures' poses in frames nobody
// draws) plays the same game as one that does it all: the same rides, coins, experience and
// customers, in a new player's park, a mid-game one and the busiest one.
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/run_report.h"
#include "engine/render/components/render_pass.h"
#include "park/core/data_serializer.h"
#include "park/core/game_manager.h"
#include "scenes/game_content.h"
#include "scenes/scene_catalogue.h"
#include "support/park_levels.h"
#include "support/temp_dir.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFrames = 90 * 30;  // a minute and a half: waves of every size under way

struct Outcome {
  long long rides = 0;
  long long spawned = 0;
  uint64_t coins = 0;
  float experience = 0.0f;
  int level = 0;
};

// The park from the shipped content, its upgrades `percent` % up their tracks, played on a
// loop of its own with the same random seed each time.
Outcome Play(const std::shared_ptr<const scenes::GameContent>& content, int percent,
             bool skipPictureWork) {
  testing_support::TempDir data;
  engine::Application::Reset();
  engine::Application::SetPersistentDataPath(data.path());
  engine::Prefs::Open(data.path());
  engine::RunReport::Clear();
  engine::Random::InitState(20261224);
  PlayerData save = PlayerData::GetDefaultPlayerData();
  testing_support::ClimbUpgradeTracks(save.locationProgressList[0],
                                      content->park.locationSettings[0], percent);
  EXPECT_TRUE(DataSerializer(data.path(), [] {}).Save(save, "data"));

  engine::Loop loop;
  loop.Service<engine::render::RenderPass>().skipPictureWorkWhenUndrawn = skipPictureWork;
  scenes::RegisterScenes(loop.scenes(), content);
  EXPECT_TRUE(loop.scenes().LoadScene(scenes::kParkScene));
  for (int i = 0; i < kFrames; ++i) {
    loop.Step(kFrame);
  }
  const auto& figures = engine::RunReport::figures();
  Outcome outcome{figures.at("rides").get<long long>(),
                  figures.at("customers_spawned").get<long long>(),
                  GameManager::Instance->softCurrency(), GameManager::currentPlayExp,
                  GameManager::currentPlayLv};
  loop.scenes().UnloadAll();
  return outcome;
}

class PictureWorkTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    auto loaded = scenes::LoadGameContent(SPLASHFALL_SOURCE_DIR "/content");
    ASSERT_EQ(loaded.error, "");
    content = std::make_shared<const scenes::GameContent>(std::move(loaded.content));
  }
  std::shared_ptr<const scenes::GameContent> content;
};

TEST_P(PictureWorkTest, SkippingItChangesNothingTheGameDecides) {
  Outcome full = Play(content, GetParam(), false);
  Outcome lean = Play(content, GetParam(), true);
  EXPECT_GT(full.rides, 0);
  EXPECT_EQ(lean.rides, full.rides);
  EXPECT_EQ(lean.spawned, full.spawned);
  EXPECT_EQ(lean.coins, full.coins);
  EXPECT_EQ(lean.experience, full.experience);
  EXPECT_EQ(lean.level, full.level);
}

INSTANTIATE_TEST_SUITE_P(ParkSizes, PictureWorkTest, testing::Values(0, 50, 100),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Levels" + std::to_string(info.param) + "Percent";
                         });

}  // namespace
