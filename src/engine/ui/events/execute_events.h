#pragma once
// Delivering one event to the components of an object that handle it. Handlers may
// deactivate or destroy things as they run; each is called only while still live.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

class ExecuteEvents {
 public:
  template <class Handler>
  using Method = void (Handler::*)(PointerEventData&);

  template <class Handler>
  static bool CanHandle(const GameObject* object) {
    for (const auto& component : object->components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) {
        return true;
      }
    }
    return false;
  }

  // The object itself or its nearest ancestor that handles the event.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* object = start; object; object = object->parent()) {
      if (CanHandle<Handler>(object)) {
        return object;
      }
    }
    return nullptr;
  }

  // Calls `method` on every live handler on `target`; true when there was one.
  template <class Handler>
  static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
    if (!target) {
      return false;
    }
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) {
        handlers.emplace_back(component.get());
      }
    }
    for (const Ref<Component>& ref : handlers) {
      Component* component = ref.get();
      if (component && component->isActiveAndEnabled()) {
        (dynamic_cast<Handler*>(component)->*method)(data);
      }
    }
    return !handlers.empty();
  }

  // Execute on the nearest handler from `start` upwards; returns the object that handled it.
  template <class Handler>
  static GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data,
                                      Method<Handler> method) {
    GameObject* handler = GetEventHandler<Handler>(start);
    Execute<Handler>(handler, data, method);
    return handler;
  }
};

}  // namespace engine::ui
