#pragma once
// The park's event bus: payload-free events, raised synchronously on the main thread.
//
// A listener is an action held by a connection: it hears the event until the connection is
// ended. Park components subscribe when enabled and keep the connection with
// KeepWhileEnabled, so the engine ends it when they are disabled or destroyed:
//
//   void Lobby::OnEnable() {
//     KeepWhileEnabled(EventManager::StartListening(EventKind::UPGRADE_LOBBY_CAPACITY,
//                                                   [this] { SetLobbyCapacity(); }));
//   }
//
// Subscribing before any bus exists is kept: the first bus to start takes those listeners
// on, in the order they subscribed.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/connection.h"
#include "park/core/event_kind.h"
#include "park/core/single_instance.h"

class EventManager : public SingleInstance<EventManager> {
 public:
  using Action = std::function<void()>;
  struct Listener {
    uint64_t id;
    std::shared_ptr<const Action> action;
  };

  // A deque, because customers leave their events roughly in the order they joined: taking
  // one out near the front moves only the listeners before it, not the hundreds after.
  std::optional<std::map<EventKind, std::deque<Listener>>> eventDictionary;

  void Awake() override;
  // Creates the empty map when there is none, and takes on the listeners waiting for a bus.
  void Init();

  // Adds `action` at the end of the event's listeners (twice added, it runs twice).
  [[nodiscard]] static engine::Connection StartListening(EventKind eventName, Action action);
  // Ends the listener, like connection.Disconnect().
  static void StopListening(engine::Connection& listener);
  // Runs the event's listeners in the order they were added, over the list as it stood when
  // the dispatch began: a listener added or removed by a listener only changes later ones.
  static void TriggerEvent(EventKind eventName);

 private:
  static void Remove(EventKind eventName, uint64_t id);

  // Listeners that subscribed while there was no bus, in subscription order.
  static inline std::vector<std::pair<EventKind, Listener>> waiting_;
  static inline uint64_t nextId_ = 1;
};
