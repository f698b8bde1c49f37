#pragma once
// Hears every park event while enabled and keeps them in the order they were raised, the
// way a screen component subscribes when it is enabled.
#include <vector>

#include "engine/core/component.h"
#include "park/core/event_manager.h"

class EventRecorder : public engine::Component {
 public:
  std::vector<EventKind> heard;

  void OnEnable() override {
    for (int32_t value = 0; value < kEventKindCount; ++value) {
      const auto kind = static_cast<EventKind>(value);
      KeepWhileEnabled(EventManager::StartListening(kind, [this, kind] { heard.push_back(kind); }));
    }
  }
};
