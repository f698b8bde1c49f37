#pragma once
// Stand-in for attribution SDK B: one instance per API key, given the list of opt-in
// parameters it may collect, connected, then sent events by name. It keeps every event it
// is sent while connected in <data>/analytics/attribution_b.jsonl (with an empty values
// map); an event sent before Connect is dropped with a warning. The key is never written
// anywhere in full.
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/event_log_file.h"

namespace platform {

class AttributionB {
 public:
  static constexpr const char* kFileName = "attribution_b.jsonl";

  // The same instance for the same key, for the life of the process (or until Reset).
  static AttributionB& GetInstance(const std::string& apiKey);

  void SetOptInParameters(std::vector<std::string> parameters);
  void Connect();
  void SendEvent(const std::string& name);

  const std::vector<std::string>& optInParameters() const { return optIn_; }
  bool connected() const { return connected_; }
  int connectCount() const { return connectCount_; }

  static EventLogFile file() { return EventLogFile(kFileName); }
  static size_t instanceCount();
  // Forgets every instance.
  static void Reset();

 private:
  explicit AttributionB(std::string apiKey) : apiKey_(std::move(apiKey)) {}

  std::string apiKey_;
  std::vector<std::string> optIn_;
  bool connected_ = false;
  int connectCount_ = 0;
};

}  // namespace platform
