/*
 * Asks the graphic on the same object for new vertices, doing nothing when there is none.
 */
#include "engine/ui/mesh_modifier.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

Graphic* BaseMeshEffect::graphic() const {
  return GetComponent<Graphic>();
}

void BaseMeshEffect::SetDirty() {
  if (Graphic* target = graphic()) {
    target->SetVerticesDirty();
  }
}

}  // namespace engine::ui
