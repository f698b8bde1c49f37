#pragma once
// The per-frame and application callbacks the loop keeps a list for. A component is on a
// list only if its class overrides that callback, so a callback nobody overrides costs
// nothing per frame, and a component with no such work (a Transform, a renderer) is on none.
#include <cstddef>
#include <cstdint>

namespace engine {

enum class CallbackList : uint8_t { Update, LateUpdate, FixedUpdate, ApplicationEvents };
inline constexpr size_t kCallbackListCount = 4;

}  // namespace engine
