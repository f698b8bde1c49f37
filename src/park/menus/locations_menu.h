#pragma once
// The locations panel, opened by the locations button; it closes itself after every switch.
// Closing raises CLOSE_LOCATIONS.
#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"
#include "park/menus/menu_wiring.h"

class LocationsMenu : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> backgroundCloseBtn;
  SfxClip openPanelSfx;
  SfxClip buttonClickSfx;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(panel, closeBtn, backgroundCloseBtn);
  }
  void OnEnable() override;
  void OnDisable() override;

  void OpenPanel();
  void ClosePanel();
};
