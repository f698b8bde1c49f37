#pragma once
// A subscription that ends when whoever holds it lets go: disconnecting, moving another one
// in, or destroying the connection runs the end of the subscription once. A component keeps
// the connections it makes while enabled with Component::KeepWhileEnabled, and the engine
// ends them when the component is disabled or destroyed:
//
//   void OnEnable() override {
//     KeepWhileEnabled(EventManager::StartListening(EventKind::LEVEL_UP, [this] { Render(); }));
//   }
#include <functional>
#include <utility>

namespace engine {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      disconnect_ = std::exchange(other.disconnect_, {});
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (std::function<void()> end = std::exchange(disconnect_, {})) {
      end();
    }
  }
  bool connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

}  // namespace engine
