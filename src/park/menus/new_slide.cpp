/*
 * Opens a progress panel on NEW_SLIDE and fills it from the current location's slides level.
 * OpenSlidesOfPack turns that level into a count, and OpenPanel uses the count for both the check
 * marks and the two bars. The three closing buttons share ClosePanel, which tells the rest of the
 * park and may ask for an ad.
 */
#include "park/menus/new_slide.h"

#include "park/ads/advertisement_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/menus/menu_sound.h"
#include "park/menus/panel_popup.h"

void NewSlide::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(lvlUpPanel, closeBtn, _closeBtn, backgroundBtn, checkMarks, firstBar, secondBar);
}

void NewSlide::OnEnable() {
  KeepWhileEnabled(EventManager::StartListening(EventKind::NEW_SLIDE, [this] { OpenPanel(); }));
  for (engine::ui::Button* button : {closeBtn.get(), _closeBtn.get(), backgroundBtn.get()}) {
    if (button != nullptr) {
      button->onClick.AddListener([this] { ClosePanel(); });
    }
  }
}

void NewSlide::OnDisable() {
  for (engine::ui::Button* button : {closeBtn.get(), _closeBtn.get(), backgroundBtn.get()}) {
    if (button != nullptr) {
      button->onClick.RemoveAllListeners();
    }
  }
}

// Counts slides that have riders, whatever their position: 4, 0, 2 gives 2. A missing manager or a
// level without a row gives 0.
int NewSlide::OpenSlidesOfPack() {
  const GameManager* game = GameManager::Instance;
  if (game == nullptr) {
    return 0;
  }
  const int32_t level = game->CurrentLocation().slidesLevel;
  for (const SlidesParameters& row : game->GetCurrentLocationSettings().slidesLevels) {
    if (row.level == level) {
      int open = 0;
      for (int i = 0; i < kPackSlides; ++i) {
        open += row.customersPerSlide[i] > 0 ? 1 : 0;
      }
      return open;
    }
  }
  return 0;
}

void NewSlide::OpenPanel() {
  const int open = OpenSlidesOfPack();
  // Marks light from the left by count, so a result of 2 lights marks 0 and 1.
  for (int i = 0; i < static_cast<int>(checkMarks.size()); ++i) {
    if (checkMarks[i]) {
      checkMarks[i]->SetActive(i < open);
    }
  }
  // The bar runs from mark to mark: full up to the last open slide, half way on from it.
  // With no slide open the bars are left as they stand.
  static constexpr float kFirstBar[kPackSlides] = {0.5f, 1.0f, 1.0f};
  static constexpr float kSecondBar[kPackSlides] = {0.0f, 0.5f, 1.0f};
  // The test for open above 0 also protects the index open - 1. One open slide fills the bars to
  // 0.5 and 0, two to 1 and 0.5, three to 1 and 1.
  if (open > 0 && firstBar && secondBar) {
    firstBar->SetFillAmount(kFirstBar[open - 1]);
    secondBar->SetFillAmount(kSecondBar[open - 1]);
  }
  PanelPopup::Show(lvlUpPanel.get());
  PlayMenuSound(openPanelSfx);
}

// The panel is hidden and the event raised before the ad is requested, so neither waits for it.
void NewSlide::ClosePanel() {
  PanelPopup::Hide(lvlUpPanel.get());
  EventManager::TriggerEvent(EventKind::NEW_SLIDE_CLOSE);
  PlayMenuSound(buttonClickSfx);
  if (GameManager::CurrentPlayLv() > kInterstitialAboveLevel && AdvertisementManager::Instance) {
    AdvertisementManager::Instance->ShowInterstitialAds();
  }
}
