#pragma once
// The live members of one kind of scene renderer (cameras, meshes, lights...), kept by the
// RenderPass. A component joins when it becomes active and enabled and leaves when it stops,
// so the pass never has to ask whether something it holds is visible.
//
// Joining and leaving take constant time: a member's slot is looked up by its address, and
// leaving only clears the slot. The cleared slots are squeezed out, in order, when the list
// is next read or when they outnumber the members, so the order of joining is kept (the first
// camera or light enabled stays the main one) and a park whose customers come and go all day
// without being drawn holds no more than twice its members.
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine::render {

template <class T>
class RenderRegistry {
 public:
  void Add(T* member) {
    if (slots_.contains(member)) {
      return;
    }
    if (holes_ > slots_.size()) {
      Compact();
    }
    slots_.emplace(member, order_.size());
    order_.push_back(member);
  }
  void Remove(T* member) {
    auto found = slots_.find(member);
    if (found == slots_.end()) {
      return;
    }
    order_[found->second] = nullptr;
    slots_.erase(found);
    ++holes_;
  }

  const std::vector<T*>& members() const {
    Compact();
    return order_;
  }
  T* first() const { return members().empty() ? nullptr : order_.front(); }
  size_t size() const { return slots_.size(); }

 private:
  void Compact() const {
    if (holes_ == 0) {
      return;
    }
    std::erase(order_, nullptr);
    holes_ = 0;
    for (size_t slot = 0; slot < order_.size(); ++slot) {
      slots_[order_[slot]] = slot;
    }
  }

  // Runtime state; squeezing out cleared slots on a read changes no member or order.
  mutable std::vector<T*> order_;
  mutable std::unordered_map<const T*, size_t> slots_;
  mutable size_t holes_ = 0;
};

}  // namespace engine::render
