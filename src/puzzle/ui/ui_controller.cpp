/*
 * Puts the game's progress and catalogue on the menus and the top bar, and turns taps on them into
 * level starts and screen changes. Start builds the item pools, fills the lists and then
 * subscribes to the screen manager, whose events drive the texts, backgrounds and fades. Choosing
 * a category stores a pack and category pointer, which the level list, the level start and the top
 * bar titles then read. The selection, or the started level, therefore has to be in place before
 * the next screen is shown. GameController and the screen manager may both be absent, and the work
 * that needs them is then skipped.
 */
#include "puzzle/ui/ui_controller.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/canvas_group.h"
#include "puzzle/framework/screen/screen_manager.h"
#include "puzzle/game/daily_puzzle.h"
#include "puzzle/game/game_controller.h"

namespace Lexigrid {
namespace {

// These ids are passed to Show and compared with the ids the screen events bring, so they must
// match the screen manager's own ids exactly. The home screen has no constant here; its id is
// asked of the manager.
constexpr const char* kGameScreen = "game";
constexpr const char* kLevelScreen = "level";

// The top bar's title of a level: its number, or the date of a daily puzzle.
std::string LevelTitle(const LevelData& level) {
  return DailyPuzzle::IsDaily(level) ? "Daily " + DailyPuzzle::DateKeyOf(level)
                                     : "Level " + std::to_string(level.GameLevelNumber);
}
constexpr const char* kPackScreen = "pack";

// A template the scene left unset gives a null pool, and the list methods test for that and leave
// their list alone. Otherwise the pool starts with one object and keeps its spares in a container
// of its own under `parent`.
std::unique_ptr<ObjectPool> MakePool(engine::Component* item, const char* containerName,
                                     engine::Transform* parent) {
  if (item == nullptr) {
    return nullptr;
  }
  return std::make_unique<ObjectPool>(item->gameObject(), 1,
                                      ObjectPool::CreatePoolContainer(parent, containerName));
}

// Passes an unset text on as null, which FadeTopBarPart ignores, so callers need no test of their
// own.
engine::GameObject* ObjectOf(const engine::Ref<engine::ui::Text>& text) {
  return text ? text->gameObject() : nullptr;
}

}  // namespace

void UIController::Awake() {
  SetInstance();
}

// The order matters: UpdateUI fills the lists from the pools and the selection, so both are set up
// before it runs. The screen listeners come last, so an event finds the pools already made.
void UIController::Start() {
  packItemUIPool = MakePool(packItemUITemplate.get(), "pack_item_pool_container", transform());
  categoryItemUIPool = MakePool(categoryItemUI.get(), "category_item_pool_container", transform());
  levelItemUIPool = MakePool(levelItemUITemplate.get(), "level_item_pool_container", transform());
  GameController* controller = GameController::Instance();
  // A level may already be active by now. Taking over its pack and category lets the first
  // UpdateUI fill the level list, which stays empty without a selection.
  if (controller != nullptr && controller->CurrentActiveLevel()) {
    selectedPackInfo = controller->CurrentActiveLevel()->packInfo;
    selectedCategoryInfo = controller->CurrentActiveLevel()->categoryInfo;
  }
  ShowGamePoints();
  if (controller != nullptr) {
    if (coinsPerHintText) {
      coinsPerHintText->SetText(std::to_string(controller->CoinCostPerHint()));
    }
    if (coinsPerMultiHintText) {
      coinsPerMultiHintText->SetText(std::to_string(controller->CoinCostPerMultiHint()));
    }
    if (coinsPerTargetHintText) {
      coinsPerTargetHintText->SetText(std::to_string(controller->CoinCostPerTargetHint()));
    }
  }
  UpdateUI();
  ShowPlayButtonUnlessCompleted();
  if (quillon::ScreenManager::Exists()) {
    // The listeners hold a Ref instead of a bare `this` and test it on each event, so an event
    // that comes after the controller is gone does nothing.
    engine::Ref<UIController> self(this);
    quillon::ScreenManager* screens = quillon::ScreenManager::Instance();
    showingListener = screens->OnShowingScreen.AddListener([self](const std::string& id) {
      if (self) {
        self->OnScreenShowing(id);
      }
    });
    switchingListener = screens->OnSwitchingScreens.AddListener(
        [self](const std::string& from, const std::string& to) {
          if (self) {
            self->OnSwitchingScreens(from, to);
          }
        });
  }
}

// Undoes the two subscriptions of Start by their stored ids. The manager is tested again because
// it may have been destroyed first, for instance when everything is torn down together.
void UIController::OnDestroy() {
  if (quillon::ScreenManager::Exists()) {
    quillon::ScreenManager::Instance()->OnShowingScreen.RemoveListener(showingListener);
    quillon::ScreenManager::Instance()->OnSwitchingScreens.RemoveListener(switchingListener);
  }
}

// Passes on every Ref field of the class, including backgroundCopy, which is made at run time. The
// pools and the raw catalogue pointers are not Refs and are left out. A Ref added to the class
// belongs in this list too.
void UIController::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(dailyButton, dailyButtonText);
  visit(gamePointsText, playButton, playButtonText, backgroundImage, packItemUITemplate,
        categoryItemUI, levelItemUITemplate, packListContainer, levelListContainer);
  visit(coinsPerHintText, coinsPerMultiHintText, coinsPerTargetHintText, hintSelectIcon,
        hintSelectOverlay, topBarBackButton, topBarPackText, topBarCategoryText, topBarLevelText,
        backgroundCopy);
}

