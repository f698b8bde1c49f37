#pragma once
// The cast behind GetComponent<T>: dynamic_cast's answer, remembered per concrete class. A
// lookup walks past an object's other parts, and a dynamic_cast that fails walks the whole
// class tree (comparing type names on the way), for an answer that never changes for a class.
// Each thread keeps its own answers, so no lock is taken.
#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    struct Answer {
      const std::type_info* type = nullptr;
      bool isA = false;
    };
    static thread_local std::array<Answer, 16> answers{};
    const std::type_info* type = &typeid(*component);
    auto key = reinterpret_cast<std::uintptr_t>(type);
    Answer& answer = answers[(key ^ (key >> 7)) % answers.size()];
    if (answer.type != type) {
      answer = {type, dynamic_cast<T*>(component) != nullptr};
    }
    return answer.isA ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);  // a side interface: the cast finds the way across
  }
}

}  // namespace engine
