#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/sequence_tween.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween {
namespace {
// Coasting stops this much before a mark: more than the rounding of an elapsed time turned
// into a fraction of the timeline and back, so the step that meets the mark is never coasted.
constexpr double kCoastSlack = 1e-7;
}  // namespace

Tween::Tween(double duration, Ease ease) : ease_(ease), duration_(std::max(0.0, duration)) {}

Tween::~Tween() = default;

void Tween::SetEase(Ease ease) {
  ease_ = ease;
  curve_.reset();
}

void Tween::SetEase(std::shared_ptr<const EaseCurve> curve) {
  curve_ = std::move(curve);
}

void Tween::SetDelay(float seconds) {
  if (!started_) {
    delay_ = std::max(0.0f, seconds);
  }
}

void Tween::SetLoops(int loops, LoopType type) {
  if (!started_) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
  }
}

void Tween::SetTarget(const Object* target) {
  target_ = target;
  targetGone_ = false;
  watch_.Watch(target, &targetGone_);
}

void Tween::SetRelative(bool relative) {
  if (!started_) {
    relative_ = relative;
  }
}

void Tween::Kill(bool complete) {
  if (dead_ || parent_) {
    return;
  }
  if (complete && busy_) {
    finishRequested_ = true;
    return;
  }
  bool alive = TargetsAlive();
  if (complete && alive && !complete_) {
    CompleteNow();
  } else if (alive) {
    CatchUp();  // a killed tween leaves its values where its playhead is
  }
  Die(!alive);
}

void Tween::Pause() {
  if (!parent_) {
    CatchUp();
    playing_ = false;
  }
}

void Tween::Play() {
  if (!parent_) {
    playing_ = true;
  }
}

bool Tween::IsPlaying() const {
  if (dead_) {
    return false;
  }
  if (parent_) {
    return parent_->IsPlaying();
  }
  return playing_ && !complete_;
}

void Tween::Advance(double dt) {
  if (!started_) {
    delayElapsed_ += dt;
    if (!timeline::Reached(delayElapsed_, delay_)) {
      return;
    }
    dt = std::max(0.0, delayElapsed_ - delay_);  // the rest of the frame goes to the tween
  }
  busy_ = true;
  GoTo(elapsed_ + dt, true);
  busy_ = false;
  if (finishRequested_ && !dead_) {
    finishRequested_ = false;
    if (!complete_) {
      CompleteNow();
    }
    Die(false);
  }
}

bool Tween::Coast(double dt) {
  double next = elapsed_ + dt;
  if (!(next < coastUntil_)) {
    return false;
  }
  elapsed_ = next;
  coasted_ = true;
  return true;
}

void Tween::CatchUp() {
  if (coasted_ && !dead_) {
    GoTo(elapsed_, false);
  }
}

double Tween::CoastLimit() const {
  if (loops_ != 1 || UpdatesEachStep()) {
    return kNoCoast;
  }
  return CoastShortOf(duration_);
}

double Tween::CoastShortOf(double mark) {
  return mark - timeline::kEpsilon - kCoastSlack;
}

void Tween::GoTo(double elapsed, bool notify) {
  coasted_ = false;
  if (!started_) {
    started_ = true;
    entering_ = true;
    if (duration_ <= 0.0) {
      loops_ = 1;  // nothing to repeat: a zero-length tween plays once
    }
    inverseDuration_ = duration_ > 0.0 ? 1.0 / duration_ : 0.0;
    Startup();
    if (Halted()) {
      return;  // a sequence that finds an object of its tweens gone ends there, quietly
    }
    if (notify) {
      Call(kStart);
      if (Halted()) {
        return;
      }
    }
  }
  double full = FullDuration();
  double target = std::clamp(elapsed, 0.0, full);
  if (timeline::Reached(target, full)) {
    target = full;
  }
  int cycle = loops_ - 1;  // the very end, unless the target is short of it
  double position = duration_;
  if (target < full) {
    double cycleStart = cycle_ * duration_;
    if (target >= cycleStart && !timeline::Reached(target, cycleStart + duration_)) {
      cycle = cycle_;  // the common case, still in the same cycle: no division
      position = target - cycleStart;
    } else {
      cycle = static_cast<int>(std::floor((target + timeline::kEpsilon) / duration_));
      position = std::max(0.0, target - cycle * duration_);
    }
  }
  while (cycle_ < cycle) {
    RenderCycle(duration_, notify);
    if (notify && !Halted()) {
      Call(kStepComplete);
    }
    if (Halted()) {
      return;
    }
    ++cycle_;
    EnterCycle(true);
  }
  while (cycle_ > cycle) {
    RenderCycle(0.0, notify);
    if (Halted()) {
      return;
    }
    --cycle_;
    EnterCycle(false);
  }
  RenderCycle(position, notify);
  if (Halted()) {
    return;
  }
  elapsed_ = target;
  if (notify) {
    Call(kUpdate);
  }
  bool done = target >= full;
  coastUntil_ = pictureOnly_ && !done && !parent_ ? CoastLimit() : kNoCoast;
  if (!done) {
    complete_ = false;
  } else if (!complete_ && !Halted()) {
    complete_ = true;
    if (notify) {
      Call(kStepComplete);
      if (!Halted()) {
        Call(kComplete);
      }
    }
  }
}

