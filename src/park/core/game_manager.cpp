/*
 * Holds two separate tracks of progress: player level and experience are static and go to
 * preferences, while coins and location levels live in the progress record. AddProgress feeds
 * both, first the player's track and then, through AdvanceLocationLevel, the location that earned
 * the points. Events are raised synchronously, so listeners run in the middle of these methods and
 * can change the state they work on. The current-location and settings lookups index without a
 * bounds check; LocationAt is the checked way to a record.
 */
#include "park/core/game_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "park/core/event_manager.h"
#include "park/core/row_lookup.h"
#include "park/core/total_level_table.h"

void GameManager::Awake() {
  // An instance that fails to register must leave here: level and experience are static, so the
  // resets below would also wipe them for the registered one.
  if (!RegisterSingleInstance()) {
    return;
  }
  engine::Application::SetSleepTimeout(engine::Application::kSleepTimeoutNever);
  progress = PlayerData::GetDefaultPlayerData();
  currentPlayLv = 0;
  currentPlayExp = 0.0f;
  lastSaveRealtime_ = engine::Time::realtimeSinceStartup;
  // Comes last, because the defaults set above would otherwise overwrite what was loaded.
  LoadProgress();
}

uint64_t GameManager::softCurrency() const {
  return CurrentLocation().softCurrency;
}

const LocationSettings& GameManager::GetCurrentLocationSettings() const {
  return locationSettings[progress.currentLocation];
}

const LocationSettings& GameManager::GetCertainLocationSettings(int32_t number) const {
  return locationSettings[number];
}

// The reference is valid only until the list grows, which UnlockLocation can cause, so do not hold
// it across a triggered event.
LocationData& GameManager::CurrentLocation() {
  return progress.locationProgressList[progress.currentLocation];
}

const LocationData& GameManager::CurrentLocation() const {
  return progress.locationProgressList[progress.currentLocation];
}

// A missing level map and an ornament absent from it both read as level 0.
int32_t GameManager::GetOrnamentLevel(const std::string& ornamentName) const {
  const auto& levels = CurrentLocation().ornamentLevels;
  if (!levels) {
    return 0;
  }
  auto found = levels->find(ornamentName);
  return found == levels->end() ? 0 : found->second;
}

// Adds 1% for each ornament level owned at the current location: levels 3 and 4 add up to 7 and
// give a factor of 1.07.
float GameManager::GetSpeedUpParam() const {
  int64_t owned = 0;
  if (const auto& levels = CurrentLocation().ornamentLevels) {
    for (const auto& [name, ornamentLevel] : *levels) {
      owned += ornamentLevel;
    }
  }
  return 1.0f + 0.01f * static_cast<float>(owned);
}

int32_t GameManager::GetLevelUpExpNeed() {
  if (currentPlayLv >= TotalLevelTable::kEntryCount || currentPlayLv < 0) {
    return 1000;
  }
  return static_cast<int32_t>(TotalLevelTable::Get().at(currentPlayLv).upgrade_exp);
}

float GameManager::GetAppliedLevelUpExpNeed() {
  // A level below 0 can only come from damaged preferences; it reads the first entry.
  const int32_t key = std::clamp(currentPlayLv, 0, TotalLevelTable::kEntryCount - 1);
  return TotalLevelTable::Get().at(key).upgrade_exp;
}

// Gives null, with a warning in the log, for a number that has no record; the callers then drop
// their change.
LocationData* GameManager::LocationAt(int32_t number) {
  if (number < 0 || number >= static_cast<int32_t>(progress.locationProgressList.size())) {
    engine::Log::Warning("[GameManager]", "no progress for location {}", number);
    return nullptr;
  }
  return &progress.locationProgressList[number];
}

// A negative amount is a charge: -30 takes a balance of 100 to 70 and a balance of 20 to 0. It is
// widened to 64 bits before the sign flips, because the negated minimum of int32_t does not fit in
// 32 bits.
void GameManager::AddSoftCurrency(int32_t amount, int32_t locationNumber) {
  LocationData* location = LocationAt(locationNumber);
  if (!location) {
    return;
  }
  if (amount >= 0) {
    // The cast selects the uint64_t overload, which raises the event itself; returning right after
    // avoids raising it twice.
    AddSoftCurrency(static_cast<uint64_t>(amount), locationNumber);
    return;
  }
  // A charge larger than the purse empties it rather than wrapping to a huge balance.
  uint64_t charge = static_cast<uint64_t>(-static_cast<int64_t>(amount));
  location->softCurrency = location->softCurrency > charge ? location->softCurrency - charge : 0;
  EventManager::TriggerEvent(EventKind::PLAYER_SOFT_CURRENCY_UPDATED);
}

