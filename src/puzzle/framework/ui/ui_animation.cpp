/*
 * Animates one property of a UI element per component, from a start value to an end value over a
 * set time. The static creators find or add the component for a type and fill it in, but the
 * caller still has to call Play. Play binds the target, settles the start value and begins the
 * run, at once or after a delay; Update then advances the time and writes the eased value. Finish
 * loops by calling Play again, or removes the component if asked and tells the owner.
 */
#include "puzzle/framework/ui/ui_animation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "puzzle/framework/utilities/utilities.h"

namespace quillon {
namespace {

constexpr const char* kTag = "[UIAnimation]";

const char* TypeName(UIAnimation::Type type) {
  // Indexed by the enum's value, so the order here must follow that of UIAnimation::Type.
  static constexpr std::array<const char*, 9> kNames{"PositionX", "PositionY", "ScaleX",
                                                     "ScaleY",    "RotationZ", "Width",
                                                     "Height",    "Color",     "Alpha"};
  return kNames[static_cast<size_t>(type)];
}

bool NeedsRect(UIAnimation::Type type) {
  using Type = UIAnimation::Type;
  return type == Type::PositionX || type == Type::PositionY || type == Type::Width ||
         type == Type::Height;
}

}  // namespace

void UIAnimation::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(rectTarget, graphicTarget, canvasGroupTarget);
}

void UIAnimation::Start() {
  if (playOnStart) {
    Play();
  }
}

void UIAnimation::Update() {
  if (!isPlaying) {
    return;
  }
  elapsedTime += engine::Time::deltaTime;
  // ApplyAt limits the time to the duration, so a late last frame still ends at the curve's end
  // and not beyond it.
  ApplyAt(elapsedTime);
  if (elapsedTime >= duration) {
    // Cleared before Finish, because a looping animation calls Play there, which may set it again.
    isPlaying = false;
    Finish();
  }
}

void UIAnimation::Play() {
  // Binding comes first: ReadValue and the colour read below use the target without checking it.
  if (!BindTarget()) {
    return;
  }
  if (useCurrentFrom) {
    if (type == Type::Color) {
      fromColor = graphicTarget->color();
    } else {
      fromValue = ReadValue();
    }
  }
  // Shows the start value right away, so the element does not keep its old look during a start
  // delay.
  if (startOnFirstFrame) {
    ApplyAt(0.0f);
  }
  // Drops a delayed start left by an earlier Play, which would otherwise set the elapsed time back
  // to 0 in the middle of this run.
  CancelInvoke(kDelayedStart);
  if (startDelay > 0.0f) {
    // A run already in progress must halt here, or Update would go on moving the element during
    // the delay.
    isPlaying = false;
    Invoke(kDelayedStart, startDelay, [this] { BeginRun(); });
  } else {
    BeginRun();
  }
}

void UIAnimation::Stop() {
  isPlaying = false;
  CancelInvoke(kDelayedStart);
}

void UIAnimation::BeginRun() {
  isPlaying = true;
  elapsedTime = 0.0f;
}

// Finds the component that the type writes to and returns false, with a logged error, when a
// needed one is absent. Scale and rotation use the element's own transform and need no lookup. A
// missing CanvasGroup is no error: one is added.
bool UIAnimation::BindTarget() {
  engine::GameObject* element = gameObject();
  const char* missing = nullptr;
  if (NeedsRect(type)) {
    rectTarget = element->GetComponent<engine::ui::RectTransform>();
    missing = rectTarget ? nullptr : "it has no RectTransform";
  } else if (type == Type::Color) {
    graphicTarget = element->GetComponent<engine::ui::Graphic>();
    missing = graphicTarget ? nullptr : "it has no Graphic";
  } else if (type == Type::Alpha && !canvasGroupTarget) {
    canvasGroupTarget = element->GetComponent<engine::ui::CanvasGroup>();
    if (!canvasGroupTarget) {
      auto* added = element->AddComponent<engine::ui::CanvasGroup>();
      added->SetBlocksRaycasts(false);
      canvasGroupTarget = added;
      // Remembered so that RemoveSelf destroys only a group that was added here, not one the
      // element already had.
      canvasGroupAdded = true;
    }
  }
  if (missing) {
    engine::Log::Error(kTag, "Cannot play {} animation on GameObject \"{}\" because {}",
                       TypeName(type), element->name, missing);
    return false;
  }
  return true;
}

