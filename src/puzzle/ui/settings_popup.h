#pragma once
// The puzzle's settings: switches for music and sound effects (kept by the sound manager in
// the save file) and a privacy button that opens the store page of the game.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "puzzle/framework/popup/popup.h"
#include "puzzle/framework/ui/toggle_slider.h"

namespace Lexigrid {

class SettingsPopup : public quillon::Popup {
 public:
  // --- Fields the scene sets ---
  engine::Ref<quillon::ToggleSlider> musicToggle;
  engine::Ref<quillon::ToggleSlider> soundToggle;
  engine::Ref<engine::ui::Button> privacyButton;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  // The store page of the game's own identifier (the base address is the "store_address"
  // setting).
  void OnPrivacyClicked();
};

}  // namespace Lexigrid
