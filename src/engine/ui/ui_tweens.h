#pragma once
// Tween shortcuts for UI elements, in the tween library's style: each is bound to the
// element it changes, so destroying the element ends the tween quietly.
//   DOAnchorPos / X / Y   the anchored position        DOSizeDelta   the size delta
//   DOColor / DOFade      a graphic's colour / alpha   DOFade        a canvas group's alpha
//   DOFillAmount          a filled image's share
#include <glm/glm.hpp>

#include "engine/tween/tween_handle.h"

namespace engine::ui {

class RectTransform;
class Graphic;
class CanvasGroup;
class Image;

tween::TweenHandle DOAnchorPos(RectTransform* rect, glm::vec2 position, float duration);
tween::TweenHandle DOAnchorPosX(RectTransform* rect, float x, float duration);
tween::TweenHandle DOAnchorPosY(RectTransform* rect, float y, float duration);
tween::TweenHandle DOSizeDelta(RectTransform* rect, glm::vec2 size, float duration);
tween::TweenHandle DOColor(Graphic* graphic, glm::vec4 color, float duration);
tween::TweenHandle DOFade(Graphic* graphic, float alpha, float duration);
tween::TweenHandle DOFade(CanvasGroup* group, float alpha, float duration);
tween::TweenHandle DOFillAmount(Image* image, float amount, float duration);

}  // namespace engine::ui
