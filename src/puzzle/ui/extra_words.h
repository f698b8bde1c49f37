#pragma once
// The extra-words counter on the puzzle screen: shows how many extra words the player found
// in the level, and shakes when an extra word already found is spelled again.
//
// The shake moves the counter's rectangle sideways in 5 steps of kShakeStep seconds: to
// start + 10, start − 10, start + 10, start − 10, then back to the start (units of the
// canvas), each step a horizontal-position animation of one step's length.
//
//   extraWords->SetNumExtraWordsFound(record.extraWords);
//   extraWords->Shake();
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Lexigrid {

class ExtraWords : public engine::Component {
 public:
  static constexpr float kShakeStep = 0.05f;
  static constexpr float kShakeDistance = 10.0f;

  // Set in the scene.
  engine::Ref<engine::ui::Text> extraWordsText;

  void SetNumExtraWordsFound(int value);
  void Shake();
  // The shake routine itself, for a caller that starts it on its own routine runner.
  engine::Routine ShakeContainer();

  engine::ui::RectTransform* RectT() const;
  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

}  // namespace Lexigrid
