// The customer spawner: waves with their stagger and ride speed, the slide packs and slides
// shown by the slides level with their events, the exit indicators and the camera zoom.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "park/sim/sim_fixture.h"

namespace {

using Events = std::vector<EventKind>;

class SpawnerTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    queue->SetEnabled(false);  // the lobby is filled by hand
  }
  void BeforeWorldStarts() override {
    location().slidingPeriodLevel = speedLevel;
    location().slidesLevel = slidesLevel;
  }
  bool Shown(int pack, int position) const {
    return packs[pack]->activeSelf() && SlideAt(pack, position)->gameObject()->activeSelf();
  }
  void Upgrade(int32_t level) {
    location().slidesLevel = level;
    recorder->heard.clear();
    EventManager::TriggerEvent(EventKind::UPGRADE_SLIDES);
  }
  Events Heard(std::initializer_list<EventKind> kinds) const {
    Events kept;
    for (EventKind kind : recorder->heard) {
      if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
        kept.push_back(kind);
      }
    }
    return kept;
  }

  int32_t speedLevel = 1;
  int32_t slidesLevel = 2;  // pack 0, four riders on slide 0
};

struct WaveCase {
  int32_t speedLevel;
  float period;
  float interval;
  float slideSpeed;
};

class WaveTest : public SpawnerTest, public ::testing::WithParamInterface<WaveCase> {
 protected:
  void BeforeWorldStarts() override {
    speedLevel = GetParam().speedLevel;
    SpawnerTest::BeforeWorldStarts();
  }
};

TEST_P(WaveTest, RidersOfOneSlideAreStaggeredOverThePeriod) {
  const WaveCase& c = GetParam();
  ASSERT_FLOAT_EQ(spawner->spawnPeriod, c.period);
  constexpr float dt = 0.005f;
  std::vector<Customer*> riders = FillLobby(4);
  spawner->SendCustomersDownTheSlide();
  EXPECT_EQ(spawner->timer, 0.0f);
  for (Customer* rider : riders) {
    EXPECT_TRUE(rider->gameObject()->activeSelf());
    EXPECT_EQ(rider->spawner.get(), spawner);
  }
  std::vector<double> starts(4, -1.0);
  double begin = engine::Time::time;
  StepUntil(
      [&] {
        for (size_t i = 0; i < riders.size(); ++i) {
          if (starts[i] < 0.0 && riders[i]->sliding) {
            starts[i] = engine::Time::time - begin;
          }
        }
        return starts.back() >= 0.0;
      },
      3.0, dt);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(starts[i] - starts[0], i * c.interval, 1.5 * dt) << "rider " << i;
    EXPECT_NEAR(riders[i]->tweenSequence.Duration(), RideSeconds(c.slideSpeed), 1e-3)
        << "rider " << i;
  }
}

// 4 riders need 2.0 s at half a second apart: a 4.0 s period has room, 1.2 s does not, so
// they share 0.9 s (0.225 s apart) and ride at 1.5 / 0.225 ≈ 6.67.
INSTANTIATE_TEST_SUITE_P(Periods, WaveTest,
                         ::testing::Values(WaveCase{1, 4.0f, 0.5f, 3.0f},
                                           WaveCase{2, 1.2f, 0.225f, 1.5f / 0.225f}));

TEST_F(SpawnerTest, EmptyPlacesStayEmptyAndTheTimerRestarts) {
  std::vector<Customer*> riders = FillLobby(2);
  location().slidesLevel = 4;  // five riders on slide 0, two on slide 1
  EventManager::TriggerEvent(EventKind::UPGRADE_SLIDES);
  spawner->timer = 3.9f;
  StepSeconds(0.2);
  EXPECT_LT(spawner->timer, 0.2f);
  StepSeconds(0.6);
  EXPECT_TRUE(riders[0]->sliding);
  EXPECT_TRUE(riders[1]->sliding);
  EXPECT_TRUE(lobby->customersInLobby.empty());
  EXPECT_EQ(pool->_CurSpawnCount, 2);
}

