#pragma once
// The live members of one kind of scene renderer (cameras, meshes, lights...), kept by the
// RenderPass. A component joins when it becomes active and enabled and leaves when it stops,
// so the pass never has to ask whether something it holds is visible.
#include <algorithm>
#include <vector>

namespace engine::render {

template <class T>
class RenderRegistry {
 public:
  void Add(T* member) {
    if (std::find(members_.begin(), members_.end(), member) == members_.end()) {
      members_.push_back(member);
    }
  }
  // Keeps the order of the others: the first camera or light enabled stays the main one.
  void Remove(T* member) { std::erase(members_, member); }

  const std::vector<T*>& members() const { return members_; }
  T* first() const { return members_.empty() ? nullptr : members_.front(); }
  size_t size() const { return members_.size(); }

 private:
  std::vector<T*> members_;
};

}  // namespace engine::render
