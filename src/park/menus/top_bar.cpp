/*
 * Draws the top strip from GameManager's values whenever a park event reports a change, and turns
 * its two buttons into events that open other panels. lastRenderedAmount links the coin updates:
 * RenderCoins compares with it to tell a gain from a spend, and LocationSwitched resets it so that
 * a change of purse is not taken for a gain. The two tween handles let a newer update stop or keep
 * a running animation.
 */
#include "park/menus/top_bar.h"

#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/core/utilities.h"

void TopBar::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(progressBar, coinsTxt, levelTxt, settingsBtn, lvlUpBtn);
}

void TopBar::OnEnable() {
  const auto listen = [this](EventKind kind, std::function<void()> handler) {
    KeepWhileEnabled(EventManager::StartListening(kind, std::move(handler)));
  };
  listen(EventKind::PLAYER_SOFT_CURRENCY_UPDATED, [this] { RenderCoins(); });
  listen(EventKind::LEVEL_UP, [this] {
    RenderLevel();
    LevelUp();
  });
  listen(EventKind::UPDATE_PLAYER_PROGRESS, [this] { RenderProgressBar(); });
  listen(EventKind::LOCATION_SWITCHED, [this] { LocationSwitched(); });
  if (settingsBtn) {
    settingsBtn->onClick.AddListener([this] { Settings(); });
  }
  if (lvlUpBtn) {
    lvlUpBtn->onClick.AddListener([this] { LevelUpButtonPressed(); });
  }
}

void TopBar::OnDisable() {
  for (engine::ui::Button* button : {settingsBtn.get(), lvlUpBtn.get()}) {
    if (button != nullptr) {
      button->onClick.RemoveAllListeners();
    }
  }
}

void TopBar::Start() {
  if (GameManager::Instance) {
    settings = GameManager::Instance->GetGlobalSettings();
  }
  LocationSwitched();
  RenderLevel();
  RenderProgressBar();
}

void TopBar::LocationSwitched() {
  if (GameManager::Instance == nullptr) {
    return;
  }
  // A count still running for the old location would go on writing its amounts over the new one,
  // so it is stopped before the text is set.
  counting_.Kill();
  lastRenderedAmount = GameManager::Instance->softCurrency();
  if (coinsTxt) {
    coinsTxt->SetText(NiceCurrencyFormat::GetValue(lastRenderedAmount));
  }
  RenderProgressBar();
}

void TopBar::RenderLevel() {
  if (levelTxt) {
    levelTxt->SetText("Level " + std::to_string(GameManager::CurrentPlayLv()));
  }
}

void TopBar::RenderProgressBar() {
  if (progressBar) {
    progressBar->SetFillAmount(GameManager::CurrentPlayExp() /
                               GameManager::GetAppliedLevelUpExpNeed());
  }
}

void TopBar::RenderCoins() {
  if (GameManager::Instance == nullptr || !coinsTxt) {
    return;
  }
  const uint64_t coins = GameManager::Instance->softCurrency();
  counting_.Kill();
  // From 100 to 150 the text counts up; from 150 to 90 it is set at once.
  if (coins > lastRenderedAmount) {
    counting_ =
        Utilities::LerpTextCoins(coinsTxt.get(), lastRenderedAmount, coins, kCoinCountSeconds);
  } else {
    coinsTxt->SetText(NiceCurrencyFormat::GetValue(coins));
  }
  // Holds the target, not the number on screen: if 170 arrives while the text is still counting
  // from 100 to 150, the new count starts at 150.
  lastRenderedAmount = coins;
}

void TopBar::Settings() {
  EventManager::TriggerEvent(EventKind::OPEN_SETTINGS_MENU);
}

void TopBar::LevelUp() {
  if (!lvlUpBtn) {
    return;
  }
  lvlUpBtn->gameObject()->SetActive(true);
  // A second level-up while the button still waits keeps the running pulse, so two endless tweens
  // never work on the same scale.
  if (!pulse_.IsActive()) {
    pulse_ = engine::tween::DOScale(lvlUpBtn->transform(), kPulseScale, kPulseSeconds)
                 .SetEase(engine::tween::Ease::InOutQuad)
                 .SetLoops(-1, engine::tween::LoopType::Yoyo)
                 .SetUpdate(true);
  }
}

void TopBar::LevelUpButtonPressed() {
  if (lvlUpBtn) {
    // The pulse loops forever and can stop at any scale between 1 and 1.08. It is killed first so
    // that it cannot overwrite the reset, and the next LevelUp then finds it inactive and starts a
    // new one from full size.
    pulse_.Kill();
    lvlUpBtn->transform()->SetLocalScale(glm::vec3(1.0f));
    lvlUpBtn->gameObject()->SetActive(false);
  }
  EventManager::TriggerEvent(EventKind::OPEN_LEVEL_UP);
}
