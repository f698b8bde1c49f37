/*
 * Routes events from static calls to the one registered instance. Each listener gets a rising id
 * that identifies it for removal, and it sits either in the instance's map or, while there is no
 * instance, in the static waiting list that Init later empties into the map. The returned
 * connection ends in Remove, which looks in both places.
 */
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
  // An object that is not the registered instance gets its own empty map but must not drain the
  // shared waiting list.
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
  // Captures the event and id rather than a bus, so disconnecting works even if the listener has
  // moved from the waiting list to a map since.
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
  if (found == Instance->eventDictionary->end()) {
    return;
  }
  // Listeners join in the order of their ids, so one is found by halving: every customer
  // listens while it is out, and they come and go by the thousand.
  std::deque<Listener>& listeners = found->second;
  auto at =
      std::lower_bound(listeners.begin(), listeners.end(), id,
                       [](const Listener& listener, uint64_t key) { return listener.id < key; });
  if (at != listeners.end() && at->id == id) {
    listeners.erase(at);
  } else {
    // Covers a list that is out of id order, where halving can miss the entry; an id that is
    // already gone erases nothing.
    std::erase_if(listeners, [id](const Listener& listener) { return listener.id == id; });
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
  // The copies share ownership of each action, so an action whose listener is removed during the
  // dispatch stays alive and can still run.
  const std::vector<Listener> snapshot(found->second.begin(), found->second.end());
  for (const Listener& listener : snapshot) {
    (*listener.action)();
  }
}
