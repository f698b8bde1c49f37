/*
 * Fills the popup for a finished level and, on a first completion, plays its reward sequence.
 * OnShowing reads the positional values, sets the texts and starts Animate, a coroutine that fills
 * the category bar and then sends off the category and extra-word coins. Animate and Close share
 * the animating flag: Close stops a sequence still under way and sets the counter to the game
 * controller's balance before hiding. Both buttons go through Close and differ only in the action
 * they hand back.
 */
#include "puzzle/game/level_complete_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "park/ads/advertisement_manager.h"
#include "park/analytics/analytics_manager.h"
#include "park/core/game_manager.h"
#include "puzzle/data/active_level.h"
#include "puzzle/framework/utilities/utilities.h"
#include "puzzle/game/coin_controller.h"
#include "puzzle/game/game_controller.h"

namespace Lexigrid {
namespace {

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a short list
// or a mistyped value reads as T{}. The type must match exactly: a long passed where an int is
// read gives 0.
template <class T>
T Value(const quillon::Popup::PopupData& data, size_t index) {
  const T* value = index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
  return value != nullptr ? *value : T{};
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object != nullptr) {
    object->SetActive(shown);
  }
}

// Gives null for an unset reference, which SetShown ignores, so the scene may leave such fields
// empty.
template <class C>
engine::GameObject* ObjectOf(const engine::Ref<C>& component) {
  return component ? component->gameObject() : nullptr;
}

// Game levels whose popup reports the level milestone to the attribution services.
constexpr int kMilestoneEvery = 30;
// The medium rectangle shows after level 7, or from park level 10 on.
constexpr int kMRecAfterGameLevel = 7;
constexpr int kMRecFromParkLevel = 10;
constexpr float kParkProgress = 2.0f;

}  // namespace

// With 3 of 10 levels done the fill is 0.095 + 0.905 * 0.3 = 0.3665. A category without levels
// reads as full, and the share is capped at 1.
float LevelCompletePopup::BarValue(int levelsDone, int levels) {
  const float share =
      levels > 0 ? static_cast<float>(levelsDone) / static_cast<float>(levels) : 1.0f;
  return kBarStart + kBarSpan * std::min(share, 1.0f);
}

void LevelCompletePopup::OnShowing(const PopupData& inData) {
  const ActiveLevel level = Value<ActiveLevel>(inData, 0);
  // Returning here also skips AlwaysOnShowing, so an incomplete level brings no advertisement,
  // milestone event or park progress.
  if (!level.levelData || level.packInfo == nullptr || level.categoryInfo == nullptr) {
    return;
  }
  const LevelData& data = *level.levelData;
  const bool completedBefore = Value<bool>(inData, 1);
  const int extraCoins = Value<int>(inData, 7);
  if (backgroundImage && level.packInfo->background) {
    backgroundImage->SetSprite(level.packInfo->background);
  }
  if (packNameText) {
    packNameText->SetText(level.packInfo->packName);
  }
  if (levelText) {
    levelText->SetText(fmt::format("LEVEL {0} COMPLETED", data.GameLevelNumber));
  }
  if (nextLevelButtonText) {
    nextLevelButtonText->SetText(Value<bool>(inData, 10)
                                     ? std::string("Home")
                                     : fmt::format("Level {0}", data.GameLevelNumber + 1));
  }
  // Animate hides these two once their coins take off, so they are turned on again for the next
  // showing.
  SetShown(ObjectOf(categoryCoinPrizeIcon), true);
  SetShown(ObjectOf(extraWordsCoinMarker), true);
  const bool firstTime = !completedBefore;
  SetShown(ObjectOf(categoryText), firstTime);
  SetShown(ObjectOf(extraWordsText), firstTime && extraCoins > 0);
  SetShown(categoryProgressSlider.get(), firstTime);
  if (firstTime) {
    const int levels = static_cast<int>(level.categoryInfo->LevelDatas.size());
    if (categoryText) {
      categoryText->SetText(fmt::format("{0} - {1} / {2}", level.categoryInfo->displayName,
                                        data.CategoryLevelNumber, levels));
    }
    if (extraWordsText) {
      extraWordsText->SetText(fmt::format("+ {0} Extra Words", extraCoins));
    }
    // The bar starts one level short of the new count. For level 4 of 8 it runs from 3/8, about
    // 0.434, to 4/8, about 0.548.
    const float from = BarValue(data.CategoryLevelNumber - 1, levels);
    const float to = BarValue(data.CategoryLevelNumber, levels);
    if (categoryProgressBar) {
      categoryProgressBar->SetFillAmount(from);
    }
    // Tells Close that there is a routine to stop; Animate clears it when it reaches its end.
    animating = true;
    animationEnumerator = StartRoutine(
        Animate(from, to, Value<int>(inData, 4), Value<int>(inData, 5), Value<int>(inData, 6),
                extraCoins, Value<int>(inData, 8), Value<int>(inData, 9)));
  }
  AlwaysOnShowing(data.GameLevelNumber);
}

