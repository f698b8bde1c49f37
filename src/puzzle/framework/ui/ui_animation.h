#pragma once
// One animated property of one interface element: horizontal or vertical position, scale,
// z rotation, width, height, colour or transparency, moved every frame by the scaled frame
// time from `fromValue` to `toValue` with an easing style, after an optional start delay,
// looping or not, and telling OnAnimationFinished when a non-looping run ends.
//
//   auto* fade = quillon::UIAnimation::Alpha(panel, 0.0f, 0.3f);  // from the current alpha
//   fade->style = quillon::UIAnimation::Style::EaseOut;
//   fade->OnAnimationFinished = [](engine::GameObject* panel) { panel->SetActive(false); };
//   fade->Play();
//
// The creator functions reuse an animation of the same type already on the element (one
// not being removed), so calling one again mid-run retargets and restarts it; every setting
// the creator does not set (style, loop, delay, curve, callback) is kept. Created
// animations remove themselves when they finish, before their callback runs.
//
// Values: t = elapsed ÷ duration (1 when duration is 0), eased; numbers go from → to with
// t unclamped (a custom curve may overshoot), colours with t clamped to [0, 1]. An `Alpha`
// animation adds a canvas group when the element has none (one that lets pointer input
// through) and removes it with itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease_curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace quillon {

class UIAnimation : public engine::Component {
 public:
  enum class Type {
    PositionX = 0,
    PositionY = 1,
    ScaleX = 2,
    ScaleY = 3,
    RotationZ = 4,
    Width = 5,
    Height = 6,
    Color = 7,
    Alpha = 8,
  };
  enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
  enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
  using FinishedCallback = std::function<void(engine::GameObject* element)>;

  // Set in the scene (or by the creator functions).
  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0.0f;
  float startDelay = 0.0f;
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  std::shared_ptr<const engine::tween::EaseCurve> animationCurve;
  float fromValue = 0.0f;
  float toValue = 0.0f;
  glm::vec4 fromColor{1.0f};
  glm::vec4 toColor{1.0f};
  bool destroyOnFinish = false;
  FinishedCallback OnAnimationFinished;

  // Runtime state.
  float elapsedTime = 0.0f;
  bool isPlaying = false;
  bool isDestroyed = false;
  bool canvasGroupAdded = false;
  engine::Ref<engine::ui::RectTransform> rectTarget;
  engine::Ref<engine::ui::Graphic> graphicTarget;
  engine::Ref<engine::ui::CanvasGroup> canvasGroupTarget;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
  void Start() override;
  void Update() override;

  // Binds the target, takes the current value when asked, and starts now or after the
  // delay. A missing target is logged and nothing starts.
  void Play();
  // Halts where it is; no finished callback.
  void Stop();
  bool IsPlaying() const { return isPlaying; }

  // Creators: from the property's current value...
  static UIAnimation* PositionX(engine::GameObject* element, float to, float duration);
  static UIAnimation* PositionY(engine::GameObject* element, float to, float duration);
  static UIAnimation* ScaleX(engine::GameObject* element, float to, float duration);
  static UIAnimation* ScaleY(engine::GameObject* element, float to, float duration);
  static UIAnimation* RotationZ(engine::GameObject* element, float to, float duration);
  static UIAnimation* Width(engine::GameObject* element, float to, float duration);
  static UIAnimation* Height(engine::GameObject* element, float to, float duration);
  static UIAnimation* Alpha(engine::GameObject* element, float to, float duration);
  static UIAnimation* Color(engine::GameObject* element, glm::vec4 to, float duration);
  // ...or from a given value.
  static UIAnimation* PositionX(engine::GameObject* element, float from, float to, float duration);
  static UIAnimation* PositionY(engine::GameObject* element, float from, float to, float duration);
  static UIAnimation* ScaleX(engine::GameObject* element, float from, float to, float duration);
  static UIAnimation* ScaleY(engine::GameObject* element, float from, float to, float duration);
  static UIAnimation* RotationZ(engine::GameObject* element, float from, float to, float duration);
  static UIAnimation* Width(engine::GameObject* element, float from, float to, float duration);
  static UIAnimation* Height(engine::GameObject* element, float from, float to, float duration);
  static UIAnimation* Alpha(engine::GameObject* element, float from, float to, float duration);
  static UIAnimation* Color(engine::GameObject* element, glm::vec4 from, glm::vec4 to,
                            float duration);

  // `from` is used only when `useCurrentFrom` is false.
  static UIAnimation* CreateAnimation(Type type, engine::GameObject* element, bool useCurrentFrom,
                                      float from, float to, float duration);
  static UIAnimation* CreateColorAnimation(engine::GameObject* element, bool useCurrentFrom,
                                           glm::vec4 from, glm::vec4 to, float duration);
  static UIAnimation* CreateUIAnimation(engine::GameObject* element, Type type, float duration,
                                        bool useCurrentFrom);
  // The element's live animation of this type, else a new one.
  static UIAnimation* GetUIAnimation(engine::GameObject* element, Type type);
  static UIAnimation* GetAnimation(engine::GameObject* element, Type type);
  static std::vector<UIAnimation*> GetAnimationsById(engine::GameObject* element,
                                                     const std::string& id);
  static void PlayAllById(engine::GameObject* element, const std::string& id);
  static void StopAllById(engine::GameObject* element, const std::string& id);
  static void DestroyAllAnimations(engine::GameObject* element);

  // Fades the text out over half the duration, swaps its text when it is fully
  // transparent, and fades it back in over the other half.
  static void SwapText(engine::ui::Text* uiText, const std::string& text, float duration);

 private:
  static constexpr const char* kDelayedStart = "UIAnimation.Start";

  bool BindTarget();
  void BeginRun();
  float Eased(float t) const;
  float ReadValue() const;
  void WriteValue(float value);
  void ApplyAt(float time);
  void Finish();
  void RemoveSelf();
};

}  // namespace quillon
