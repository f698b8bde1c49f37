#pragma once
// Marks an object made by an ObjectPool: whether it is resting in the pool, and which pool
// takes it back. The pool adds it; nothing else should.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas_group.h"

namespace quillon {

class ObjectPool;

class PoolObject : public engine::Component {
 public:
  // Runtime state, kept by the pool.
  bool isInPool = false;
  // Null once the pool itself is gone; the object is then an ordinary object.
  ObjectPool* pool = nullptr;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;

  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

}  // namespace quillon
