#pragma once
// The popup shown when a level is complete (id "level_complete"), over the pack's
// background: "LEVEL N COMPLETED", the category's progress bar filling by one level, and
// the category and extra-word coins flying into the counter. A replayed level shows none of
// that. Every showing also advances the park by 2 experience.
//
// Input: the 11 values the controller passes (the level, completed before, points before,
// points awarded, category coins with the balance before and after, extra-word coins with
// the balance before and after, last level of the catalogue). Output: "play_next" or "back".
#include <any>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/framework/popup/popup.h"

namespace Lexigrid {

class LevelCompletePopup : public quillon::Popup {
 public:
  static constexpr const char* PlayNextAction = "play_next";
  static constexpr const char* BackAction = "back";
  // The bar's empty part shows a little fill, so a first level still shows progress.
  static constexpr float kBarStart = 0.095f;
  static constexpr float kBarSpan = 0.905f;
  static constexpr double kBarWaitMs = 500.0;
  static constexpr double kBarFillMs = 500.0;

  // --- Fields the scene sets ---
  engine::Ref<engine::ui::Image> backgroundImage;
  engine::Ref<engine::ui::Text> packNameText;
  engine::Ref<engine::ui::Text> levelText;
  engine::Ref<engine::ui::Text> categoryText;
  engine::Ref<engine::ui::Text> extraWordsText;
  engine::Ref<engine::ui::RectTransform> extraWordsCoinMarker;
  engine::Ref<engine::ui::Text> nextLevelButtonText;
  engine::Ref<engine::GameObject> categoryProgressSlider;
  engine::Ref<engine::ui::Image> categoryProgressBar;
  engine::Ref<engine::ui::RectTransform> categoryCoinPrizeIcon;

  void OnShowing(const PopupData& inData) override;
  // Takes down the medium-rectangle advertisement shown with the popup: closed through its
  // buttons it would otherwise stay over the park, on top of the upgrade buttons.
  void OnHiding() override;
  void OnPlayNextClicked();
  void OnBackClicked();
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // The bar's fill with `levelsDone` of `levels` levels played.
  static float BarValue(int levelsDone, int levels);

  // --- Runtime state ---
  engine::RoutineHandle animationEnumerator;
  bool animating = false;

 private:
  engine::Routine Animate(float barFrom, float barTo, int categoryCoins, int categoryBefore,
                          int categoryAfter, int extraCoins, int extraBefore, int extraAfter);
  void FlyCoins(engine::ui::RectTransform* from, int count, int before, int after);
  void Close(const char* action);
  void AlwaysOnShowing(int gameLevelNumber);
};

}  // namespace Lexigrid
