// The seven purchases of GameManager. Each one checks the current location's purse and the
// track's cap, raises the level and charges the coins, then announces the change, reports
// it to analytics and plays the upgrade sound; the three main tracks also buzz and give
// experience.
#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "park/analytics/analytics_manager.h"
#include "park/audio/audio_manager.h"
#include "park/audio/vibrations_manager.h"
#include "park/core/balance_math.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/row_lookup.h"

namespace {

constexpr const char* kTag = "[GameManager]";

// A base price times the location's multiplier. It saturates rather than wrapping, so a
// price too large for the purse can never come round as a cheap one.
uint64_t Scaled(uint64_t price, int32_t multiplier) {
  uint64_t result = 0;
  if (__builtin_mul_overflow(price, static_cast<uint64_t>(static_cast<int64_t>(multiplier)),
                             &result)) {
    return std::numeric_limits<uint64_t>::max();
  }
  return result;
}

// The castle formulas work in 32 bits; their result is widened with its sign.
uint64_t Scaled(int32_t price, int32_t multiplier) {
  return Scaled(static_cast<uint64_t>(static_cast<int64_t>(price)), multiplier);
}

// Charges `price` and raises `level`, unless the purse is short.
bool Pay(LocationData& location, int32_t& level, uint64_t price) {
  if (location.softCurrency < price) {
    return false;
  }
  location.softCurrency -= price;
  level += 1;
  return true;
}

// A level of a table-driven track: the price is the nextLevelPrice of the row for the
// current level and the cap is the number of rows. A free level needs no price, so it is
// granted past the cap as well.
template <class Row>
bool BuyRowLevel(const std::vector<Row>& rows, int32_t multiplier, LocationData& location,
                 int32_t& level, bool free, const char* track) {
  if (free) {
    level += 1;
    return true;
  }
  if (level >= static_cast<int64_t>(rows.size())) {
    return false;
  }
  const Row* row = FindLevelRow(rows, level);
  if (!row) {
    engine::Log::Warning(kTag, "no {} row for level {}; upgrade skipped", track, level);
    return false;
  }
  return Pay(location, level, Scaled(row->nextLevelPrice, multiplier));
}

bool BuyCastleLevel(LocationData& location, int32_t& level, int32_t maxLevel, int32_t price,
                    int32_t multiplier, bool free) {
  if (free) {
    level += 1;
    return true;
  }
  return level < maxLevel && Pay(location, level, Scaled(price, multiplier));
}

void Announce(const GameManager& game, EventKind upgrade, const char* analyticsEvent) {
  EventManager::TriggerEvent(EventKind::PLAYER_SOFT_CURRENCY_UPDATED);
  EventManager::TriggerEvent(upgrade);
  if (AnalyticsManager::Instance) {
    AnalyticsManager::Instance->OnDelaySendAttributionAEvent(analyticsEvent);
  } else {
    engine::Log::Warning(kTag, "no AnalyticsManager; {} not reported", analyticsEvent);
  }
  if (AudioManager::Instance) {
    AudioManager::Instance->PlaySfx(game.upgradeSfx);
  } else {
    engine::Log::Warning(kTag, "no AudioManager for the upgrade sound");
  }
}

void VibrateMedium() {
  if (VibrationsManager::Instance) {
    VibrationsManager::Instance->VibrateMedium();
  } else {
    engine::Log::Warning(kTag, "no VibrationsManager for the upgrade buzz");
  }
}

}  // namespace

void GameManager::UpgradeSpeed(bool bIgnorePrice) {
  const LocationSettings& settings = GetCurrentLocationSettings();
  LocationData& location = CurrentLocation();
  if (!BuyRowLevel(settings.speedLevels, settings.multiplier, location, location.slidingPeriodLevel,
                   bIgnorePrice, "speed")) {
    return;
  }
  Announce(*this, EventKind::UPGRADE_SPEED, "speedButton_LevelUp");
  VibrateMedium();
  AddProgress(1.0f);
}