void UIController::ShowGamePoints() {
  if (gamePointsText && GameController::Exists()) {
    gamePointsText->SetText(std::to_string(GameController::Instance()->GamePoints()));
  }
}

// Sets the button both ways, so it also comes back if the catalogue is no longer completed.
// UpdateUI changes only the label and does not call this.
void UIController::ShowPlayButtonUnlessCompleted() {
  if (playButton && GameController::Exists()) {
    playButton->gameObject()->SetActive(!GameController::Instance()->IsLastLevelInGameCompleted());
  }
}

void UIController::UpdateUI() {
  GameController* controller = GameController::Instance();
  // The label names the level after the last completed one: with 41 completed it reads "Level 42".
  // Once the last level is completed there is no next number, and the old label stays on a button
  // that ShowPlayButtonUnlessCompleted hides.
  if (controller != nullptr && !controller->IsLastLevelInGameCompleted() && playButtonText) {
    playButtonText->SetText(fmt::format("Level {0}", controller->LastCompletedLevelNumber() + 1));
  }
  ShowDailyButton();
  UpdatePackListItems();
  UpdateLevelListItems();
}

void UIController::UpdatePackListItems() {
  GameController* controller = GameController::Instance();
  // Both pools are needed, as each pack item draws its category items from the second one.
  if (!packItemUIPool || !categoryItemUIPool || controller == nullptr) {
    return;
  }
  // Everything goes back to the pools before any item is taken, so a refresh reuses the old items
  // and does not add a second copy of the list.
  packItemUIPool->ReturnAllObjectsToPool();
  categoryItemUIPool->ReturnAllObjectsToPool();
  engine::Ref<UIController> self(this);
  for (const PackInfo& pack : controller->PackInfos()) {
    auto* item = packItemUIPool->GetObject<PackItemUI>(packListContainer.get());
    if (item == nullptr) {
      continue;
    }
    item->Setup(pack, *categoryItemUIPool);
    item->OnCategorySelected = [self](const PackInfo& packInfo, int categoryIndex) {
      if (self) {
        self->OnCategorySelected(packInfo, categoryIndex);
      }
    };
  }
}

void UIController::UpdateLevelListItems() {
  if (!levelItemUIPool) {
    return;
  }
  // The items are returned before the selection is tested, so with nothing selected the list ends
  // up empty and does not keep the levels of an earlier category.
  levelItemUIPool->ReturnAllObjectsToPool();
  if (selectedPackInfo == nullptr || selectedCategoryInfo == nullptr) {
    return;
  }
  engine::Ref<UIController> self(this);
  const auto& levels = selectedCategoryInfo->LevelDatas;
  for (size_t i = 0; i < levels.size(); ++i) {
    auto* item = levelItemUIPool->GetObject<LevelItemUI>(levelListContainer.get());
    if (item == nullptr) {
      continue;
    }
    item->Setup(*levels[i], selectedPackInfo->color);
    // The position within the category comes back through the click as the index that
    // OnLevelSelected hands to StartLevel, so it must follow the order of LevelDatas.
    item->Index = static_cast<int>(i);
    item->OnListItemClicked = [self](int index, const std::any& data) {
      if (self) {
        self->OnLevelSelected(index, data);
      }
    };
  }
}

