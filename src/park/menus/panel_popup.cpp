/*
 * Pops panels in and out by fading their CanvasGroup and scaling their dialog child. Both
 * directions first stop the running tweens and then head for their end values from wherever the
 * panel currently stands, so reversing midway does not jump. Hide turns raycasts off at once but
 * deactivates the panel only when the fade completes.
 */
#include "park/menus/panel_popup.h"

#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweening.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace {

engine::Transform* DialogOf(engine::GameObject* panel) {
  engine::Transform* t = panel->transform();
  for (size_t i = 0; i < t->childCount(); ++i) {
    if (t->GetChild(i)->gameObject()->name == PanelPopup::kDialogName) {
      return t->GetChild(i);
    }
  }
  return nullptr;
}

void StopTweens(engine::GameObject* panel, engine::ui::CanvasGroup* group,
                engine::Transform* dialog) {
  engine::tween::KillTweensOf(panel);
  if (group != nullptr) {
    engine::tween::KillTweensOf(group);
  }
  if (dialog != nullptr) {
    engine::tween::KillTweensOf(dialog);
  }
}

}  // namespace

void PanelPopup::Show(engine::GameObject* panel) {
  if (panel == nullptr) {
    return;
  }
  auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
  engine::Transform* dialog = DialogOf(panel);
  // Must be read before SetActive below. A panel caught halfway through a hide at alpha 0.4 is
  // still active, so it keeps 0.4 and fades up from there.
  const bool wasHidden = !panel->activeSelf();
  StopTweens(panel, group, dialog);
  panel->SetActive(true);
  if (group != nullptr) {
    group->SetBlocksRaycasts(true);
    if (wasHidden) {
      group->SetAlpha(0.0f);
    }
    // The fade takes 0.28 × 0.7 = 0.196 s, so the panel is opaque before the dialog has finished
    // its overshoot.
    engine::ui::DOFade(group, 1.0f, kShowSeconds * 0.7f).SetUpdate(true);
  }
  if (dialog != nullptr) {
    if (wasHidden) {
      dialog->SetLocalScale(glm::vec3(kStartScale));
    }
    engine::tween::DOScale(dialog, 1.0f, kShowSeconds)
        .SetEase(engine::tween::Ease::OutBack)
        .SetUpdate(true);
  }
}

void PanelPopup::Hide(engine::GameObject* panel) {
  // A second Hide during the fade still passes this check and restarts the full kHideSeconds from
  // the current alpha.
  if (panel == nullptr || !panel->activeSelf()) {
    return;
  }
  auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
  engine::Transform* dialog = DialogOf(panel);
  StopTweens(panel, group, dialog);
  // With no group there is no fade whose completion could deactivate the panel.
  if (group == nullptr) {
    panel->SetActive(false);
    return;
  }
  group->SetBlocksRaycasts(false);
  if (dialog != nullptr) {
    engine::tween::DOScale(dialog, kStartScale, kHideSeconds)
        .SetEase(engine::tween::Ease::InQuad)
        .SetUpdate(true);
  }
  engine::ui::DOFade(group, 0.0f, kHideSeconds).SetUpdate(true).OnComplete([panel] {
    panel->SetActive(false);
  });
}

bool PanelPopup::IsOpen(const engine::GameObject* panel) {
  if (panel == nullptr || !panel->activeSelf()) {
    return false;
  }
  const auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
  // A panel without a group has no leaving phase, so being active is enough to count as open.
  return group == nullptr || group->blocksRaycasts();
}
