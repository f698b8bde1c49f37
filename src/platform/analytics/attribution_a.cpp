/*
 * Keeps the SDK's state once per process behind static methods. An event reaches the log file only
 * after Init with a non-empty key and then Start, in that order; a Start that comes too early has
 * to be repeated after Init.
 */
#include "platform/analytics/attribution_a.h"

#include "engine/core/log.h"
#include "platform/analytics/key_mask.h"

namespace platform {
namespace {

constexpr const char* kTag = "[AttributionA]";

struct State {
  bool initialised = false;
  bool started = false;
  int initCount = 0;
  int startCount = 0;
};

// Built on first use, so it is ready even for a call made during static initialisation.
State& state() {
  static State instance;
  return instance;
}

}  // namespace

void AttributionA::Init(const std::string& devKey) {
  State& s = state();
  // The latest call decides: an empty key after a good one makes the next Start be ignored.
  s.initialised = !devKey.empty();
  s.initCount += 1;
  if (!s.initialised) {
    engine::Log::Warning(kTag, "initialised without a developer key");
    return;
  }
  engine::Log::Debug(kTag, "initialised with developer key {}", MaskKey(devKey));
}

void AttributionA::Start() {
  State& s = state();
  // Counted before the check, so startCount includes ignored calls.
  s.startCount += 1;
  if (!s.initialised) {
    engine::Log::Warning(kTag, "start before initialisation ignored");
    return;
  }
  s.started = true;
}

void AttributionA::SendEvent(const std::string& name, const EventValues& values) {
  if (!state().started) {
    engine::Log::Warning(kTag, "not started; event {} dropped", name);
    return;
  }
  file().Append(kTag, name, values);
}

bool AttributionA::initialised() {
  return state().initialised;
}
bool AttributionA::started() {
  return state().started;
}
int AttributionA::initCount() {
  return state().initCount;
}
int AttributionA::startCount() {
  return state().startCount;
}

void AttributionA::Reset() {
  state() = State{};
}

}  // namespace platform
