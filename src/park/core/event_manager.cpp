#include "park/core/event_manager.h"

#include <algorithm>

void EventManager::Awake() {
  if (RegisterSingleInstance()) {
    Init();
  }
}

void EventManager::Init() {
  if (!eventDictionary) {
    eventDictionary.emplace();
  }
  if (Instance == this) {
    for (auto& [kind, listener] : waiting_) {
      (*eventDictionary)[kind].push_back(std::move(listener));
    }
    waiting_.clear();
  }
}

engine::Connection EventManager::StartListening(EventKind eventName, Action action) {
  Listener listener{nextId_++, std::make_shared<const Action>(std::move(action))};
  const uint64_t id = listener.id;
  if (Instance) {
    Instance->Init();
    (*Instance->eventDictionary)[eventName].push_back(std::move(listener));
  } else {
    waiting_.emplace_back(eventName, std::move(listener));
  }
  return engine::Connection([eventName, id] { Remove(eventName, id); });
}

void EventManager::StopListening(engine::Connection& listener) {
  listener.Disconnect();
}

void EventManager::Remove(EventKind eventName, uint64_t id) {
  std::erase_if(waiting_, [&](const auto& entry) { return entry.second.id == id; });
  if (!Instance || !Instance->eventDictionary) {
    return;
  }
  auto found = Instance->eventDictionary->find(eventName);
  if (found != Instance->eventDictionary->end()) {
    std::erase_if(found->second, [id](const Listener& listener) { return listener.id == id; });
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
  const std::vector<Listener> snapshot = found->second;
  for (const Listener& listener : snapshot) {
    (*listener.action)();
  }
}
