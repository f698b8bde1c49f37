/*
 * Animates a panel through its CanvasGroup and its "Window" child. Show and Hide both look these
 * up, stop their running tweens and start new ones. The group's raycast flag doubles as the shown
 * state, which is how IsShown tells an open panel from one that is still active but fading out.
 */
#include "park/menus/panel_pop.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace {

// Looks at direct children only and returns the first match; on null the callers skip the scaling.
engine::Transform* WindowOf(const engine::GameObject* panel) {
  engine::Transform* root = panel->transform();
  for (size_t i = 0; i < root->childCount(); ++i) {
    if (root->GetChild(i)->gameObject()->name == "Window") {
      return root->GetChild(i);
    }
  }
  return nullptr;
}

// Stops a show or hide still running, so the newer one wins.
void StopMoves(engine::GameObject* panel, engine::ui::CanvasGroup* group,
               engine::Transform* window) {
  engine::tween::TweenManager* tweens = engine::tween::TweenManager::Current();
  if (tweens == nullptr) {
    return;
  }
  if (group != nullptr) {
    // A fade left by Hide carries the callback that deactivates the panel, so it must not outlive
    // a new Show.
    tweens->KillTweensOf(group);
  }
  if (window != nullptr) {
    tweens->KillTweensOf(window);
  }
  tweens->KillTweensOf(panel->transform());
}

}  // namespace

void PanelPop::Show(engine::GameObject* panel) {
  if (panel == nullptr) {
    return;
  }
  auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
  engine::Transform* window = WindowOf(panel);
  StopMoves(panel, group, window);
  panel->SetActive(true);
  if (group != nullptr) {
    group->SetBlocksRaycasts(true);
    // Each Show starts again from zero alpha and the small scale, even if the panel is already
    // visible.
    group->SetAlpha(0.0f);
    engine::ui::DOFade(group, 1.0f, kShowSeconds).SetUpdate(true);
  }
  if (window != nullptr) {
    window->SetLocalScale(glm::vec3(kSmallScale));
    engine::tween::DOScale(window, 1.0f, kShowSeconds)
        .SetEase(engine::tween::Ease::OutBack)
        .SetUpdate(true);
  }
}

void PanelPop::Hide(engine::GameObject* panel) {
  if (panel == nullptr || !panel->activeSelf()) {
    return;
  }
  auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
  engine::Transform* window = WindowOf(panel);
  StopMoves(panel, group, window);
  // Without a group there is no fade to deactivate the panel at its end, and under an inactive
  // parent there is nothing to see, so it goes at once.
  if (group == nullptr || !panel->activeInHierarchy()) {
    panel->SetActive(false);
    return;
  }
  group->SetBlocksRaycasts(false);
  if (window != nullptr) {
    engine::tween::DOScale(window, kSmallScale, kHideSeconds)
        .SetEase(engine::tween::Ease::InQuad)
        .SetUpdate(true);
  }
  // The fade carries the deactivation because the group is certain to exist here, while the window
  // is optional.
  engine::ui::DOFade(group, 0.0f, kHideSeconds).SetUpdate(true).OnComplete([panel] {
    panel->SetActive(false);
  });
}

bool PanelPop::IsShown(const engine::GameObject* panel) {
  if (panel == nullptr || !panel->activeSelf()) {
    return false;
  }
  const auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
  return group == nullptr || group->blocksRaycasts();
}
