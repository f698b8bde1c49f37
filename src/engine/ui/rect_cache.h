#pragma once
// Remembers the RectTransform of an object while the object keeps that Transform, so the
// UI does not cast its way to it on every call.
#include "engine/core/game_object.h"

namespace engine::ui {

class RectTransform;

class RectCache {
 public:
  RectTransform* Get(const GameObject* object) const {
    const Transform* transform = object ? object->transform() : nullptr;
    if (!transform) {
      return nullptr;
    }
    if (transform != transform_ || transform->GetInstanceID() != id_) {
      transform_ = transform;
      id_ = transform->GetInstanceID();
      rect_ = Cast(transform);
    }
    return rect_;
  }

 private:
  static RectTransform* Cast(const Transform* transform);

  mutable const Transform* transform_ = nullptr;
  mutable int id_ = 0;
  mutable RectTransform* rect_ = nullptr;
};

}  // namespace engine::ui
