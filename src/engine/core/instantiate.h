#pragma once
// Deep copies of object trees. Each component is copied with its current values; a
// component that refers to objects inside the copied tree re-points those references at
// the copies in RemapReferences.
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine {

class ObjectMap {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }

  template <class T>
  T* Remap(T* original) const {
    auto found = map_.find(original);
    return found == map_.end() ? original : static_cast<T*>(found->second);
  }
  template <class T>
  Ref<T> Remap(const Ref<T>& original) const {
    return Ref<T>(Remap(original.get()));
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

// Copies `original` and everything under it; the copy goes under `parent`, or to the root
// of the active scene, and gets its lifecycle callbacks there.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T& original,
                                                        Transform* parent = nullptr) {
  GameObject* copy = Instantiate(*original.gameObject(), parent);
  return copy->GetComponent<T>();
}

}  // namespace engine