void GameManager::UpgradeTicket(bool bIgnorePrice) {
  const LocationSettings& settings = GetCurrentLocationSettings();
  LocationData& location = CurrentLocation();
  if (!BuyRowLevel(settings.ticketLevels, settings.multiplier, location, location.ticketLevel,
                   bIgnorePrice, "ticket")) {
    return;
  }
  Announce(*this, EventKind::UPGRADE_TICKET, "profitButton_LevelUp");
  VibrateMedium();
  AddProgress(1.0f);
}

void GameManager::UpgradeSlides(bool bIgnorePrice) {
  const LocationSettings& settings = GetCurrentLocationSettings();
  LocationData& location = CurrentLocation();
  if (!BuyRowLevel(settings.slidesLevels, settings.multiplier, location, location.slidesLevel,
                   bIgnorePrice, "slides")) {
    return;
  }
  Announce(*this, EventKind::UPGRADE_SLIDES, "slideButton_LevelUp");
  VibrateMedium();
  AddProgress(1.0f);
}

void GameManager::UpgradeLobbyCapacity(bool bIgnorePrice) {
  const LocationSettings& settings = GetCurrentLocationSettings();
  LocationData& location = CurrentLocation();
  const int32_t price =
      BalanceMath::CalculateLobbyCapacityLevelPrice(settings, location.lobbyCapacityLevel);
  if (BuyCastleLevel(location, location.lobbyCapacityLevel, settings.lobbyMaxLevel, price,
                     settings.multiplier, bIgnorePrice)) {
    Announce(*this, EventKind::UPGRADE_LOBBY_CAPACITY, "customerSlideCapacity_LevelUp");
  }
}

void GameManager::UpgradeQueueCapacity(bool bIgnorePrice) {
  const LocationSettings& settings = GetCurrentLocationSettings();
  LocationData& location = CurrentLocation();
  const int32_t price =
      BalanceMath::CalculateQueueCapacityPrice(settings, location.queueCapacityLevel);
  if (BuyCastleLevel(location, location.queueCapacityLevel, settings.queueMaxLevel, price,
                     settings.multiplier, bIgnorePrice)) {
    Announce(*this, EventKind::UPGRADE_QUEUE_CAPACITY, "customerWaitingLine_LevelUp");
  }
}

void GameManager::UpgradeQueueFrequency(bool bIgnorePrice) {
  const LocationSettings& settings = GetCurrentLocationSettings();
  LocationData& location = CurrentLocation();
  const int32_t price =
      BalanceMath::CalculateCustomerFrequencyLevelPrice(settings, location.customerFrequencyLevel);
  if (BuyCastleLevel(location, location.customerFrequencyLevel, settings.customerFrequencyMaxLevel,
                     price, settings.multiplier, bIgnorePrice)) {
    Announce(*this, EventKind::UPGRADE_QUEUE_FREQUENCY, "customerFrequency_LevelUp");
  }
}

void GameManager::UpgradeOrnament(const std::string& ornamentName, bool bIgnorePrice) {
  const LocationSettings& settings = GetCurrentLocationSettings();
  auto ornament = std::find_if(settings.ornaments.begin(), settings.ornaments.end(),
                               [&](const Ornament& o) { return o.ornamentName == ornamentName; });
  if (ornament == settings.ornaments.end()) {
    engine::Log::Warning(kTag, "no ornament named {} here; upgrade skipped", ornamentName);
    return;
  }
  LocationData& location = CurrentLocation();
  if (!location.ornamentLevels) {
    location.ornamentLevels.emplace();
  }
  // The key goes in before the price check: a refused first purchase leaves it at level 0.
  int32_t& level = (*location.ornamentLevels)[ornamentName];
  if (BuyRowLevel(ornament->levels, settings.multiplier, location, level, bIgnorePrice,
                  "ornament")) {
    Announce(*this, EventKind::UPGRADE_ORNAMENT, "slideButton_LevelUp");
  }
}
