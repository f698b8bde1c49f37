#include "engine/tween/tween_manager.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine::tween {

TweenManager::TweenManager(Loop& loop)
    : loop_(loop), hook_(loop.AddPhaseHook(FramePhase::Tweens, [this] { Step(); })) {}

TweenManager::~TweenManager() {
  loop_.RemovePhaseHook(hook_);
  // Whatever still runs goes quietly: the scenes its callbacks would touch are gone.
  for (auto* list : {&tweens_, &added_}) {
    for (const auto& tween : *list) {
      tween->Die(true);
    }
  }
}

TweenManager* TweenManager::Current() {
  return Loop::Exists() ? &Loop::Current().Service<TweenManager>() : nullptr;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
  added_.push_back(std::move(tween));
}

void TweenManager::Leaving(const Tween& tween) {
  if (tween.keptInStep_ == step_) {
    sweep_ = true;
  }
}

void TweenManager::Step() {
  for (auto& tween : added_) {
    tweens_.push_back(std::move(tween));
  }
  added_.clear();
  step_ = step_ + 1 == 0 ? 1 : step_ + 1;  // 0 is no step: a new tween was kept by none
  sweep_ = false;
  const bool unseen = !loop_.PictureWorkWanted();
  const double scaled = Time::deltaTime;
  const double unscaled = Time::unscaledDeltaTime;
  const size_t count = tweens_.size();  // tweens made by callbacks wait in added_
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (!tween.dead_ && !tween.parent_) {
      if (!tween.TargetsAlive()) {
        tween.Die(true);
      } else if (tween.playing_) {
        const double dt = tween.ignoreTimeScale_ ? unscaled : scaled;
        if (!(unseen && tween.Coast(dt))) {
          tween.Advance(dt);
          if (tween.complete_) {
            tween.Die(false);
          }
        }
      }
    }
    if (tween.dead_ || tween.parent_) {
      continue;  // stays in place until the step ends; the next kept one trades places with it
    }
    tween.keptInStep_ = step_;
    if (kept != i) {
      std::swap(tweens_[kept], tweens_[i]);  // the running ones keep their order
    }
    ++kept;
  }
  // Tweens made by callbacks went to added_, so the list still ends at `count`.
  tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept),
                tweens_.begin() + static_cast<std::ptrdiff_t>(count));
  if (sweep_) {
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) {
      return tween->dead_ || tween->parent_;
    });
  }
}

template <class Match>
int TweenManager::KillMatching(Match match, bool complete) {
  int killed = 0;
  // By index and by copy: completing a tween runs callbacks that may add more tweens.
  for (auto* list : {&tweens_, &added_}) {
    for (size_t i = 0; i < list->size(); ++i) {
      std::shared_ptr<Tween> tween = (*list)[i];
      if (!tween->dead_ && !tween->parent_ && match(*tween)) {
        tween->Kill(complete);
        ++killed;
      }
    }
  }
  return killed;
}

int TweenManager::KillById(const TweenId& id, bool complete) {
  if (!id.IsSet()) {
    return 0;
  }
  return KillMatching([&id](const Tween& tween) { return tween.id() == id; }, complete);
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  if (!target) {
    return 0;
  }
  return KillMatching([target](const Tween& tween) { return tween.target_ == target; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return KillMatching([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const TweenId& id) const {
  auto matches = [&id](const std::shared_ptr<Tween>& tween) {
    return !tween->dead_ && !tween->parent_ && tween->id() == id;
  };
  return id.IsSet() && (std::any_of(tweens_.begin(), tweens_.end(), matches) ||
                        std::any_of(added_.begin(), added_.end(), matches));
}

size_t TweenManager::ActiveCount() const {
  auto running = [](const std::shared_ptr<Tween>& tween) {
    return !tween->dead_ && !tween->parent_;
  };
  return std::count_if(tweens_.begin(), tweens_.end(), running) +
         std::count_if(added_.begin(), added_.end(), running);
}

}  // namespace engine::tween
