#pragma once
// Group settings for a subtree: its alpha multiplies everything drawn below it; when not
// interactable, no Selectable below it reacts; when not blocking raycasts, pointer input
// passes through everything below it to whatever lies underneath. Nested groups combine
// (alphas multiply, any "no" wins) up to a group that ignores its parents.
#include "engine/ui/ui_behaviour.h"

namespace engine::ui {

class CanvasGroup : public UIBehaviour {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float value);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);

  // What the enabled groups on `object` and above it say together.
  static float CombinedAlpha(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);
  static bool AllowsRaycasts(const GameObject* object);

  void OnEnable() override { NotifySubtree(); }
  void OnDisable() override { NotifySubtree(); }

 private:
  // Tells every UI component below that the groups above it changed.
  void NotifySubtree();

  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
