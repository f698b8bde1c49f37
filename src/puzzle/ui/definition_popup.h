#pragma once
// "definition": a found word and its short definition, opened by tapping the word's tile.
// Input: [word, definition].
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "puzzle/framework/popup/popup.h"

namespace Lexigrid {

class DefinitionPopup : public quillon::Popup {
 public:
  // --- Fields the scene sets ---
  engine::Ref<engine::ui::Text> wordText;
  engine::Ref<engine::ui::Text> definitionText;

  void OnShowing(const PopupData& inData) override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;
};

}  // namespace Lexigrid
