/*
 * Records and logs each requested pattern, then passes it to the attached device if there is one.
 * The record and the device live in one process-wide state, so Reset drops both together.
 */
#include "platform/haptics/haptics.h"

#include "engine/core/log.h"

namespace platform {
namespace {

struct State {
  std::vector<HapticPlay> played;
  Haptics::Device device;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

const char* HapticPatternName(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::MediumImpact:
      return "medium impact";
    case HapticPattern::Success:
      return "success";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "unknown";
}

void Haptics::PlayPreset(HapticPattern pattern, bool fallbackToVibrate) {
  state().played.push_back({pattern, fallbackToVibrate});
  engine::Log::Info("[Haptics]", "{}{}", HapticPatternName(pattern),
                    fallbackToVibrate ? " (vibration fallback on)" : "");
  // An empty std::function tests false; calling it would throw std::bad_function_call.
  if (state().device) {
    state().device(pattern);
  }
}

const std::vector<HapticPlay>& Haptics::played() {
  // A live view, not a copy: later plays show up in it and Reset empties it.
  return state().played;
}

void Haptics::SetDevice(Device device) {
  state().device = std::move(device);
}

void Haptics::Reset() {
  state() = State{};
}

}  // namespace platform