void UIController::OnCategorySelected(const PackInfo& packInfo, int categoryIndex) {
  // With three categories the indices 0 to 2 pass; any other leaves the selection, background and
  // screen as they were.
  if (categoryIndex < 0 || categoryIndex >= static_cast<int>(packInfo.categoryInfos.size())) {
    return;
  }
  // Only addresses are kept, so `packInfo` has to be an object that outlives the selection, such
  // as the catalogue's own entry, and not a temporary copy.
  selectedPackInfo = &packInfo;
  selectedCategoryInfo = &packInfo.categoryInfos[categoryIndex];
  SetBackground(packInfo.background);
  // The list is rebuilt before the level screen is shown, so the screen does not open with the
  // previous category's levels.
  UpdateLevelListItems();
  if (quillon::ScreenManager::Exists()) {
    quillon::ScreenManager::Instance()->Show(kLevelScreen);
  }
}

// `index` counts within the selected category, unlike the game-wide number the play button uses.
// The level starts before the game screen is shown because OnSwitchingScreens reads the title from
// the active level.
void UIController::OnLevelSelected(int index, const std::any& /*data*/) {
  if (GameController::Exists() && selectedPackInfo != nullptr && selectedCategoryInfo != nullptr) {
    GameController::Instance()->StartLevel(*selectedPackInfo, *selectedCategoryInfo, index);
  }
  if (quillon::ScreenManager::Exists()) {
    quillon::ScreenManager::Instance()->Show(kGameScreen);
  }
}

void UIController::OnMainScreenPlayClicked() {
  if (GameController::Exists()) {
    GameController* controller = GameController::Instance();
    // This overload takes a level number across the whole game, so no pack or category has to be
    // selected first. OnNewLevelStarted later takes both from the level itself.
    controller->StartLevel(controller->LastCompletedLevelNumber() + 1);
  }
  if (quillon::ScreenManager::Exists()) {
    quillon::ScreenManager::Instance()->Show(kGameScreen);
  }
}

void UIController::OnMainScreenDailyClicked() {
  GameController* controller = GameController::Instance();
  // The tests run left to right, so a daily level is started only if today's is not completed. If
  // the start fails, the player stays on the current screen.
  if (controller == nullptr || controller->IsDailyCompleted() || !controller->StartDailyLevel()) {
    return;
  }
  if (quillon::ScreenManager::Exists()) {
    quillon::ScreenManager::Instance()->Show(kGameScreen);
  }
}

void UIController::ShowDailyButton() {
  GameController* controller = GameController::Instance();
  if (controller == nullptr) {
    return;
  }
  const bool done = controller->IsDailyCompleted();
  if (dailyButton) {
    dailyButton->SetInteractable(!done);
  }
  if (dailyButtonText) {
    dailyButtonText->SetText(done ? "Daily puzzle done" : "Daily puzzle");
  }
}

// Play and daily starts do not go through OnCategorySelected, so the selection is taken from the
// active level here. It has to be set before UpdateUI, which rebuilds the level list from it.
void UIController::OnNewLevelStarted() {
  GameController* controller = GameController::Instance();
  if (controller == nullptr || !controller->CurrentActiveLevel()) {
    return;
  }
  const ActiveLevel& level = *controller->CurrentActiveLevel();
  selectedPackInfo = level.packInfo;
  selectedCategoryInfo = level.categoryInfo;
  if (topBarLevelText) {
    topBarLevelText->SetText(LevelTitle(*level.levelData));
  }
  SetBackground(level.packInfo->background);
  UpdateUI();
}

void UIController::UpdatePlayerSelectingHint() {
  const bool selecting =
      GameController::Exists() && GameController::Instance()->PlayerSelectingHint();
  if (hintSelectIcon) {
    hintSelectIcon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
  }
  if (hintSelectOverlay) {
    hintSelectOverlay->SetActive(selecting);
  }
}

