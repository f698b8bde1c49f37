#pragma once
// Deep copies of object trees. Each component is copied with its current values; every
// reference a component declares (VisitReferences) that points inside the original tree is
// re-pointed at the matching copy, and references to anything outside stay as they were.
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

// Each object and component of an original tree, to its copy.
class ObjectMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }

  template <class T>
  T* Remap(T* original) const {
    auto found = map_.find(original);
    return found == map_.end() ? original : static_cast<T*>(found->second);
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// Copies `original` and everything under it; the copy goes under `parent`, or to the root
// of the active scene, and gets its lifecycle callbacks there. `map`, when given, receives
// every original-to-copy pair.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                        ObjectMap* map = nullptr);

// Copies the tree of `original`'s object and returns the copy of `original` itself, so the
// second of two components of one type gives the second one's copy.
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original,
                                                        Transform* parent = nullptr) {
  ObjectMap map;
  Instantiate(*original.gameObject(), parent, &map);
  return map.Remap(const_cast<T*>(&original));
}

}  // namespace engine
