#pragma once
// Counts a button's clicks into a label: the gallery's proof that a press went all the way
// through the event system.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace scenes::gallery {

class ClickCounter : public engine::Component {
 public:
  ClickCounter() = default;
  ClickCounter(const ClickCounter&) = default;

  engine::Ref<engine::ui::Text> label;
  std::string prefix = "Clicks: ";

  int count() const { return count_; }
  // Listens to `button` for as long as this component is enabled.
  void Watch(engine::ui::Button* button);
  void Count();

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(label); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();

  engine::Ref<engine::ui::Button> button_;
  engine::ListenerId listener_ = 0;
  int count_ = 0;
};

}  // namespace scenes::gallery
