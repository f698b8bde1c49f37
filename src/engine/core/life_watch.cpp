/*
 * Threads each watch into a doubly linked list headed in the watched object, so joining or leaving
 * takes constant time.
 */
#include "engine/core/life_watch.h"

namespace engine {

void LifeWatch::Watch(const Object* object, bool* gone) {
  Release();
  if (!object) {
    return;
  }
  object_ = object;
  gone_ = gone;
  next_ = object->watches_;
  if (next_) {
    next_->previous_ = this;
  }
  object->watches_ = this;
}

void LifeWatch::Release() {
  if (!object_) {
    return;
  }
  // No previous watch means this one is the list's head.
  if (previous_) {
    previous_->next_ = next_;
  } else {
    object_->watches_ = next_;
  }
  if (next_) {
    next_->previous_ = previous_;
  }
  object_ = nullptr;
  previous_ = nullptr;
  next_ = nullptr;
}

}  // namespace engine
