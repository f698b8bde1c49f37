#pragma once
// The ornaments panel: one entry per ornament of the current location, rebuilt from
// `menuElementTemplate` under `menuScroll` on every location switch, their states refreshed
// on every purchase, currency change and level-up. Closing it raises CLOSE_ORNAMENT_MENU,
// on which the park reveals what was bought while it was open.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"
#include "park/menus/menu_wiring.h"
#include "park/menus/ornament_menu_element.h"

class OrnamentsMenu : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::GameObject> menuPanel;
  engine::Ref<engine::ui::Button> closeBtn;
  engine::Ref<engine::ui::Button> backPanelBtn;
  SfxClip openPanelSfx;
  SfxClip buttonClickSfx;
  engine::Ref<OrnamentMenuElement> menuElementTemplate;
  engine::Ref<engine::Transform> menuScroll;

  // Runtime state.
  std::vector<engine::Ref<OrnamentMenuElement>> ornamentMenuElements;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(menuPanel, closeBtn, backPanelBtn, menuElementTemplate, menuScroll, ornamentMenuElements);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void LocationSwitched();
  void UpdateButtonStates();
  void OpenPanel();
  void ClosePanel();
};
