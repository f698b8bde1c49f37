#pragma once
// Stand-in for attribution SDK A: initialised with the developer key, started, then sent
// named events with a text-to-text values map. It keeps every event it is sent after
// starting in <data>/analytics/attribution_a.jsonl; an event sent before it has started is
// dropped with a warning, as the service would drop it. The key is never written anywhere
// in full.
#include <string>

#include "platform/analytics/event_log_file.h"

namespace platform {

class AttributionA {
 public:
  static constexpr const char* kFileName = "attribution_a.jsonl";

  static void Init(const std::string& devKey);
  static void Start();
  static void SendEvent(const std::string& name, const EventValues& values);

  static bool initialised();
  static bool started();
  static int initCount();
  static int startCount();
  static EventLogFile file() { return EventLogFile(kFileName); }
  // Back to a fresh process: not initialised, counters at zero.
  static void Reset();
};

}  // namespace platform
