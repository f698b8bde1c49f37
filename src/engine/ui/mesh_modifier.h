#pragma once
// A component that edits the mesh of the graphic on its object after the graphic has
// filled it (moving a text's character quads onto a curve, adding a shadow...).
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/vertex_helper.h"

namespace engine::ui {

class Graphic;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A modifier component: the graphic is redrawn when the effect comes or goes; call
// SetDirty() after changing the effect's own settings.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
 public:
  Graphic* graphic() const;
  void SetDirty();

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
};

}  // namespace engine::ui