inline void Tween::RenderCycle(double toPosition, bool notify) {
  // The playhead only ever leaves from where it was last shown, so `fraction_` is the
  // eased start of this move; it spares every step a second ease evaluation.
  double from = entering_ ? kEntering : fraction_;
  entering_ = false;
  position_ = toPosition;
  fraction_ = Fraction(cycle_, toPosition);
  Render(from, fraction_, notify);
}

void Tween::EnterCycle(bool forward) {
  if (forward) {
    position_ = 0.0;
    if (loopType_ == LoopType::Restart) {
      Render(1.0, 0.0, false);  // rewind silently: values and children back to their start
      entering_ = true;
    }
  } else {
    position_ = duration_;
    if (loopType_ == LoopType::Restart) {
      Render(kEntering, 1.0, false);  // the previous cycle as it stood at its end
      fraction_ = Fraction(cycle_, duration_);
    }
  }
}

inline double Tween::Fraction(int cycle, double position) const {
  // The one place time is normalised; a zero-length tween is always at its end.
  double t = position >= duration_ ? 1.0 : std::max(0.0, position * inverseDuration_);
  if (loopType_ == LoopType::Yoyo && cycle % 2 == 1) {
    t = 1.0 - t;
  }
  if (curve_) {
    return curve_->Evaluate(static_cast<float>(t));
  }
  // Linear stays in double so a long sequence's marks keep microsecond precision.
  return ease_ == Ease::Linear ? t : ApplyEase(ease_, static_cast<float>(t));
}

void Tween::CompleteNow() {
  if (loops_ < 0) {
    loops_ = cycle_ + 1;  // an endless tween completes at the end of its current cycle
  }
  busy_ = true;
  GoTo(FullDuration(), true);
  busy_ = false;
}

void Tween::Die(bool quietly) {
  if (dead_) {
    return;
  }
  TweenManager::Leaving(*this);
  dead_ = true;
  OnDeath();
  if (!quietly) {
    Call(kKill);
  }
}

Tween::Extras& Tween::Extra() {
  if (!extras_) {
    extras_ = std::make_unique<Extras>();
  }
  return *extras_;
}

const TweenId& Tween::id() const {
  static const TweenId none;
  return extras_ ? extras_->id : none;
}

void Tween::SetCallback(Event event, Callback callback) {
  Callback& slot = Extra().callbacks[event];
  slot = std::move(callback);
  if (event == kUpdate) {
    coastUntil_ = kNoCoast;  // from now on every step is announced
  }
  const auto bit = static_cast<unsigned char>(1u << event);
  callbacksSet_ = slot ? callbacksSet_ | bit : callbacksSet_ & ~bit;
}

void Tween::Call(Event event) {
  if (!(callbacksSet_ & (1u << event)) || !extras_->callbacks[event]) {
    return;
  }
  // Run a moved-out copy, so a callback that replaces itself does not destroy itself.
  Callback running = std::move(extras_->callbacks[event]);
  running();
  Callback& slot = extras_->callbacks[event];
  if (!slot) {
    SetCallback(event, std::move(running));
  }
}

}  // namespace engine::tween
