#pragma once
// Hears every park event while enabled and keeps them in the order they were raised, the
// way a screen component subscribes on enable and unsubscribes on disable.
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "park/core/event_manager.h"

class EventRecorder : public engine::Component {
 public:
  std::vector<EventKind> heard;

  void OnEnable() override {
    Subscribe(true, std::make_integer_sequence<int32_t, kEventKindCount>{});
  }
  void OnDisable() override {
    Subscribe(false, std::make_integer_sequence<int32_t, kEventKindCount>{});
  }

 private:
  template <int32_t K>
  void Heard() {
    heard.push_back(static_cast<EventKind>(K));
  }

  template <int32_t... K>
  void Subscribe(bool on, std::integer_sequence<int32_t, K...>) {
    (Toggle(on, static_cast<EventKind>(K), EventListener::Of(this, &EventRecorder::Heard<K>)), ...);
  }

  static void Toggle(bool on, EventKind kind, const EventListener& listener) {
    if (on) {
      EventManager::StartListening(kind, listener);
    } else {
      EventManager::StopListening(kind, listener);
    }
  }
};
