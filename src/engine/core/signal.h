#pragma once
// A list of listeners called in the order they were added. Invoke walks the list as it
// stood when the call began, so a listener may add or remove listeners safely.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = uint64_t;

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  Signal() = default;
  // Listeners belong to whoever added them at run time; a cloned object starts with none.
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  ListenerId AddListener(Listener listener) {
    ListenerId id = nextId_++;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }

  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }

  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
      (*entry.listener)(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> listener;
  };
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
