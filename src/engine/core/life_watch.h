#pragma once
// A watch on one object's life that costs nothing to read. The object raises the watch's flag
// as it is destroyed, so a system that asks every frame whether its objects still exist reads
// a flag of its own instead of each life token's shared count (one cache miss per object per
// frame). A watch follows one object at a time and takes itself off that object's list when it
// goes first; the object keeps the watch's address, so a watch is neither copied nor moved.
//
//   bool gone = false;
//   LifeWatch watch;
//   watch.Watch(target, &gone);  // `gone` becomes true when `target` is destroyed
#include "engine/core/object.h"

namespace engine {

class LifeWatch {
 public:
  LifeWatch() = default;
  ~LifeWatch() { Release(); }
  LifeWatch(const LifeWatch&) = delete;
  LifeWatch& operator=(const LifeWatch&) = delete;

  // Follows `object` from now on (nothing when null), first letting go of any earlier one.
  void Watch(const Object* object, bool* gone);
  // Stops following; the flag is left as it stands.
  void Release();

  const Object* object() const { return object_; }  // null once released or destroyed

 private:
  friend class Object;

  const Object* object_ = nullptr;
  bool* gone_ = nullptr;
  LifeWatch* previous_ = nullptr;
  LifeWatch* next_ = nullptr;
};

}  // namespace engine
