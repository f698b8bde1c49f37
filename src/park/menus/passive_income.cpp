/*
 * Offers the income earned while away and pays it out. Start opens the panel if GameManager holds
 * a positive base amount, and ShowPassiveIncome stores the multiplied amount in the passiveIncome
 * field that both payouts read later. Collect pays it immediately, whereas CollectX3 only asks for
 * the ad and the tripled payment waits for PASSIVE_INCOME_TRIPLED. Both end in Pay.
 */
#include "park/menus/passive_income.h"

#include <fmt/format.h>

#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/menus/menu_sound.h"
#include "park/menus/panel_popup.h"

namespace {

// Signed 32-bit products wrap as the amounts always did; formatting widens with the sign.
int32_t Times(int32_t a, int32_t b) {
  // Multiplying as unsigned avoids the undefined behaviour of signed overflow: 3 × 1,000,000,000
  // comes out as -1,294,967,296.
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

std::string Coins(int32_t amount) {
  // Going through int64_t extends the sign, so -1 becomes 2^64 - 1 and not 4,294,967,295.
  return NiceCurrencyFormat::GetValue(static_cast<uint64_t>(static_cast<int64_t>(amount)));
}

}  // namespace

void PassiveIncome::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(passiveIncomePanel, closeBtn, collectBtn, x3CollectBtn, passiveIncomeTxt,
        x3PassiveIncomeTxt, timePassedTxt);
}

void PassiveIncome::OnEnable() {
  // The close button collects too, so dismissing the panel does not forfeit the income.
  for (engine::ui::Button* button : {collectBtn.get(), closeBtn.get()}) {
    if (button != nullptr) {
      button->onClick.AddListener([this] { Collect(); });
    }
  }
  if (x3CollectBtn) {
    x3CollectBtn->onClick.AddListener([this] { CollectX3(); });
  }
  KeepWhileEnabled(EventManager::StartListening(EventKind::PASSIVE_INCOME_TRIPLED,
                                                [this] { RewardTrippled(); }));
}

void PassiveIncome::OnDisable() {
  for (engine::ui::Button* button : {closeBtn.get(), collectBtn.get(), x3CollectBtn.get()}) {
    if (button != nullptr) {
      button->onClick.RemoveAllListeners();
    }
  }
}

void PassiveIncome::Start() {
  if (GameManager::Instance && GameManager::Instance->passiveIncome > 0) {
    ShowPassiveIncome();
  }
}

std::string PassiveIncome::TimeAway(std::chrono::duration<double> span) {
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(span).count();
  // Whole minutes are split up, with leftover seconds dropped: 1565 minutes give 1565 / 1440 = 1
  // day, 26 % 24 = 2 hours and 5 minutes, "1D:2H:5M".
  return fmt::format("{}D:{}H:{}M", minutes / (24 * 60), minutes / 60 % 24, minutes % 60);
}

void PassiveIncome::ShowPassiveIncome() {
  GameManager* game = GameManager::Instance;
  if (game == nullptr) {
    return;
  }
  PanelPopup::Show(passiveIncomePanel.get());
  // The game's field holds the base amount; this component's field of the same name holds it after
  // the multiplier.
  passiveIncome = Times(game->GetCurrentLocationSettings().multiplier, game->passiveIncome);
  if (passiveIncomeTxt) {
    passiveIncomeTxt->SetText(Coins(passiveIncome));
  }
  if (x3PassiveIncomeTxt) {
    // Uses the same wrapping product as RewardTrippled, so the amount shown is the amount paid.
    x3PassiveIncomeTxt->SetText(Coins(Times(3, passiveIncome)));
  }
  if (timePassedTxt) {
    timePassedTxt->SetText(TimeAway(game->timePassed));
  }
  if (AnalyticsManager::Instance) {
    AnalyticsManager::Instance->SendEvent("offlineEarnings_shown");
  }
  PlayMenuSound(openPanelSfx);
}

void PassiveIncome::Pay(int32_t amount) {
  PanelPopup::Hide(passiveIncomePanel.get());
  if (GameManager* game = GameManager::Instance) {
    // Zeroing the base keeps a later Start from offering the same income again.
    game->passiveIncome = 0;
    game->AddSoftCurrency(amount, game->currentLocationNumber());
  }
  EventManager::TriggerEvent(EventKind::SHOW_COIN_SPLASH);
}

void PassiveIncome::Collect() {
  Pay(passiveIncome);
  PlayMenuSound(rewardSfx);
}

// Pays nothing and leaves the panel open, so the plain collect stays available if no reward
// arrives.
void PassiveIncome::CollectX3() {
  PlayMenuSound(buttonClickSfx);
  if (AdvertisementManager::Instance) {
    AdvertisementManager::Instance->ShowRewardedAdToTripplePassiveIncome();
  }
}

void PassiveIncome::RewardTrippled() {
  Pay(Times(3, passiveIncome));
  if (AnalyticsManager::Instance) {
    AnalyticsManager::Instance->SendEvent("offlineEarningsMultiplier_video");
  }
  PlayMenuSound(rewardSfx);
}
