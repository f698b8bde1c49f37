#pragma once
// The puzzle's screen controller: the pack list with its categories, the level list of the
// chosen category, the home screen's play button ("Level N", hidden once the catalogue is
// completed), the game points, the hint prices, the target-hint look, the top bar's texts
// and fades between screens, and the background picture cross-fading between packs.
//
// Screens: the screen manager's home screen, "pack", "level" and "game".
#include <memory>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/data/pack_info.h"
#include "puzzle/ui/category_item_ui.h"
#include "puzzle/ui/level_item_ui.h"
#include "puzzle/ui/pack_item_ui.h"
#include "puzzle/ui/ui_animation.h"
#include "puzzle/utilities/object_pool.h"
#include "puzzle/utilities/singleton_component.h"

namespace Lexigrid {

class UIController : public SingletonComponent<UIController> {
 public:
  // --- Fields the scene sets ---
  engine::Ref<engine::ui::Text> gamePointsText;
  engine::Ref<engine::ui::Button> playButton;
  engine::Ref<engine::ui::Text> playButtonText;
  engine::Ref<engine::ui::Button> dailyButton;
  engine::Ref<engine::ui::Text> dailyButtonText;
  engine::Ref<engine::ui::Image> backgroundImage;
  engine::ui::SpritePtr mainBackgroundSprite;
  float backgroundFadeDuration = 0.35f;
  engine::Ref<PackItemUI> packItemUITemplate;
  engine::Ref<CategoryItemUI> categoryItemUI;
  engine::Ref<LevelItemUI> levelItemUITemplate;
  engine::Ref<engine::ui::RectTransform> packListContainer;
  engine::Ref<engine::ui::RectTransform> levelListContainer;
  engine::Ref<engine::ui::Text> coinsPerHintText;
  engine::Ref<engine::ui::Text> coinsPerMultiHintText;
  engine::Ref<engine::ui::Text> coinsPerTargetHintText;
  glm::vec4 hintSelectIconNormalColor{1.0f};
  glm::vec4 hintSelectIconActiveColor{1.0f};
  engine::Ref<engine::ui::Graphic> hintSelectIcon;
  engine::Ref<engine::GameObject> hintSelectOverlay;
  engine::Ref<engine::GameObject> topBarBackButton;
  engine::Ref<engine::ui::Text> topBarPackText;
  engine::Ref<engine::ui::Text> topBarCategoryText;
  engine::Ref<engine::ui::Text> topBarLevelText;
  float topBarAnimDuration = 0.35f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void UpdateUI();
  void OnNewLevelStarted();
  void UpdatePlayerSelectingHint();
  void OnMainScreenPlayClicked();
  void OnMainScreenDailyClicked();
  // "Daily puzzle", or "Daily puzzle done" (and not tappable) once today's is completed.
  void ShowDailyButton();
  void OnCategorySelected(const PackInfo& packInfo, int categoryIndex);
  void OnLevelSelected(int index, const std::any& data);
  void SetBackground(const engine::ui::SpritePtr& sprite);
  void OnScreenShowing(const std::string& screenId);
  void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
  void UpdatePackListItems();
  void UpdateLevelListItems();
  static void PlayTopBarAnimation(UIAnimation* anim);

  // --- Runtime state ---
  std::unique_ptr<ObjectPool> packItemUIPool;
  std::unique_ptr<ObjectPool> categoryItemUIPool;
  std::unique_ptr<ObjectPool> levelItemUIPool;
  const PackInfo* selectedPackInfo = nullptr;
  const CategoryInfo* selectedCategoryInfo = nullptr;
  engine::Ref<engine::ui::Image> backgroundCopy;

 private:
  void ShowPlayButtonUnlessCompleted();
  void ShowGamePoints();
  void FadeTopBarPart(engine::GameObject* part, float from, float to);
  engine::ListenerId showingListener = 0;
  engine::ListenerId switchingListener = 0;
};

}  // namespace Lexigrid