float UIAnimation::Eased(float t) const {
  switch (style) {
    case Style::EaseIn:
      return Utilities::EaseIn(t);
    case Style::EaseOut:
      return Utilities::EaseOut(t);
    case Style::Custom:
      return animationCurve ? animationCurve->Evaluate(t) : t;
    case Style::Linear:
      break;
  }
  return t;
}

void UIAnimation::ApplyAt(float time) {
  // A duration of 0 or less goes straight to the end and avoids the division. For 10 to 30 over
  // 0.5 s, a linear run at 0.2 s has t = 0.4 and writes 18.
  const float t = Eased(duration <= 0.0f ? 1.0f : std::min(time, duration) / duration);
  if (type == Type::Color) {
    if (graphicTarget) {
      // Only colours clamp t; for the numeric types a custom curve may go outside 0..1 and
      // overshoot the end values.
      graphicTarget->SetColor(fromColor + (toColor - fromColor) * std::clamp(t, 0.0f, 1.0f));
    }
    return;
  }
  WriteValue(fromValue + (toValue - fromValue) * t);
}

// Width and height are read from sizeDelta, the same quantity WriteValue sets, so a run that
// starts from the current value begins without a jump. Colour is read in Play instead, as it does
// not fit in one float.
float UIAnimation::ReadValue() const {
  const engine::Transform* own = transform();
  switch (type) {
    case Type::PositionX:
      return rectTarget->anchoredPosition().x;
    case Type::PositionY:
      return rectTarget->anchoredPosition().y;
    case Type::ScaleX:
      return own->localScale().x;
    case Type::ScaleY:
      return own->localScale().y;
    case Type::RotationZ:
      return own->localEulerAngles().z;
    case Type::Width:
      return rectTarget->sizeDelta().x;
    case Type::Height:
      return rectTarget->sizeDelta().y;
    case Type::Alpha:
      return canvasGroupTarget->alpha();
    case Type::Color:
      break;
  }
  return 0.0f;
}

void UIAnimation::WriteValue(float value) {
  engine::Transform* own = transform();
  // These change one component of a copy and return it. The other axis is read afresh on each
  // write, so PositionX and PositionY animations can run on the same element together.
  auto withX = [value](auto v) { return v.x = value, v; };
  auto withY = [value](auto v) { return v.y = value, v; };
  switch (type) {
    case Type::PositionX:
      return rectTarget->SetAnchoredPosition(withX(rectTarget->anchoredPosition()));
    case Type::PositionY:
      return rectTarget->SetAnchoredPosition(withY(rectTarget->anchoredPosition()));
    case Type::ScaleX:
      return own->SetLocalScale(withX(own->localScale()));
    case Type::ScaleY:
      return own->SetLocalScale(withY(own->localScale()));
    case Type::RotationZ: {
      glm::vec3 angles = own->localEulerAngles();
      angles.z = value;
      return own->SetLocalEulerAngles(angles);
    }
    case Type::Width:
      return rectTarget->SetSizeDelta(withX(rectTarget->sizeDelta()));
    case Type::Height:
      return rectTarget->SetSizeDelta(withY(rectTarget->sizeDelta()));
    case Type::Alpha:
      if (canvasGroupTarget) {
        canvasGroupTarget->SetAlpha(value);
      }
      return;
    case Type::Color:
      return;
  }
}

