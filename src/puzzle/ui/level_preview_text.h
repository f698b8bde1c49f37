#pragma once
// Lays the characters of the text on its object out on a circle: after the normal layout,
// character k of n is centred `radius` from the text's centre, straight up turned
// counter-clockwise by 360·k/n degrees, each quad keeping its size, colours and texture
// coordinates. A level's letters thus show in file order from the top, like the wheel's
// unscrambled slots.
//
//   auto* preview = textObject->AddComponent<LevelPreviewText>();
//   preview->SetRadius(48.0f);
//   preview->text()->SetText("EKTA");
#include "engine/ui/mesh_modifier.h"
#include "engine/ui/text.h"

namespace Lexigrid {

class LevelPreviewText : public engine::ui::BaseMeshEffect {
 public:
  // Set in the scene; SetRadius redraws.
  float radius = 50.0f;

  void SetRadius(float value);
  engine::ui::Text* text() const;
  void ModifyMesh(engine::ui::VertexHelper& vh) override;
};

}  // namespace Lexigrid