void GameManager::AddSoftCurrency(uint64_t amount, int32_t locationNumber) {
  LocationData* location = LocationAt(locationNumber);
  if (!location) {
    return;
  }
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  // Compares the amount with the room left, because the sum itself could wrap; a balance that
  // would pass the maximum stops there.
  location->softCurrency =
      amount > kMax - location->softCurrency ? kMax : location->softCurrency + amount;
  EventManager::TriggerEvent(EventKind::PLAYER_SOFT_CURRENCY_UPDATED);
}

void GameManager::AddProgress(float amount) {
  float gained = GetSpeedUpParam() * amount;
  const int32_t earner = progress.currentLocation;
  // This counter holds whole points while experience keeps fractions: 10 points at a factor of
  // 1.07 add 10 here and about 10.7 to currentPlayExp. Negative gains are clamped to 0, since
  // converting a negative float such as -5 to an unsigned type is undefined.
  CurrentLocation().locationLevelProgress += static_cast<uint64_t>(std::max(0.0f, gained));

  const float need = GetAppliedLevelUpExpNeed();
  currentPlayExp += gained;
  if (currentPlayExp >= need && currentPlayLv == std::numeric_limits<int32_t>::max()) {
    // Only a damaged or edited store reaches the top of int32: the level stays, the bar full.
    currentPlayExp = need;
  } else if (currentPlayExp >= need) {
    currentPlayLv += 1;
    currentPlayExp = 0.0f;  // the excess is dropped: at most one level per call
    engine::Prefs::SetInt(PLAY_LEVEL_KEY, currentPlayLv);
    EventManager::TriggerEvent(EventKind::LEVEL_UP);
    engine::Prefs::Save();
  }
  engine::Prefs::SetFloat(PLAY_EXP_KEY, currentPlayExp);
  // A LEVEL_UP listener may have unlocked a location (moving the list) or switched to
  // another: the location that earned the points is found again by its number.
  AdvanceLocationLevel(earner);
  EventManager::TriggerEvent(EventKind::UPDATE_PLAYER_PROGRESS);
}

// The threshold is the level row's points times the location's multiplier: 100 points and a
// multiplier of 3 need 300. One call gains at most one level, and points above the threshold are
// dropped.
void GameManager::AdvanceLocationLevel(int32_t number) {
  LocationData* found = LocationAt(number);
  if (!found) {
    return;
  }
  LocationData& location = *found;
  const LevelParameters* row = FindLevelRow(globalSettings.levels, location.locationLevel);
  // Without a row for the level there is no threshold, so level and points stay as they are.
  if (!row) {
    engine::Log::Warning("[GameManager]", "no level row for location level {}",
                         location.locationLevel);
    return;
  }
  uint64_t multiplier = static_cast<uint64_t>(GetCertainLocationSettings(number).multiplier);
  if (location.locationLevelProgress >= row->pointsToLevelUp * multiplier) {
    location.locationLevel += 1;
    location.locationLevelProgress = 0;
  }
}

void GameManager::SwitchLocation(int32_t nextLocation) {
  // The target needs both settings and a progress record, because later lookups index both lists
  // with currentLocation unchecked. A refused switch raises no event.
  if (nextLocation == progress.currentLocation || nextLocation < 0 ||
      nextLocation >= static_cast<int32_t>(locationSettings.size()) ||
      nextLocation >= static_cast<int32_t>(progress.locationProgressList.size())) {
    return;
  }
  progress.currentLocation = nextLocation;
  // Raised after the change, so listeners that ask for the current location get the new one.
  EventManager::TriggerEvent(EventKind::LOCATION_SWITCHED);
}

// With two records, unlocking location 4 adds records 2, 3 and 4; a location that already has one
// adds nothing.
void GameManager::UnlockLocation(int32_t number) {
  // Readers index the list by location number, so lower locations without a record get
  // their default record first and location n always sits at position n.
  while (static_cast<int32_t>(progress.locationProgressList.size()) <= number) {
    progress.AddLocationProgress(static_cast<int32_t>(progress.locationProgressList.size()));
  }
}