void UIAnimation::Finish() {
  switch (loopType) {
    case LoopType::None:
      if (destroyOnFinish) {
        // Marks this component as destroyed before the callback runs. A callback that animates the
        // same type on this element, as the one in SwapText does, then gets a new component from
        // GetUIAnimation and not this one.
        RemoveSelf();
      }
      if (OnAnimationFinished) {
        // A copy: the callback may start another animation that replaces this one's.
        FinishedCallback finished = OnAnimationFinished;
        finished(gameObject());
      }
      return;
    case LoopType::Repeat:
      // A loop goes through Play in full, so the start delay applies to each pass, and
      // OnAnimationFinished is not called.
      Play();
      return;
    case LoopType::Reverse:
      // The swapped ends are now the ones to use; with the flag still set, Play would overwrite
      // the start with the current value.
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      return;
  }
}

void UIAnimation::RemoveSelf() {
  isDestroyed = true;
  if (canvasGroupAdded && canvasGroupTarget) {
    engine::Destroy(canvasGroupTarget.get());
  }
  engine::Destroy(this);
}

// `from` is ignored when `useCurrentFrom` is set, since Play then reads the start value from the
// element.
UIAnimation* UIAnimation::CreateAnimation(Type type, engine::GameObject* element,
                                          bool useCurrentFrom, float from, float to,
                                          float duration) {
  UIAnimation* animation = CreateUIAnimation(element, type, duration, useCurrentFrom);
  if (animation) {
    if (!useCurrentFrom) {
      animation->fromValue = from;
    }
    animation->toValue = to;
  }
  return animation;
}

UIAnimation* UIAnimation::CreateColorAnimation(engine::GameObject* element, bool useCurrentFrom,
                                               glm::vec4 from, glm::vec4 to, float duration) {
  UIAnimation* animation = CreateUIAnimation(element, Type::Color, duration, useCurrentFrom);
  if (animation) {
    if (!useCurrentFrom) {
      animation->fromColor = from;
    }
    animation->toColor = to;
  }
  return animation;
}

// A reused component keeps its style, loop type, delay and finish callback from earlier use, so a
// caller that depends on any of these has to set it before Play.
UIAnimation* UIAnimation::CreateUIAnimation(engine::GameObject* element, Type type, float duration,
                                            bool useCurrentFrom) {
  UIAnimation* animation = GetUIAnimation(element, type);
  if (animation) {
    animation->duration = duration;
    animation->useCurrentFrom = useCurrentFrom;
    animation->destroyOnFinish = true;
  }
  return animation;
}

UIAnimation* UIAnimation::GetUIAnimation(engine::GameObject* element, Type type) {
  if (!element) {
    engine::Log::Error(kTag, "no element to animate");
    return nullptr;
  }
  // An element has one usable animation per type here: asking again while one is running returns
  // that one, so the new values replace the old instead of two animations writing the same
  // property.
  for (UIAnimation* animation : element->GetComponents<UIAnimation>()) {
    if (!animation->isDestroyed && animation->type == type) {
      return animation;
    }
  }
  UIAnimation* added = element->AddComponent<UIAnimation>();
  added->type = type;
  return added;
}

