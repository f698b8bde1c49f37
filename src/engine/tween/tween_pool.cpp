#include "engine/tween/tween_pool.h"

#include <array>

namespace engine::tween {
namespace {

// Sizes are kept in steps of the heap's own alignment; every tween of the engine fits well
// under the largest kept size, and a bigger one goes to the heap and back each time.
constexpr size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr size_t kKeptSizes = 64;

struct FreeBlock {
  FreeBlock* next;
};

struct Shelves {
  std::array<FreeBlock*, kKeptSizes> free{};
  size_t made = 0;
  size_t inUse = 0;
};

// Never destroyed: a tween let go during the program's exit still has somewhere to go.
Shelves& shelves() {
  static Shelves* kept = new Shelves;
  return *kept;
}

size_t ShelfOf(size_t bytes) {
  return (bytes + kStep - 1) / kStep - 1;
}

}  // namespace

size_t TweenPool::blocksMade() {
  return shelves().made;
}

size_t TweenPool::blocksInUse() {
  return shelves().inUse;
}

void* TweenPool::Take(size_t bytes) {
  Shelves& kept = shelves();
  ++kept.inUse;
  const size_t shelf = ShelfOf(bytes);
  if (shelf < kKeptSizes && kept.free[shelf]) {
    FreeBlock* block = kept.free[shelf];
    kept.free[shelf] = block->next;
    return block;
  }
  ++kept.made;
  return ::operator new(shelf < kKeptSizes ? (shelf + 1) * kStep : bytes);
}

void TweenPool::Give(void* block, size_t bytes) {
  Shelves& kept = shelves();
  --kept.inUse;
  const size_t shelf = ShelfOf(bytes);
  if (shelf >= kKeptSizes) {
    ::operator delete(block);
    return;
  }
  kept.free[shelf] = new (block) FreeBlock{kept.free[shelf]};
}

}  // namespace engine::tween
