/*
 * Times, shows and closes the rating prompt. A closed new-slide panel may start a delayed
 * OpenRate, which checks the level and shows the panel; the three buttons close it and report the
 * press. Two gates hold the prompt back: canOpenPanel, kept in memory and reopened by a timer, and
 * the stored kRatedBeforeKey, which outlasts the session.
 */
#include "park/menus/rate.h"

#include "engine/core/application.h"
#include "engine/core/prefs.h"
#include "park/analytics/analytics_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/menus/panel_popup.h"
#include "platform/store/store_page.h"

void Rate::OnEnable() {
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::NEW_SLIDE_CLOSE, [this] { NewSlideClose(); }));
  OnClick(laterBtn, [this] { OnClickLater(); });
  OnClick(neverBtn, [this] { OnClickNever(); });
  OnClick(yesBtn, [this] { OnClickYes(); });
}

void Rate::OnDisable() {
  RemoveClicks(laterBtn);
  RemoveClicks(neverBtn);
  RemoveClicks(yesBtn);
}

void Rate::NewSlideClose() {
  if (engine::Prefs::GetInt(kRatedBeforeKey, 0) == 0 && canOpenPanel) {
    Invoke("OpenRate", kOpenDelaySeconds, [this] { OpenRate(); });
  }
}

void Rate::OpenRate() {
  // The level is read when the delay has run out, not when the panel closed. Level 3 stops here
  // and level 4 goes on; stopping leaves canOpenPanel as it was, so the next closed panel can try
  // again.
  if (GameManager::CurrentPlayLv() <= kLevelAbove) {
    return;
  }
  PanelPopup::Show(ratePanel.get());
  PlayMenuSfx(openPanelSfx);
  canOpenPanel = false;
  Invoke("AllowOpenPanelNextTimeInSeconds", kReopenAfterSeconds,
         [this] { AllowOpenPanelNextTimeInSeconds(); });
}

void Rate::AllowOpenPanelNextTimeInSeconds() {
  canOpenPanel = true;
}

void Rate::OnClickLater() {
  Answer("RateLaterPressed", false);
}

void Rate::OnClickNever() {
  Answer("RateNeverPressed", true);
}

void Rate::OnClickYes() {
  PlayMenuSfx(buttonClickSfx);
  // Stored before the store page opens, so the answer is kept even if the player does not come
  // back.
  RememberAnswered();
  platform::StorePage::OpenDetails(engine::Application::identifier());
  PanelPopup::Hide(ratePanel.get());
  if (AnalyticsManager::Instance != nullptr) {
    AnalyticsManager::Instance->SendEvent("RateYesPressed");
  }
}

void Rate::Answer(const char* analyticsEvent, bool forGood) {
  PlayMenuSfx(buttonClickSfx);
  if (forGood) {
    RememberAnswered();
  }
  PanelPopup::Hide(ratePanel.get());
  if (AnalyticsManager::Instance != nullptr) {
    AnalyticsManager::Instance->SendEvent(analyticsEvent);
  }
}

// Kept at once, so a player who has answered is not asked again after a crash.
void Rate::RememberAnswered() {
  engine::Prefs::SetInt(kRatedBeforeKey, 1);
  engine::Prefs::Save();
}
