#pragma once
// Where every tween lives: blocks of memory sorted by size, handed back when a tween and its
// last handle are gone and handed out again for the next tween of that size. A park starts
// tweens all day long (nine a ride), so once as many blocks exist as tweens run at once, a
// new tween takes a block someone let go of instead of asking the heap. Each block holds the
// tween and its shared count (std::allocate_shared), so a weak handle to a finished tween
// keeps only that block, and reads "not active" as it would with any other allocation.
//
//   auto tween = TweenPool::Make<PathFollowTween>(transform, std::move(legs));
//
// Tweens are made and let go on the thread of their loop, as every other engine object;
// the pool is that thread's and takes no lock.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine::tween {

class TweenPool {
 public:
  template <class T>
  struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>& /*other*/) {}  // every rebinding draws on the one pool
    T* allocate(size_t count) { return static_cast<T*>(Take(sizeof(T) * count)); }
    void deallocate(T* block, size_t count) { Give(block, sizeof(T) * count); }
    template <class U>
    bool operator==(const Allocator<U>& /*other*/) const {
      return true;
    }
  };

  template <class T, class... Args>
  static std::shared_ptr<T> Make(Args&&... args) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    return std::allocate_shared<T>(Allocator<T>{}, std::forward<Args>(args)...);
  }

  // Blocks taken from the heap since the program started, and those holding a tween now.
  static size_t blocksMade();
  static size_t blocksInUse();

  static void* Take(size_t bytes);
  static void Give(void* block, size_t bytes);
};

}  // namespace engine::tween
