/*
 * Works out what the canvas groups on an object and above it say together, and notifies the UI
 * behaviours below when interaction may have changed. The queries share one upward walk, which
 * ends at a group that ignores its parents. Alpha and raycast changes send no notice: the queries
 * read the current values each time.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/ui_ancestry.h"

namespace engine::ui {
namespace {

// Walks the enabled groups from `object` upwards until one ignores its parents; `visit`
// returns false to stop early.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit&& visit) {
  ForEachAncestorParts(object, [&visit](const UiParts& parts) {
    if ((parts.roles() & UiParts::kCanvasGroup) == 0) {
      return true;
    }
    for (const UiParts::Part& part : parts.parts()) {
      // A group that ignores its parents is visited before the walk ends, so its own setting still
      // counts. With alphas 0.5, then 0.4 on an ignoring group, then 0.1 above, the result is 0.2.
      if (part.group && part.enabled() &&
          (!visit(*part.group) || part.group->ignoreParentGroups())) {
        return false;
      }
    }
    return true;
  });
}

void NotifyTree(GameObject* object) {
  if (const RectTransform* rect = RectTransform::Of(object)) {
    const auto& parts = rect->parts().parts();
    // No iterator is held across the callback, and the size is read again on each pass.
    for (size_t i = 0; i < parts.size(); ++i) {
      if (parts[i].behaviour) {
        parts[i].behaviour->OnCanvasGroupChanged();
      }
    }
  }
  for (size_t i = 0; i < object->childCount(); ++i) {
    NotifyTree(object->GetChild(i));
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) {
  alpha_ = std::clamp(value, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool value) {
  if (interactable_ != value) {
    interactable_ = value;
    NotifySubtree();
  }
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
  blocksRaycasts_ = value;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (ignoreParentGroups_ != value) {
    ignoreParentGroups_ = value;
    NotifySubtree();
  }
}

void CanvasGroup::NotifySubtree() {
  if (gameObject()) {
    NotifyTree(gameObject());
  }
}

float CanvasGroup::CombinedAlpha(const GameObject* object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    alpha *= group.alpha();
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    // Plain assignment is enough, because the first false ends the walk and cannot be overwritten.
    allowed = group.interactable();
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& group) {
    allowed = group.blocksRaycasts();
    return allowed;
  });
  return allowed;
}

}  // namespace engine::ui
