#pragma once
// How positions on a timeline are compared. Frame times and durations are floats summed in
// doubles, so a tween of 1 s stepped 50 times by 0.02 s lands a hair short of its end; every
// "has the playhead reached this mark" test allows the same microsecond, in one place.
namespace engine::tween::timeline {

inline constexpr double kEpsilon = 1e-6;

// Moving forwards, `position` is at or past `mark`.
inline bool Reached(double position, double mark) {
  return position + kEpsilon >= mark;
}
// Moving backwards, `position` is at or before `mark`.
inline bool ReachedBack(double position, double mark) {
  return position - kEpsilon <= mark;
}
// The playhead went over `mark` on its way from `from` to `to`, in either direction.
inline bool CrossedForward(double from, double to, double mark) {
  return !Reached(from, mark) && Reached(to, mark);
}
inline bool CrossedBackward(double from, double to, double mark) {
  return !ReachedBack(from, mark) && ReachedBack(to, mark);
}

}  // namespace engine::tween::timeline
