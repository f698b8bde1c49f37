#pragma once
// What every tween handle offers: chained settings and control of the tween it names. A
// handle is weak: it never keeps a tween alive, and once the tween has finished or been
// killed every call on it does nothing and every query reads "not active", so a handle may
// be kept, copied and used long after its tween is gone. A default handle names nothing.
#include <memory>
#include <utility>

#include "engine/tween/ease_curve.h"
#include "engine/tween/tween.h"

namespace engine::tween {

template <class Self>
class HandleBase {
 public:
  Self& SetEase(Ease ease) {
    return With([&](Tween& t) { t.SetEase(ease); });
  }
  Self& SetEase(EaseCurve curve) {
    return With([&](Tween& t) { t.SetEase(std::make_shared<const EaseCurve>(std::move(curve))); });
  }
  Self& SetDelay(float seconds) {
    return With([&](Tween& t) { t.SetDelay(seconds); });
  }
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return With([&](Tween& t) { t.SetLoops(loops, type); });
  }
  // true: runs on real time, unaffected by Time::timeScale (pauses, slow motion, boosts).
  Self& SetUpdate(bool ignoreTimeScale) {
    return With([&](Tween& t) { t.SetIgnoreTimeScale(ignoreTimeScale); });
  }
  Self& SetId(TweenId id) {
    return With([&](Tween& t) { t.SetId(std::move(id)); });
  }
  Self& SetTarget(const Object* target) {
    return With([&](Tween& t) { t.SetTarget(target); });
  }
  // The end value becomes an offset from the start value captured when the tween starts.
  Self& SetRelative(bool relative = true) {
    return With([&](Tween& t) { t.SetRelative(relative); });
  }

  // Only pictures change between the tween's marks (Tween::SetPictureOnly).
  Self& SetPictureOnly(bool pictureOnly = true) {
    return With([&](Tween& t) { t.SetPictureOnly(pictureOnly); });
  }

  Self& OnStart(Tween::Callback callback) {
    return With([&](Tween& t) { t.OnStart(std::move(callback)); });
  }
  Self& OnUpdate(Tween::Callback callback) {
    return With([&](Tween& t) { t.OnUpdate(std::move(callback)); });
  }
  Self& OnStepComplete(Tween::Callback callback) {
    return With([&](Tween& t) { t.OnStepComplete(std::move(callback)); });
  }
  Self& OnComplete(Tween::Callback callback) {
    return With([&](Tween& t) { t.OnComplete(std::move(callback)); });
  }
  Self& OnKill(Tween::Callback callback) {
    return With([&](Tween& t) { t.OnKill(std::move(callback)); });
  }

  void Kill(bool complete = false) {
    With([&](Tween& t) { t.Kill(complete); });
  }
  void Complete() { Kill(true); }
  void Pause() {
    With([](Tween& t) { t.Pause(); });
  }
  void Play() {
    With([](Tween& t) { t.Play(); });
  }
  void TogglePause() {
    With([](Tween& t) { t.IsPlaying() ? t.Pause() : t.Play(); });
  }

  bool IsActive() const { return Live() != nullptr; }
  bool IsPlaying() const {
    auto tween = Live();
    return tween && tween->IsPlaying();
  }
  float Elapsed() const {
    auto tween = Live();
    return tween ? static_cast<float>(tween->Elapsed()) : 0.0f;
  }
  float Duration() const {
    auto tween = Live();
    return tween ? static_cast<float>(tween->Duration()) : 0.0f;
  }
  // Lets go of the tween without touching it.
  void Forget() { tween_.reset(); }

 protected:
  HandleBase() = default;
  explicit HandleBase(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  std::shared_ptr<Tween> Live() const {
    auto tween = tween_.lock();
    return tween && tween->IsActive() ? tween : nullptr;
  }

  std::weak_ptr<Tween> tween_;

 private:
  template <class F>
  Self& With(F&& apply) {
    if (auto tween = Live()) {
      apply(*tween);
    }
    return static_cast<Self&>(*this);
  }
};

}  // namespace engine::tween
