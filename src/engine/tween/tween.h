#pragma once
// The timing every tween shares: delay, loops, ease, callbacks, play state, and moving the
// playhead to a point in time. A value tween or a sequence adds only two things: Startup
// (capture what it needs when it first runs, after its delay) and Render (show one point
// of its one-cycle timeline). Game code holds a TweenHandle or Sequence, never a Tween.
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/life_watch.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/ease_curve.h"
#include "engine/tween/tween_id.h"

namespace engine::tween {

enum class LoopType : unsigned char {
  Restart,  // every cycle plays from the start again
  Yoyo,     // every other cycle plays backwards
};

class SequenceTween;
class TweenManager;

class Tween {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. A tween inside a sequence keeps the settings it had when it was added.
  void SetEase(Ease ease);
  void SetEase(std::shared_ptr<const EaseCurve> curve);
  void SetDelay(float seconds);             // ignored once the tween has started
  void SetLoops(int loops, LoopType type);  // -1 loops until killed; ignored once started
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
  void SetId(TweenId id) { Extra().id = std::move(id); }
  // Binds the tween's life to `target`: once it is destroyed the tween ends quietly.
  void SetTarget(const Object* target);
  void SetRelative(bool relative);  // ignored once the tween has started
  // Between its marks (its start and end, a sequence's items and callbacks) the tween changes
  // only what a picture shows. In frames nobody draws it then only moves its clock, and
  // shows where it has got to at its next mark, the next frame drawn, a pause or a kill.
  void SetPictureOnly(bool pictureOnly) {
    pictureOnly_ = pictureOnly;
    if (!pictureOnly) {
      coastUntil_ = kNoCoast;  // the next step is shown
    }
  }

  void OnStart(Callback callback) { SetCallback(kStart, std::move(callback)); }
  void OnUpdate(Callback callback) { SetCallback(kUpdate, std::move(callback)); }
  void OnStepComplete(Callback callback) { SetCallback(kStepComplete, std::move(callback)); }
  void OnComplete(Callback callback) { SetCallback(kComplete, std::move(callback)); }
  void OnKill(Callback callback) { SetCallback(kKill, std::move(callback)); }

  // Control of a tween that is not inside a sequence; a nested tween follows its sequence.
  // Kill(true) jumps to the end first, running every callback still due, in order; asked
  // from one of the tween's own callbacks it happens as soon as the current step is over.
  void Kill(bool complete);
  void Pause();
  void Play();

  bool IsActive() const { return !dead_; }
  bool IsPlaying() const;
  bool IsNested() const { return parent_ != nullptr; }
  bool HasStarted() const { return started_; }
  double Elapsed() const { return elapsed_; }    // since the delay ended, every loop
  double Duration() const { return duration_; }  // of one cycle
  double FullDuration() const {                  // of every cycle; infinite when looping forever
    return loops_ < 0 ? std::numeric_limits<double>::infinity() : duration_ * loops_;
  }
  const TweenId& id() const;
  const Object* target() const { return target_; }

  // Steps a free tween by `dt` seconds of its clock: delay first, then the timeline.
  void Advance(double dt);

 protected:
  Tween(double duration, Ease ease);

  bool relative() const { return relative_; }

  virtual void Startup() = 0;
  // Shows the timeline between two eased fractions of one cycle (0 start, 1 end; overshoot
  // eases leave that range). `from` is kEntering when a cycle begins afresh, so marks at the
  // very start count as crossed. Only a sequence looks at `from` and `notify`.
  virtual void Render(double from, double to, bool notify) = 0;
  virtual void OnDeath() {}
  // The elapsed time a step nobody sees may move the playhead short of without anything
  // but pictures changing on the way; kNoCoast when every step has to be shown.
  virtual double CoastLimit() const;
  bool UpdatesEachStep() const { return callbacksSet_ & (1u << kUpdate); }
  // The coast limit of a step that must not reach `mark`.
  static double CoastShortOf(double mark);

  static constexpr double kEntering = -1.0;
  static constexpr double kNoCoast = -std::numeric_limits<double>::infinity();

 private:
  friend class SequenceTween;
  friend class TweenManager;

  enum Event : unsigned char { kStart, kUpdate, kStepComplete, kComplete, kKill, kEvents };
  // What most tweens never use, kept out of line so stepping touches fewer cache lines.
  struct Extras {
    std::array<Callback, kEvents> callbacks;
    TweenId id;
  };

  Extras& Extra();
  void SetCallback(Event event, Callback callback);
  void Call(Event event);
  // Moves the playhead to `elapsed` seconds past the delay, cycle by cycle, so that every
  // cycle's end and every mark in between is shown and announced in order.
  void GoTo(double elapsed, bool notify);
  void RenderCycle(double toPosition, bool notify);
  void EnterCycle(bool forward);
  double Fraction(int cycle, double position) const;
  void CompleteNow();
  // A step in a frame nobody draws: moves only the clock when no mark is met on the way.
  bool Coast(double dt);
  // Shows the playhead where coasting has left it.
  void CatchUp();
  void Die(bool quietly);
  // One load: the targets' destruction raises the flags, nothing is scanned per frame.
  bool TargetsAlive() const { return !targetGone_ && !watchedGone_; }
  bool Halted() const { return dead_; }

  // Hot state first: what the manager and the timeline read every frame.
  SequenceTween* parent_ = nullptr;
  const Object* target_ = nullptr;
  bool dead_ = false;
  bool targetGone_ = false;   // raised by `watch_` when the target is destroyed
  bool watchedGone_ = false;  // raised when an object a sequence's tweens move is destroyed
  bool playing_ = true;
  bool ignoreTimeScale_ = false;
  bool started_ = false;
  bool entering_ = false;
  bool complete_ = false;
  bool busy_ = false;  // inside its own step: a completion asked for now waits for the step
  bool finishRequested_ = false;
  bool relative_ = false;
  bool pictureOnly_ = false;
  bool coasted_ = false;            // the playhead moved on since it was last shown
  unsigned char callbacksSet_ = 0;  // a bit per Event: a step reads no extras for unset ones
  unsigned keptInStep_ = 0;         // the manager's step that last kept it in its list
  Ease ease_;
  LoopType loopType_ = LoopType::Restart;
  int loops_ = 1;
  int cycle_ = 0;
  double elapsed_ = 0.0;
  double position_ = 0.0;  // within the current cycle
  double fraction_ = 0.0;  // eased, as last shown
  double duration_;
  double inverseDuration_ = 0.0;  // fixed when the tween starts
  double coastUntil_ = kNoCoast;
  double delay_ = 0.0;
  double delayElapsed_ = 0.0;
  std::shared_ptr<const EaseCurve> curve_;
  std::unique_ptr<Extras> extras_;
  LifeWatch watch_;  // on the target
};

}  // namespace engine::tween
