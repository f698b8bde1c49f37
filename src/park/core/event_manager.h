#pragma once
// The park's event bus: payload-free events, raised synchronously on the main thread.
#include <map>
#include <optional>
#include <vector>

#include "park/core/event_kind.h"
#include "park/core/event_listener.h"
#include "park/core/single_instance.h"

class EventManager : public SingleInstance<EventManager> {
 public:
  std::optional<std::map<EventKind, std::vector<EventListener>>> eventDictionary;

  void Awake() override;
  void Init();

  // Reach the live bus; without one they do nothing (and say so in the log).
  static void StartListening(EventKind eventName, const EventListener& listener);
  static void StopListening(EventKind eventName, const EventListener& listener);
  static void TriggerEvent(EventKind eventName);

  // Subscribes or unsubscribes a whole table of one component's handlers at once; with
  // SetListening, OnEnable and OnDisable can share one table.
  template <class T>
  using HandlerTable = std::initializer_list<std::pair<EventKind, void (T::*)()>>;

  template <class T>
  static void SetListening(T* object, bool listening, HandlerTable<T> table) {
    for (auto [kind, operation] : table) {
      EventListener listener = EventListener::Of(object, operation);
      if (listening) {
        StartListening(kind, listener);
      } else {
        StopListening(kind, listener);
      }
    }
  }
  template <class T>
  static void StartListening(T* object, HandlerTable<T> table) {
    SetListening(object, true, table);
  }
  template <class T>
  static void StopListening(T* object, HandlerTable<T> table) {
    SetListening(object, false, table);
  }
};