// Only looks an animation up; unlike GetUIAnimation it adds nothing and returns null when there is
// none.
UIAnimation* UIAnimation::GetAnimation(engine::GameObject* element, Type type) {
  if (!element) {
    return nullptr;
  }
  for (UIAnimation* animation : element->GetComponents<UIAnimation>()) {
    if (animation->type == type) {
      return animation;
    }
  }
  return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(engine::GameObject* element,
                                                         const std::string& id) {
  // A null element gives an empty result, so the callers below need no check of their own.
  std::vector<UIAnimation*> found;
  if (element) {
    for (UIAnimation* animation : element->GetComponents<UIAnimation>()) {
      if (animation->id == id) {
        found.push_back(animation);
      }
    }
  }
  return found;
}

void UIAnimation::PlayAllById(engine::GameObject* element, const std::string& id) {
  for (UIAnimation* animation : GetAnimationsById(element, id)) {
    animation->Play();
  }
}

void UIAnimation::StopAllById(engine::GameObject* element, const std::string& id) {
  for (UIAnimation* animation : GetAnimationsById(element, id)) {
    animation->isPlaying = false;
  }
}

// Removes the animations where they stand: the element keeps its current values and
// OnAnimationFinished is not called.
void UIAnimation::DestroyAllAnimations(engine::GameObject* element) {
  if (!element) {
    return;
  }
  for (UIAnimation* animation : element->GetComponents<UIAnimation>()) {
    animation->isPlaying = false;
    animation->RemoveSelf();
  }
}

void UIAnimation::SwapText(engine::ui::Text* uiText, const std::string& text, float duration) {
  if (!uiText) {
    return;
  }
  // Both ends keep the text's RGB and fix the alpha at 1 and 0, so the fade starts fully opaque
  // whatever the alpha was before.
  const glm::vec4 shown(glm::vec3(uiText->color()), 1.0f);
  const glm::vec4 hidden(glm::vec3(uiText->color()), 0.0f);
  // Half the time goes to each fade: a duration of 0.4 fades out for 0.2 s, changes the text while
  // it is invisible and fades in for 0.2 s.
  const float half = duration / 2.0f;
  engine::Ref<engine::ui::Text> target(uiText);
  UIAnimation* fadeOut = CreateColorAnimation(uiText->gameObject(), false, shown, hidden, half);
  fadeOut->style = Style::EaseOut;
  // A second SwapText during the fade-out reuses the same component and replaces this callback, so
  // only the later text is shown.
  fadeOut->OnAnimationFinished = [target, text, shown, hidden, half](engine::GameObject*) {
    if (!target) {
      return;
    }
    target->SetText(text);
    UIAnimation* fadeIn = CreateColorAnimation(target->gameObject(), false, hidden, shown, half);
    fadeIn->style = Style::EaseOut;
    fadeIn->Play();
  };
  fadeOut->Play();
}

// The numeric creators differ only in their type.
#define QUILLON_UI_ANIMATION_CREATORS(Name)                                               \
  UIAnimation* UIAnimation::Name(engine::GameObject* element, float to, float duration) { \
    return CreateAnimation(Type::Name, element, true, 0.0f, to, duration);                \
  }                                                                                       \
  UIAnimation* UIAnimation::Name(engine::GameObject* element, float from, float to,       \
                                 float duration) {                                        \
    return CreateAnimation(Type::Name, element, false, from, to, duration);               \
  }
// Each line defines two overloads: without `from` the run starts at the element's current value,
// and the 0 passed for it is not used.
QUILLON_UI_ANIMATION_CREATORS(PositionX)
QUILLON_UI_ANIMATION_CREATORS(PositionY)
QUILLON_UI_ANIMATION_CREATORS(ScaleX)
QUILLON_UI_ANIMATION_CREATORS(ScaleY)
QUILLON_UI_ANIMATION_CREATORS(RotationZ)
QUILLON_UI_ANIMATION_CREATORS(Width)
QUILLON_UI_ANIMATION_CREATORS(Height)
QUILLON_UI_ANIMATION_CREATORS(Alpha)
#undef QUILLON_UI_ANIMATION_CREATORS

UIAnimation* UIAnimation::Color(engine::GameObject* element, glm::vec4 to, float duration) {
  // The white start colour is unused too, because Play reads the graphic's own colour.
  return CreateColorAnimation(element, true, glm::vec4(1.0f), to, duration);
}
UIAnimation* UIAnimation::Color(engine::GameObject* element, glm::vec4 from, glm::vec4 to,
                                float duration) {
  return CreateColorAnimation(element, false, from, to, duration);
}

}  // namespace quillon