// Cross-fades with two layers: backgroundImage below and its child backgroundCopy on top. If the
// scene shows A, a call with B makes the copy and fades B in over A. A following call with C moves
// B to the lower layer and fades C in over it.
void UIController::SetBackground(const engine::ui::SpritePtr& sprite) {
  if (!backgroundImage) {
    return;
  }
  // The picture on show is the copy's once it exists. Asking for the same one again returns early,
  // so moving between screens with one background does not restart the fade.
  engine::ui::Image* shown = backgroundCopy ? backgroundCopy.get() : backgroundImage.get();
  if (shown->sprite() == sprite) {
    return;
  }
  if (!backgroundCopy) {
    auto* rect = engine::ui::RectTransform::Create("background_copy", backgroundImage->transform());
    rect->SetLayout({0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    backgroundCopy = rect->gameObject()->AddComponent<engine::ui::Image>();
    // The copy covers the background only as a picture and must not catch taps.
    backgroundCopy->raycastTarget = false;
  } else {
    // The old top picture has to move down before the copy gets the new sprite, or the fade would
    // start over an older background.
    backgroundImage->SetSprite(backgroundCopy->sprite());
  }
  backgroundCopy->SetSprite(sprite);
  UIAnimation* fade = UIAnimation::Color(backgroundCopy->gameObject(), {1.0f, 1.0f, 1.0f, 0.0f},
                                         {1.0f, 1.0f, 1.0f, 1.0f}, backgroundFadeDuration);
  fade->startOnFirstFrame = true;
  fade->Play();
}

// Only the home and pack screens return to the main background and refresh progress. The level and
// game screens keep the pack's background set by OnCategorySelected or OnNewLevelStarted.
void UIController::OnScreenShowing(const std::string& screenId) {
  const bool home = quillon::ScreenManager::Exists() &&
                    screenId == quillon::ScreenManager::Instance()->HomeScreenId();
  if (home || screenId == kPackScreen) {
    SetBackground(mainBackgroundSprite);
    ShowGamePoints();
    ShowPlayButtonUnlessCompleted();
    // Back from a completed level the play button and the lists would show the old progress.
    UpdateUI();
  }
}

void UIController::FadeTopBarPart(engine::GameObject* part, float from, float to) {
  if (part == nullptr) {
    return;
  }
  // A part faded out must not take the taps meant for what lies under it.
  if (auto* group = part->GetComponent<engine::ui::CanvasGroup>()) {
    group->SetBlocksRaycasts(to > 0.0f);
  }
  PlayTopBarAnimation(UIAnimation::Alpha(part, from, to, topBarAnimDuration));
}

// Three independent checks handle the back button, the pack and category texts, and the level
// title. Going from "level" to "game" leaves the back button alone, as neither is home, fades pack
// and category out and fades the level title in.
void UIController::OnSwitchingScreens(const std::string& fromScreenId,
                                      const std::string& toScreenId) {
  const std::string home =
      quillon::ScreenManager::Exists() ? quillon::ScreenManager::Instance()->HomeScreenId() : "";
  if (toScreenId == home) {
    FadeTopBarPart(topBarBackButton.get(), 1.0f, 0.0f);
  } else if (fromScreenId == home) {
    FadeTopBarPart(topBarBackButton.get(), 0.0f, 1.0f);
  }
  if (toScreenId == kLevelScreen) {
    // The texts are filled before their fade-in starts, so the old names do not fade in. Without a
    // selection they keep their last text.
    if (topBarPackText && selectedPackInfo != nullptr) {
      topBarPackText->SetText(selectedPackInfo->packName);
    }
    if (topBarCategoryText && selectedCategoryInfo != nullptr) {
      topBarCategoryText->SetText(selectedCategoryInfo->displayName);
    }
    FadeTopBarPart(ObjectOf(topBarPackText), 0.0f, 1.0f);
    FadeTopBarPart(ObjectOf(topBarCategoryText), 0.0f, 1.0f);
  } else if (fromScreenId == kLevelScreen) {
    FadeTopBarPart(ObjectOf(topBarPackText), 1.0f, 0.0f);
    FadeTopBarPart(ObjectOf(topBarCategoryText), 1.0f, 0.0f);
  }
  if (toScreenId == kGameScreen) {
    GameController* controller = GameController::Instance();
    if (topBarLevelText && controller != nullptr && controller->CurrentActiveLevel()) {
      topBarLevelText->SetText(LevelTitle(*controller->CurrentActiveLevel()->levelData));
    }
    FadeTopBarPart(ObjectOf(topBarLevelText), 0.0f, 1.0f);
  } else if (fromScreenId == kGameScreen) {
    FadeTopBarPart(ObjectOf(topBarLevelText), 1.0f, 0.0f);
  }
}

// Gives every top bar fade the same easing and then starts it, so `anim` must come in fully set up
// apart from its style and start mode.
void UIController::PlayTopBarAnimation(UIAnimation* anim) {
  anim->style = UIAnimation::Style::EaseOut;
  anim->startOnFirstFrame = true;
  anim->Play();
}

}  // namespace Lexigrid
