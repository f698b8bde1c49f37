#pragma once
// A park event listener: one object and one of its operations. Two listeners are equal when
// both the object and the operation are the same, so a component can unsubscribe exactly
// what it subscribed without keeping tokens.
#include <array>
#include <cstring>
#include <typeindex>
#include <typeinfo>

class EventListener {
 public:
  template <class T>
  static EventListener Of(T* object, void (T::*operation)()) {
    using Operation = void (T::*)();
    static_assert(sizeof(Operation) <= sizeof(Storage));
    EventListener listener(object, typeid(T));
    std::memcpy(listener.operation_.data(), &operation, sizeof(Operation));
    listener.call_ = [](void* target, const Storage& stored) {
      Operation op;
      std::memcpy(&op, stored.data(), sizeof(Operation));
      (static_cast<T*>(target)->*op)();
    };
    return listener;
  }

  void operator()() const { call_(object_, operation_); }

  friend bool operator==(const EventListener& a, const EventListener& b) {
    return a.object_ == b.object_ && a.type_ == b.type_ && a.operation_ == b.operation_;
  }

 private:
  using Storage = std::array<unsigned char, 2 * sizeof(void*)>;
  EventListener(void* object, const std::type_info& type) : object_(object), type_(type) {}

  void* object_;
  std::type_index type_;
  Storage operation_{};
  void (*call_)(void*, const Storage&) = nullptr;
};
