/*
 * Builds a small park scene for a test and clears it away again. SetUp first resets the state
 * shared by the whole process, then creates each manager on an inactive object, fills its fields
 * and activates them with the event bus in front. BeforeStart runs after that and one frame
 * follows, so a test body begins with managers that have started. TearDown ends the scene before
 * it resets the shared state.
 */
#include "park/game_manager/park_scene_fixture.h"

#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "platform/analytics/attribution_a.h"
#include "platform/analytics/attribution_b.h"
#include "platform/haptics/haptics.h"

namespace {

// Adding a component to an active object could wake it at once, before its fields are filled, so
// the object is switched off first.
engine::GameObject* InactiveObject(const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->SetActive(false);
  return object;
}

// A short constant tone: long enough to still be playing a frame after it starts.
std::shared_ptr<engine::audio::AudioClip> UpgradeClip() {
  auto clip = std::make_shared<engine::audio::AudioClip>();
  clip->name = "upgrade";
  // 24000 samples, which is half a second at a rate of 48 kHz.
  clip->samples.assign(48000 / 2, 0.25f);
  return clip;
}

}  // namespace

// The rows are numbered from 1 except those of the ornaments, which start at 0. Many expected
// values in the tests rest on these figures, so a change here has to be carried over to them.
LocationSettings ParkSceneFixture::SmallLocation(int32_t number, int32_t multiplier) {
  LocationSettings s;
  s.locationNumber = number;
  s.multiplier = multiplier;
  s.queueInitialCapacity = 4;
  s.queueCapacityIncrement = 1;
  s.queueMaxLevel = 12;
  s.queueInitialPrice = 10;
  s.queuePriceIncrement = 5;
  s.lobbyInitialCapacity = 2;
  s.lobbyCapacityIncrement = 1;
  s.lobbyMaxLevel = 12;
  s.lobbyInitialPrice = 20;
  s.lobbyPriceIncrement = 7;
  s.customerFrequencyInitial = 3.0f;
  s.customerFrequencyDecrement = 0.1f;
  s.customerFrequencyMaxLevel = 12;
  s.frequencyInitialPrice = 30;
  s.frequencyPriceIncrement = 3;
  for (int32_t level = 1; level <= 4; ++level) {
    // The last value falls with the level: 3.5, 3.0, 2.5 and 2.0.
    s.speedLevels.push_back({level, static_cast<uint64_t>(100 * level), 4.0f - 0.5f * level});
  }
  for (int32_t level = 1; level <= 3; ++level) {
    // The last value is the ticket income, 5 at level 1, 10 at level 2 and 15 at level 3.
    s.ticketLevels.push_back({level, static_cast<uint64_t>(100 * level - 50), 5 * level});
    s.slidesLevels.push_back({level, static_cast<uint64_t>(500 * level), 0, {level, 0, 0}});
  }
  Ornament palm;
  palm.ornamentName = "palm";
  palm.ornamentDisplayName = "Palm";
  palm.levels = {{0, 40, 0, "a palm"}, {1, 80, 0, "two palms"}, {2, 120, 0, "a grove"}};
  Ornament buoy;
  buoy.ornamentName = "buoy";
  buoy.ornamentDisplayName = "Buoy";
  buoy.levels = {{0, 60, 0, "a buoy"}, {1, 90, 0, "a string of buoys"}};
  s.ornaments = {palm, buoy};
  return s;
}

// The third value of a row is the points needed to leave that level before the location's
// multiplier, so level 1 needs 3. Ten rows mean that location level 11 has none.
GlobalSettings ParkSceneFixture::SmallGlobal() {
  GlobalSettings g;
  for (int32_t level = 1; level <= 10; ++level) {
    g.levels.push_back(
        {level, static_cast<uint64_t>(100 * level), static_cast<uint64_t>(2 + level)});
  }
  g.locations = {{0, 0}, {1, 5}};
  return g;
}

void ParkSceneFixture::SetUp() {
  engine::Application::SetPersistentDataPath(dataDir.path());
  engine::Prefs::Open(dataDir.path());
  engine::Settings::Clear();
  // A fixed seed makes each test draw the same random numbers on every run.
  engine::Random::InitState(20240611);
  platform::Haptics::Reset();
  platform::AttributionA::Reset();
  platform::AttributionB::Reset();
  upgradeClip = UpgradeClip();

  engine::GameObject* bus = InactiveObject("EventManager");
  events = bus->AddComponent<EventManager>();
  engine::GameObject* state = InactiveObject("GameManager");
  game = state->AddComponent<GameManager>();
  game->globalSettings = SmallGlobal();
  game->locationSettings = {SmallLocation(0, 1), SmallLocation(1, 3)};
  game->upgradeSfx = upgradeClip;
  engine::GameObject* sound = InactiveObject("AudioManager");
  sfxSource = sound->AddComponent<engine::audio::AudioSource>();
  sfxSource->playOnAwake = false;
  audio = sound->AddComponent<AudioManager>();
  audio->sfxSource = sfxSource;
  engine::GameObject* haptics = InactiveObject("VibrationsManager");
  vibrations = haptics->AddComponent<VibrationsManager>();
  engine::GameObject* reporting = InactiveObject("AnalyticsManager");
  analytics = reporting->AddComponent<AnalyticsManager>();
  engine::GameObject* listener = InactiveObject("EventRecorder");
  recorder = listener->AddComponent<EventRecorder>();

  // The bus comes first because listeners such as EventRecorder subscribe in OnEnable. The
  // recorder comes last, when the other managers are already active.
  for (engine::GameObject* object : {bus, state, sound, haptics, reporting, listener}) {
    object->SetActive(true);
  }
  BeforeStart();
  StepFrames(1);
}

void ParkSceneFixture::TearDown() {
  // Ends the scene while the preferences and the data path still point at the temporary folder, so
  // a late write cannot land elsewhere.
  LoopFixture::TearDown();
  platform::Haptics::Reset();
  platform::AttributionA::Reset();
  platform::AttributionB::Reset();
  engine::Prefs::Open({});
  engine::Application::SetPersistentDataPath({});
}

void ParkSceneFixture::GoToLocationOne() {
  // Unlocking has to come first: SwitchLocation refuses a location that has no progress record.
  game->UnlockLocation(1);
  game->SwitchLocation(1);
  recorder->heard.clear();
}