TEST_F(SpawnerTest, WaveComesEveryPeriodAndFillsTheIndicators) {
  std::vector<Customer*> riders = FillLobby(1);
  spawner->timer = 0.0f;
  StepSeconds(2.0);
  EXPECT_NEAR(indicators[0]->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(indicators[1]->fillAmount(), 0.0f);  // unused positions stay empty
  EXPECT_EQ(spawner->exitIndicatorsActive.size(), 1u);
  EXPECT_FALSE(riders[0]->sliding);
  StepSeconds(2.1);
  EXPECT_TRUE(riders[0]->sliding);
  EXPECT_LT(indicators[0]->fillAmount(), 0.05f);
}

TEST_F(SpawnerTest, TicketPriceAndPeriodFollowTheirUpgrades) {
  EXPECT_EQ(spawner->ticketPriceNormal, 50);
  location().ticketLevel = 2;
  EventManager::TriggerEvent(EventKind::UPGRADE_TICKET);
  EXPECT_EQ(spawner->ticketPriceNormal, 100);
  location().slidingPeriodLevel = 2;
  EventManager::TriggerEvent(EventKind::UPGRADE_SPEED);
  EXPECT_FLOAT_EQ(spawner->spawnPeriod, 1.2f);
}

TEST_F(SpawnerTest, SavedSlidesShowAtStartWithoutPanelOrSound) {
  EXPECT_TRUE(Shown(0, 0));
  EXPECT_FALSE(SlideAt(0, 1)->gameObject()->activeSelf());
  EXPECT_FALSE(packs[1]->activeSelf());
  EXPECT_FALSE(spawner->firstOpen);
  EXPECT_TRUE(recorder->heard.empty());
  EXPECT_FALSE(sfxSource->isPlaying());
  ASSERT_EQ(spawner->customersPerSlide.size(), 1u);
  EXPECT_EQ(spawner->customersPerSlide[0].first.get(), SlideAt(0, 0));
  EXPECT_EQ(spawner->customersPerSlide[0].second, 4);
}

struct SlidesCase {
  int32_t from;
  int32_t to;
  Events events;
  bool sound;
  std::vector<std::pair<int, int>> shown;  // (pack, position) in use afterwards
};

class SlidesUpgradeTest : public SpawnerTest, public ::testing::WithParamInterface<SlidesCase> {
 protected:
  void BeforeWorldStarts() override {
    slidesLevel = GetParam().from;
    SpawnerTest::BeforeWorldStarts();
  }
};

TEST_P(SlidesUpgradeTest, ShowsPacksAndSlidesWithTheirEvents) {
  const SlidesCase& c = GetParam();
  Upgrade(c.to);
  EXPECT_EQ(Heard({EventKind::NEW_SLIDE, EventKind::NEW_SLIDE_PACK}), c.events);
  EXPECT_EQ(sfxSource->isPlaying(), c.sound);
  ASSERT_EQ(spawner->customersPerSlide.size(), c.shown.size());
  for (size_t i = 0; i < c.shown.size(); ++i) {
    auto [pack, position] = c.shown[i];
    EXPECT_TRUE(Shown(pack, position));
    EXPECT_EQ(spawner->customersPerSlide[i].first.get(), SlideAt(pack, position));
  }
  int usedPack = c.shown.front().first;
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(packs[p]->activeSelf(), p == usedPack) << "pack " << p;
  }
  EXPECT_EQ(spawner->exitIndicatorsActive.size(), c.shown.size());
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SlidesUpgradeTest,
    ::testing::Values(
        // A second slide appears: the panel opens, with its sound.
        SlidesCase{2, 3, {EventKind::NEW_SLIDE}, true, {{0, 0}, {0, 1}}},
        // Only a count goes up: nothing to announce.
        SlidesCase{3, 4, {}, false, {{0, 0}, {0, 1}}},
        // A new pack: the old one goes (once), each newly shown slide is announced.
        SlidesCase{4,
                   5,
                   {EventKind::NEW_SLIDE_PACK, EventKind::NEW_SLIDE, EventKind::NEW_SLIDE},
                   true,
                   {{1, 0}, {1, 1}}}));

TEST_F(SpawnerTest, NewSlideEffectWaitsForThePanelToClose) {
  Upgrade(3);
  TORVIK::Slide* added = SlideAt(0, 1);
  EXPECT_TRUE(added->showEffect);
  EventManager::TriggerEvent(EventKind::NEW_SLIDE_CLOSE);
  EXPECT_FALSE(added->showEffect);
}

struct ZoomCase {
  float startFieldOfView;
  float endFieldOfView;
};

class CameraZoomTest : public SpawnerTest, public ::testing::WithParamInterface<ZoomCase> {};

