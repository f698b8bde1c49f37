#pragma once
// The live members of one kind of scene renderer (cameras, meshes, lights...), kept by the
// RenderPass. A component joins when it becomes active and enabled and leaves when it stops,
// so the pass never has to ask whether something it holds is visible.
//
// Joining and leaving take constant time and allocate nothing: each member carries its own
// slot in the list (a RenderRegistryEntry), and leaving only clears the slot. The cleared
// slots are squeezed out, in order, when the list is next read or when they outnumber the
// members, so the order of joining is kept (the first camera or light enabled stays the main
// one) and a park whose customers come and go all day without being drawn holds no more than
// twice its members.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::render {

template <class T>
class RenderRegistry;

// Where a member sits in its registry; one registry at a time. A copy sits in none.
class RenderRegistryEntry {
 protected:
  RenderRegistryEntry() = default;
  RenderRegistryEntry(const RenderRegistryEntry& /*other*/) {}
  RenderRegistryEntry& operator=(const RenderRegistryEntry& /*other*/) { return *this; }
  ~RenderRegistryEntry() = default;

 private:
  template <class T>
  friend class RenderRegistry;
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);
  size_t registrySlot_ = kNoSlot;
};

template <class T>
class RenderRegistry {
 public:
  void Add(T* member) {
    if (Holds(member)) {
      return;
    }
    if (holes_ > size()) {
      Compact();
    }
    Entry(member).registrySlot_ = order_.size();
    order_.push_back(member);
  }
  void Remove(T* member) {
    if (!Holds(member)) {
      return;
    }
    RenderRegistryEntry& entry = Entry(member);
    order_[entry.registrySlot_] = nullptr;
    entry.registrySlot_ = RenderRegistryEntry::kNoSlot;
    ++holes_;
  }

  const std::vector<T*>& members() const {
    Compact();
    return order_;
  }
  T* first() const { return members().empty() ? nullptr : order_.front(); }
  size_t size() const { return order_.size() - holes_; }

 private:
  static RenderRegistryEntry& Entry(T* member) { return *member; }
  bool Holds(T* member) const {
    size_t slot = Entry(member).registrySlot_;
    return slot < order_.size() && order_[slot] == member;
  }
  void Compact() const {
    if (holes_ == 0) {
      return;
    }
    std::erase(order_, nullptr);
    holes_ = 0;
    for (size_t slot = 0; slot < order_.size(); ++slot) {
      Entry(order_[slot]).registrySlot_ = slot;
    }
  }

  // Runtime state; squeezing out cleared slots on a read changes no member or order.
  mutable std::vector<T*> order_;
  mutable size_t holes_ = 0;
};

}  // namespace engine::render
