#pragma once
// A notification handler for a service that may outlive the manager that subscribed: it
// runs `handler` with the manager while the manager lives and does nothing after.
//
//   events.onLoaded.AddListener(ManagerCallback(this, [](Manager& m, const std::string&) {
//     m.OnLoaded();
//   }));
#include <utility>

#include "engine/core/ref.h"

template <class Manager, class Handler>
auto ManagerCallback(Manager* manager, Handler handler) {
  return [self = engine::Ref<Manager>(manager), handler = std::move(handler)](auto&&... args) {
    if (Manager* alive = self.get()) {
      handler(*alive, std::forward<decltype(args)>(args)...);
    }
  };
}
