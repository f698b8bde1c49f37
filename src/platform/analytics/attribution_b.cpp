/*
 * Keeps a process-wide table of heap-allocated instances, one per API key, each with its own
 * opt-in list and connection state. Connect must succeed on an instance before its events are
 * recorded, and the events of all instances go to the same file.
 */
#include "platform/analytics/attribution_b.h"

#include <map>

#include "engine/core/log.h"
#include "platform/analytics/key_mask.h"

namespace platform {
namespace {

constexpr const char* kTag = "[AttributionB]";

std::map<std::string, std::unique_ptr<AttributionB>>& instances() {
  static std::map<std::string, std::unique_ptr<AttributionB>> all;
  return all;
}

}  // namespace

AttributionB& AttributionB::GetInstance(const std::string& apiKey) {
  // An unseen key gets an empty slot here, so one lookup both finds and creates.
  auto& slot = instances()[apiKey];
  if (!slot) {
    // The constructor is private, which rules out std::make_unique.
    slot.reset(new AttributionB(apiKey));
    engine::Log::Debug(kTag, "instance for API key {}", MaskKey(apiKey));
  }
  return *slot;
}

void AttributionB::SetOptInParameters(std::vector<std::string> parameters) {
  optIn_ = std::move(parameters);
}

void AttributionB::Connect() {
  connectCount_ += 1;
  if (apiKey_.empty()) {
    engine::Log::Warning(kTag, "cannot connect without an API key");
    return;
  }
  connected_ = true;
}

void AttributionB::SendEvent(const std::string& name) {
  if (!connected_) {
    engine::Log::Warning(kTag, "not connected; event {} dropped", name);
    return;
  }
  file().Append(kTag, name, {});
}

size_t AttributionB::instanceCount() {
  return instances().size();
}

void AttributionB::Reset() {
  // Destroys the instances, so references obtained from GetInstance must not be used afterwards.
  instances().clear();
}

}  // namespace platform
