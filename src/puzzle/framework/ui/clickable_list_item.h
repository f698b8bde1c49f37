#pragma once
// A list row that reports clicks on the button of its own object with its data index and
// data object. A row without a button logs an error at start and cannot be clicked.
#include <any>
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "puzzle/framework/ui/ui_widget.h"

namespace quillon {

class ClickableListItem : public UIWidget {
 public:
  using ClickHandler = std::function<void(int index, const std::any& data)>;

  // Runtime state, set by the list controller.
  int Index = 0;
  std::any Data;
  ClickHandler OnListItemClicked;

  engine::ui::Button* UIButton();

  void Start() override;
  void OnDestroy() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

 private:
  void OnClicked();

  engine::Ref<engine::ui::Button> uiButton;
  engine::ListenerId clickListener = 0;
};

}  // namespace quillon