TEST_P(CameraZoomTest, ThirdPackWidensANarrowView) {
  camera->fieldOfView = GetParam().startFieldOfView;
  Upgrade(6);
  StepSeconds(0.5);
  if (GetParam().startFieldOfView < 40.0f) {
    EXPECT_GT(camera->fieldOfView, GetParam().startFieldOfView);
    EXPECT_LT(camera->fieldOfView, 40.0f);
  }
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(camera->fieldOfView, GetParam().endFieldOfView);
  EXPECT_TRUE(Shown(2, 0) && Shown(2, 1) && Shown(2, 2));
}

INSTANTIATE_TEST_SUITE_P(Views, CameraZoomTest,
                         ::testing::Values(ZoomCase{35.0f, 40.0f}, ZoomCase{50.0f, 50.0f}));

TEST_F(SpawnerTest, HiddenLocationPutsWaitingRidersBackIntoTheLobby) {
  std::vector<Customer*> riders = FillLobby(4);
  spawner->SendCustomersDownTheSlide();
  StepSeconds(0.2);  // the first rider is off, three wait for their turn
  ASSERT_TRUE(riders[0]->sliding);
  castle->SetActive(false);
  StepSeconds(3.0);
  castle->SetActive(true);
  EXPECT_EQ(lobby->customersInLobby.size(), 3u);
  for (int i = 1; i < 4; ++i) {
    EXPECT_FALSE(riders[i]->gameObject()->activeSelf());
    EXPECT_FALSE(riders[i]->sliding);
  }
  EXPECT_EQ(lobbyText->text, "3/10");
  StepSeconds(2.0);
  for (int i = 1; i < 4; ++i) {
    EXPECT_FALSE(riders[i]->sliding);  // their old starts are gone for good
  }
}

// At a pack change the old pack's riders are everywhere at once: some still wait for their
// staggered start, one climbs, some slide, one swims. Nobody may ride the hidden slides and
// nobody may be lost: those who waited go back into the lobby, those already on the ride go
// home unpaid, and the lobby's riders later take the new pack and pay.
TEST_F(SpawnerTest, PackChangeSendsWaitingRidersBackToTheLobbyAndNobodyRidesHiddenSlides) {
  std::vector<Customer*> first = FillLobby(4);
  spawner->SendCustomersDownTheSlide();  // pack 0, slide 0: starts 0.5 s apart, speed 3
  StepSeconds(6.2);                      // no second wave: the lobby was empty at 4 s
  std::vector<Customer*> second = FillLobby(4);
  spawner->SendCustomersDownTheSlide();
  StepSeconds(0.2);
  ASSERT_TRUE(second[0]->sliding) << "climbing";
  for (int i = 1; i < 4; ++i) {
    ASSERT_FALSE(second[i]->sliding) << "waiting for its start";
  }
  for (Customer* rider : first) {
    ASSERT_TRUE(rider->sliding) << "sliding, or swimming for the first one";
  }
  const uint64_t coins = location().softCurrency;
  const int outOfPool = pool->_CurSpawnCount;

  Upgrade(5);                  // pack 1 replaces pack 0
  spawner->SetEnabled(false);  // no new wave: what happens now is only the change's doing
  StepSeconds(10.0);

  EXPECT_FALSE(packs[0]->activeSelf());
  EXPECT_EQ(location().softCurrency, coins) << "nobody rode a hidden slide to the end";
  EXPECT_EQ(lobby->customersInLobby.size(), 3u);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(lobby->customersInLobby[i - 1].get(), second[i]) << "back in their order";
    EXPECT_FALSE(second[i]->gameObject()->activeSelf());
  }
  std::vector<Customer*> riders = first;
  riders.push_back(second[0]);
  for (Customer* rider : riders) {
    EXPECT_FALSE(rider->sliding);
    EXPECT_FALSE(rider->gameObject()->activeSelf());
    EXPECT_NE(std::find_if(pool->customerPool.begin(), pool->customerPool.end(),
                           [rider](const auto& pooled) { return pooled.get() == rider; }),
              pool->customerPool.end())
        << "back in the pool";
  }
  EXPECT_EQ(pool->_CurSpawnCount, outOfPool - 5) << "only the three in the lobby are out";

  // The lobby's riders take the new pack (two on slide 0, one on slide 1) and pay.
  spawner->SetEnabled(true);
  spawner->SendCustomersDownTheSlide();
  StepSeconds(1.0);
  for (int i = 1; i < 4; ++i) {
    EXPECT_TRUE(second[i]->sliding) << "rider " << i;
  }
  spawner->SetEnabled(false);
  StepSeconds(RideSeconds(3.0f) + 1.0);
  EXPECT_EQ(location().softCurrency, coins + 3 * 50);
}

}  // namespace