// Runs for replayed levels as well as first completions. At park level 9, game level 7 shows no
// advertisement and level 8 does; the milestone event goes out at levels 30, 60, 90 and so on.
void LevelCompletePopup::AlwaysOnShowing(int gameLevelNumber) {
  if (AdvertisementManager::Instance != nullptr &&
      (gameLevelNumber > kMRecAfterGameLevel || GameManager::currentPlayLv >= kMRecFromParkLevel)) {
    AdvertisementManager::Instance->ShowMRecAds();
  }
  if (gameLevelNumber % kMilestoneEvery == 0 && AnalyticsManager::Instance != nullptr) {
    AnalyticsManager::Instance->OnSendSlideOfferEvent(gameLevelNumber);
  }
  if (GameManager::Instance != nullptr) {
    GameManager::Instance->AddProgress(kParkProgress);
  }
}

// The balances before and after are only passed on to the coin counter's animation; no coins are
// awarded here, so stopping the routine early loses none.
engine::Routine LevelCompletePopup::Animate(float barFrom, float barTo, int categoryCoins,
                                            int categoryBefore, int categoryAfter, int extraCoins,
                                            int extraBefore, int extraAfter) {
  co_await engine::Wait(animDuration + 0.25f);
  const double waitStart = quillon::Utilities::SystemTimeInMilliseconds();
  while (quillon::Utilities::SystemTimeInMilliseconds() - waitStart < kBarWaitMs) {
    co_await engine::NextFrame();
  }
  // The fill follows the clock, not a frame count, so slow frames make it jump instead of lasting
  // longer. After 125 of the 500 ms, 375 remain and t is 0.25.
  const double fillEnd = quillon::Utilities::SystemTimeInMilliseconds() + kBarFillMs;
  for (;;) {
    const double remaining = fillEnd - quillon::Utilities::SystemTimeInMilliseconds();
    const float t = std::clamp(static_cast<float>(1.0 - remaining / kBarFillMs), 0.0f, 1.0f);
    if (categoryProgressBar) {
      categoryProgressBar->SetFillAmount(barFrom + (barTo - barFrom) * t);
    }
    // Tested after the fill is set, so the bar has received its end value before the loop stops;
    // the clamp makes t reach exactly 1.
    if (t >= 1.0f) {
      break;
    }
    co_await engine::NextFrame();
  }
  if (categoryCoins > 0) {
    FlyCoins(categoryCoinPrizeIcon.get(), categoryCoins, categoryBefore, categoryAfter);
    SetShown(ObjectOf(categoryCoinPrizeIcon), false);
  }
  co_await engine::Wait(0.25f);
  co_await engine::Wait(0.25f);
  if (extraCoins > 0) {
    FlyCoins(extraWordsCoinMarker.get(), extraCoins, extraBefore, extraAfter);
    SetShown(ObjectOf(extraWordsCoinMarker), false);
  }
  animating = false;
}

// Builds one source per coin, all at the same spot: a count of 3 gives three copies of `from`. A
// negative count is raised to 0, since the cast to size_t would turn it into a huge size.
void LevelCompletePopup::FlyCoins(engine::ui::RectTransform* from, int count, int before,
                                  int after) {
  if (from == nullptr || !CoinController::Exists()) {
    return;
  }
  std::vector<engine::ui::RectTransform*> sources(static_cast<size_t>(std::max(count, 0)), from);
  CoinController::Instance()->AnimateCoins(before, after, sources);
}

void LevelCompletePopup::Close(const char* action) {
  if (animating) {
    StopRoutine(animationEnumerator);
    animating = false;
  }
  // Coins that had not flown yet would leave the counter short, so it is set straight to the
  // controller's balance.
  if (CoinController::Exists() && GameController::Exists()) {
    CoinController::Instance()->SetCoinsText(GameController::Instance()->Coins());
  }
  Hide(false, PopupData{std::string(action)});
}

// Hides the advertisement whether or not this showing met the conditions for it.
void LevelCompletePopup::OnHiding() {
  Popup::OnHiding();
  if (AdvertisementManager::Instance != nullptr) {
    AdvertisementManager::Instance->HideMRecAds();
  }
}

void LevelCompletePopup::OnPlayNextClicked() {
  Close(PlayNextAction);
}

void LevelCompletePopup::OnBackClicked() {
  Close(BackAction);
}

// A new scene reference must be added to this list as well, or the visitor will not see it.
void LevelCompletePopup::VisitReferences(engine::ReferenceVisitor& visit) {
  Popup::VisitReferences(visit);
  visit(backgroundImage, packNameText, levelText, categoryText, extraWordsText,
        extraWordsCoinMarker, nextLevelButtonText, categoryProgressSlider, categoryProgressBar,
        categoryCoinPrizeIcon);
}

}  // namespace Lexigrid
