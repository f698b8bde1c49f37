/*
 * Each shortcut pairs a getter and a setter of one element property and hands them to Make, which
 * checks the target and starts the tween. The single-axis position shortcuts go through AnchorAxis
 * first. The lambdas hold the element as a raw pointer, which is why the element is also passed to
 * tween::To as the tween's target.
 */
#include "engine/ui/ui_tweens.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tweening.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

// Every shortcut refuses a missing target rather than failing when the tween starts.
template <class Target, class Getter, class Setter, class T>
tween::TweenHandle Make(Target* target, Getter getter, Setter setter, T end, float duration) {
  // For a null target no tween is made: the caller gets a default handle and the log a warning.
  // The lambdas are built before this test but not called, so their null capture does no harm.
  if (!target) {
    Log::Warning("[Tween]", "a UI tween was asked for without its element");
    return {};
  }
  return tween::To(target, std::move(getter), std::move(setter), end, duration);
}

template <int Axis>
tween::TweenHandle AnchorAxis(RectTransform* rect, float value, float duration) {
  return Make(
      rect, [rect] { return rect->anchoredPosition()[Axis]; },
      [rect](float v) {
        // The whole position is read afresh at each step and one component replaced, so X and Y
        // tweens can run together. With the position at (10, 40), an X step to 25 writes (25, 40),
        // keeping any y set since the last step.
        glm::vec2 p = rect->anchoredPosition();
        p[Axis] = v;
        rect->SetAnchoredPosition(p);
      },
      value, duration);
}

}  // namespace

tween::TweenHandle DOAnchorPos(RectTransform* rect, glm::vec2 position, float duration) {
  return Make(
      rect, [rect] { return rect->anchoredPosition(); },
      [rect](glm::vec2 p) { rect->SetAnchoredPosition(p); }, position, duration);
}

tween::TweenHandle DOAnchorPosX(RectTransform* rect, float x, float duration) {
  return AnchorAxis<0>(rect, x, duration);
}

tween::TweenHandle DOAnchorPosY(RectTransform* rect, float y, float duration) {
  return AnchorAxis<1>(rect, y, duration);
}

tween::TweenHandle DOSizeDelta(RectTransform* rect, glm::vec2 size, float duration) {
  return Make(
      rect, [rect] { return rect->sizeDelta(); }, [rect](glm::vec2 s) { rect->SetSizeDelta(s); },
      size, duration);
}

tween::TweenHandle DOColor(Graphic* graphic, glm::vec4 color, float duration) {
  return Make(
      graphic, [graphic] { return graphic->color(); },
      [graphic](glm::vec4 c) { graphic->SetColor(c); }, color, duration);
}

tween::TweenHandle DOFade(Graphic* graphic, float alpha, float duration) {
  return Make(
      graphic, [graphic] { return graphic->color().a; },
      [graphic](float a) {
        // Reading the colour at each step keeps red, green and blue changes made while the fade
        // runs. DOColor writes alpha too, so running both on one graphic makes them overwrite each
        // other's alpha.
        glm::vec4 c = graphic->color();
        c.a = a;
        graphic->SetColor(c);
      },
      alpha, duration);
}

tween::TweenHandle DOFade(CanvasGroup* group, float alpha, float duration) {
  return Make(
      group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha,
      duration);
}

tween::TweenHandle DOFillAmount(Image* image, float amount, float duration) {
  return Make(
      image, [image] { return image->fillAmount(); }, [image](float a) { image->SetFillAmount(a); },
      amount, duration);
}

}  // namespace engine::ui
