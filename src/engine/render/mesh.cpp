/*
 * Hands out increasing mesh serials, starting at 1, from one atomic counter.
 */
#include "engine/render/mesh.h"

#include <atomic>

namespace engine::render {

uint64_t MeshSerial::Next() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::render
