/*
 * Connects the popup's controls to what they change: Start sets both switches from the sound
 * manager and then lets them write back to it, while the privacy listener is added and removed
 * with each enable and disable.
 */
#include "puzzle/ui/settings_popup.h"

#include "engine/core/application.h"
#include "engine/core/reference_visitor.h"
#include "park/ads/advertisement_manager.h"
#include "platform/store/store_page.h"
#include "puzzle/framework/sound/sound_manager.h"

namespace Lexigrid {

void SettingsPopup::Start() {
  if (!quillon::SoundManager::Exists()) {
    return;
  }
  quillon::SoundManager* sound = quillon::SoundManager::Instance();
  const auto bind = [sound](quillon::ToggleSlider* toggle, bool isOn, quillon::SoundType type) {
    if (toggle == nullptr) {
      return;
    }
    // The state is set before the handler below is assigned, so showing the current setting cannot
    // call that handler.
    toggle->SetToggle(isOn, false);
    // The handler holds a plain pointer, so the sound manager must outlive the switches' use.
    toggle->OnValueChanged = [sound, type](bool on) { sound->SetSoundTypeOnOff(type, on); };
  };
  bind(musicToggle.get(), sound->IsMusicOn, quillon::SoundType::Music);
  bind(soundToggle.get(), sound->IsSoundEffectsOn, quillon::SoundType::SoundEffect);
}

void SettingsPopup::OnEnable() {
  Popup::OnEnable();
  if (AdvertisementManager::Instance != nullptr) {
    AdvertisementManager::Instance->ShowMRecAds();
  }
  if (privacyButton) {
    engine::Ref<SettingsPopup> self(this);
    // Added on each enable, so OnDisable has to remove it; otherwise one press after a reopening
    // would run the handler twice.
    privacyButton->onClick.AddListener([self] {
      if (self) {
        self->OnPrivacyClicked();
      }
    });
  }
}

void SettingsPopup::OnDisable() {
  Popup::OnDisable();
  if (privacyButton) {
    // This clears listeners added elsewhere as well, so others cannot rely on staying attached to
    // this button.
    privacyButton->onClick.RemoveAllListeners();
  }
}

void SettingsPopup::OnPrivacyClicked() {
  platform::StorePage::OpenDetails(engine::Application::identifier());
}

void SettingsPopup::VisitReferences(engine::ReferenceVisitor& visit) {
  Popup::VisitReferences(visit);
  visit(musicToggle, soundToggle, privacyButton);
}

}  // namespace Lexigrid
