/*
 * Show and hide differ only in the TransitionInfo they pass to Transition and in the visibility
 * they aim for. Transition either sets the canvas group at once or plays a fade or swipe built by
 * MakeAnimation, then raises onTransition without waiting for the animation to end.
 */
#include "puzzle/framework/screen/screen.h"

#include "engine/core/game_object.h"

namespace quillon {

void Screen::Show(bool back, bool immediate) {
  Transition(showTransition, back, immediate, true);
}

void Screen::Hide(bool back, bool immediate) {
  Transition(hideTransition, back, immediate, false);
}

void Screen::SetVisibility(bool visible) {
  engine::ui::CanvasGroup* group = CG();
  group->SetAlpha(visible ? 1.0f : 0.0f);
  group->SetInteractable(visible);
  group->SetBlocksRaycasts(visible);
}

void Screen::Transition(TransitionInfo& transition, bool back, bool immediate, bool show) {
  if (!transition.animate) {
    SetVisibility(show);
  } else {
    // Made visible even for a hide, since a screen already at alpha 0 could not be seen sliding
    // out.
    SetVisibility(true);
    const float duration = immediate ? 0.0f : transition.animationDuration;
    if (UIAnimation* animation = MakeAnimation(transition, back, show, duration)) {
      animation->OnAnimationFinished = nullptr;
      if (!show) {
        // The screen may be gone before the animation ends, so the callback tests a Ref instead of
        // using this.
        engine::Ref<Screen> self(this);
        animation->OnAnimationFinished = [self](engine::GameObject*) {
          if (self) {
            self->SetVisibility(false);
          }
        };
      }
      animation->Play();
    }
    if (immediate && !show) {
      SetVisibility(false);
    }
  }
  transition.onTransition.Invoke();
}

UIAnimation* Screen::MakeAnimation(const TransitionInfo& transition, bool back, bool show,
                                   float duration) {
  UIAnimation* animation = nullptr;
  if (transition.animationType == TransitionInfo::Type::Fade) {
    animation = UIAnimation::Alpha(gameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
  } else {
    const engine::ui::RectTransform* rect = RectT();
    const float width = rect ? rect->rect().width : 0.0f;
    // Going forward the new screen comes in from the right; going back, from the left.
    const float side = back ? -width : width;
    // With a width of 1080, going forward moves the new screen from 1080 to 0 and the old one from
    // 0 to -1080; going back, from -1080 to 0 and from 0 to 1080.
    animation = show ? UIAnimation::PositionX(gameObject(), side, 0.0f, duration)
                     : UIAnimation::PositionX(gameObject(), 0.0f, -side, duration);
  }
  if (animation) {
    animation->style = transition.animationStyle;
    animation->animationCurve = transition.animationCurve;
    animation->startOnFirstFrame = true;
  }
  return animation;
}

}  // namespace quillon
