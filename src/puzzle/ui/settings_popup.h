#pragma once
// The puzzle's settings: switches for music and sound effects (kept by the sound manager in
// the save file) and a privacy button that opens the store page of the game.
#include <functional>
#include <string>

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
  std::string storePageBaseAddress = "https://play.google.com/store/apps/details?id=";
  std::string applicationIdentifier = "com.splashfall.game";
  // Opens an address; the platform's opener, wired by the scene.
  std::function<void(const std::string& address)> openAddress;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void OnPrivacyClicked();
  std::string StorePageAddress() const { return storePageBaseAddress + applicationIdentifier; }
};

}  // namespace Lexigrid
