#pragma once
// A typed bus of events named by text. The concrete manager lists, per event id, the exact
// types of the values the event carries; a send whose values do not match is refused with
// an error. Events sent before the manager's first frame wait and go out on that frame, so
// handlers registered during scene creation still hear them.
//
//   class PuzzleEvents : public quillon::EventManager<PuzzleEvents> {
//     EventDataTypes GetEventDataTypes() const override {
//       return {{"word_found", {typeid(std::string), typeid(int)}}};
//     }
//   };
//   auto id = PuzzleEvents::Instance()->RegisterEventHandler("word_found", OnWordFound);
//   PuzzleEvents::Instance()->SendEvent("word_found", {std::string("sea"), 3});
#include <any>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "puzzle/framework/utilities/singleton_component.h"

namespace quillon {

template <class T>
class EventManager : public SingletonComponent<T> {
 public:
  using EventData = std::vector<std::any>;
  using EventHandler = std::function<void(const std::string& eventId, const EventData& data)>;
  using EventDataTypes = std::map<std::string, std::vector<std::type_index>>;
  // Names one registration, so the same handler can be taken off again.
  using HandlerId = int;

  void Awake() override {
    this->SetInstance();
    eventHandlers.clear();
    earlyEvents.clear();
    updateLoopStarted = false;
    eventDataTypes = GetEventDataTypes();
  }

  void Update() override {
    if (updateLoopStarted) {
      return;
    }
    updateLoopStarted = true;
    auto queued = std::move(earlyEvents);
    earlyEvents.clear();
    for (auto& [eventId, data] : queued) {
      Deliver(eventId, data);
    }
  }

  HandlerId RegisterEventHandler(const std::string& eventId, EventHandler handler) {
    const HandlerId id = nextHandlerId_++;
    eventHandlers[eventId].push_back({id, std::move(handler)});
    return id;
  }

  void UnRegisterEventHandler(const std::string& eventId, HandlerId handlerId) {
    auto found = eventHandlers.find(eventId);
    if (found == eventHandlers.end()) {
      return;
    }
    auto& handlers = found->second;
    for (auto it = handlers.begin(); it != handlers.end(); ++it) {
      if (it->id == handlerId) {
        handlers.erase(it);
        return;
      }
    }
  }

  void SendEvent(const std::string& eventId, EventData data) {
    if (!eventHandlers.contains(eventId) || !Matches(eventId, data)) {
      return;
    }
    if (!updateLoopStarted) {
      earlyEvents.emplace_back(eventId, std::move(data));
      return;
    }
    Deliver(eventId, data);
  }

 protected:
  virtual EventDataTypes GetEventDataTypes() const = 0;

  struct Registration {
    HandlerId id;
    EventHandler handler;
  };

  // Runtime state.
  EventDataTypes eventDataTypes;
  std::map<std::string, std::vector<Registration>> eventHandlers;
  std::vector<std::pair<std::string, EventData>> earlyEvents;
  bool updateLoopStarted = false;

 private:
  static constexpr const char* kEventTag = "[EventManager]";

  bool Matches(const std::string& eventId, const EventData& data) const {
    auto types = eventDataTypes.find(eventId);
    if (types == eventDataTypes.end()) {
      engine::Log::Error(
          kEventTag, "Event Id does not exists in the data types dictionary, eventId: " + eventId);
      return false;
    }
    if (types->second.size() != data.size()) {
      engine::Log::Error(kEventTag,
                         "Number of data items does not match number of types the event is "
                         "expecting, eventId: " +
                             eventId);
      return false;
    }
    for (size_t i = 0; i < data.size(); ++i) {
      if (std::type_index(data[i].type()) != types->second[i]) {
        engine::Log::Error(kEventTag, "Mismatched data type for event, eventId: " + eventId);
        return false;
      }
    }
    return true;
  }

  // A copy of the list, so a handler may register or unregister while it is called.
  void Deliver(const std::string& eventId, const EventData& data) {
    auto found = eventHandlers.find(eventId);
    if (found == eventHandlers.end()) {
      return;
    }
    const auto handlers = found->second;
    for (const auto& registration : handlers) {
      registration.handler(eventId, data);
    }
  }

  HandlerId nextHandlerId_ = 1;
};

}  // namespace quillon
