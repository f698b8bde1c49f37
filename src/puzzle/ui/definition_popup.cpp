/*
 * Copies the word and its definition from the popup's untyped input into two text fields each time
 * it is shown.
 */
#include "puzzle/ui/definition_popup.h"

#include "engine/core/reference_visitor.h"

namespace Lexigrid {
namespace {

std::string TextAt(const quillon::Popup::PopupData& data, size_t index) {
  // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a missing
  // entry or one that is not exactly a std::string, such as a const char*, becomes empty text.
  const std::string* value =
      index < data.size() ? std::any_cast<std::string>(&data[index]) : nullptr;
  return value != nullptr ? *value : std::string();
}

}  // namespace

void DefinitionPopup::OnShowing(const PopupData& inData) {
  if (wordText) {
    wordText->SetText(TextAt(inData, 0));
  }
  if (definitionText) {
    definitionText->SetText(TextAt(inData, 1));
  }
}

void DefinitionPopup::VisitReferences(engine::ReferenceVisitor& visit) {
  Popup::VisitReferences(visit);
  visit(wordText, definitionText);
}

}  // namespace Lexigrid
