#pragma once
// The settings panel, opened from the top bar: the sound and vibration toggles, each
// button's own image showing `toggleOn` or `toggleOff` for its setting. The click of a
// toggle plays after the setting changed, so switching sound off is silent.
#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"
#include "park/menus/menu_wiring.h"
#include "park/menus/ui_sprite.h"

class SettingsMenu : public engine::Component {
 public:
  // Set in the scene.
  engine::Ref<engine::GameObject> menuPanel;
  engine::Ref<engine::ui::Button> vibrationBtn;
  engine::Ref<engine::ui::Button> soundBtn;
  engine::Ref<engine::ui::Button> closeBtn;
  SfxClip openPanelSfx;
  SfxClip closePanelSfx;
  SfxClip buttonClickSfx;
  UiSprite toggleOn;
  UiSprite toggleOff;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(menuPanel, vibrationBtn, soundBtn, closeBtn);
  }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OpenSettingsMenu();
  void CloseSettingsMenu();
  void ToggleVibration();
  void ToggleSound();

 private:
  void ShowSetting(const engine::Ref<engine::ui::Button>& button, bool on) const;
};
