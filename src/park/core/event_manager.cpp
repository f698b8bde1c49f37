#include "park/core/event_manager.h"

#include "engine/core/log.h"

void EventManager::Awake() {
  if (RegisterSingleInstance()) {
    Init();
  }
}

void EventManager::Init() {
  if (!eventDictionary) {
    eventDictionary.emplace();
  }
}

void EventManager::StartListening(EventKind eventName, const EventListener& listener) {
  if (!Instance) {
    engine::Log::Warning("[EventManager]", "no bus to listen to " + EventKindName(eventName));
    return;
  }
  Instance->Init();
  (*Instance->eventDictionary)[eventName].push_back(listener);
}

void EventManager::StopListening(EventKind eventName, const EventListener& listener) {
  if (!Instance || !Instance->eventDictionary) {
    return;
  }
  auto found = Instance->eventDictionary->find(eventName);
  if (found != Instance->eventDictionary->end()) {
    std::erase(found->second, listener);
  }
}

void EventManager::TriggerEvent(EventKind eventName) {
  if (!Instance || !Instance->eventDictionary) {
    return;
  }
  auto found = Instance->eventDictionary->find(eventName);
  if (found == Instance->eventDictionary->end()) {
    return;
  }
  // Listeners added or removed by a listener only change later dispatches.
  std::vector<EventListener> snapshot = found->second;
  for (const EventListener& listener : snapshot) {
    listener();
  }
}
