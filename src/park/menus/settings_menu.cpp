/*
 * Shows and hides the settings panel and passes the two toggles on to the vibration and audio
 * managers. The component holds no on/off state of its own: Start and both toggles paint the
 * buttons from GameManager's progress. Opening comes in as an event, while closing and toggling
 * come from the panel's buttons.
 */
#include "park/menus/settings_menu.h"

#include "park/audio/audio_manager.h"
#include "park/audio/vibrations_manager.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/menus/panel_popup.h"

void SettingsMenu::OnEnable() {
  OnClick(vibrationBtn, [this] { ToggleVibration(); });
  OnClick(soundBtn, [this] { ToggleSound(); });
  OnClick(closeBtn, [this] { CloseSettingsMenu(); });
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::OPEN_SETTINGS_MENU, [this] { OpenSettingsMenu(); }));
}

// Clears what OnEnable added; without this, enabling the component again would add a second
// handler, and one press would toggle a setting twice.
void SettingsMenu::OnDisable() {
  RemoveClicks(vibrationBtn);
  RemoveClicks(soundBtn);
  RemoveClicks(closeBtn);
}

void SettingsMenu::Start() {
  if (GameManager::Instance == nullptr) {
    return;
  }
  const PlayerData& progress = GameManager::Instance->progress;
  ShowSetting(vibrationBtn, progress.vibrationOn);
  ShowSetting(soundBtn, progress.sfxOn);
}

void SettingsMenu::OpenSettingsMenu() {
  PanelPopup::Show(menuPanel.get());
  PlayMenuSfx(openPanelSfx);
}

void SettingsMenu::CloseSettingsMenu() {
  PanelPopup::Hide(menuPanel.get());
  PlayMenuSfx(closePanelSfx);
}

void SettingsMenu::ToggleVibration() {
  if (VibrationsManager::Instance != nullptr) {
    VibrationsManager::Instance->ToggleVibration();
  }
  if (GameManager::Instance != nullptr) {
    // The face is read back from progress after the toggle instead of being flipped here, so
    // without a VibrationsManager the button keeps showing the unchanged setting.
    ShowSetting(vibrationBtn, GameManager::Instance->progress.vibrationOn);
  }
  PlayMenuSfx(buttonClickSfx);
}

void SettingsMenu::ToggleSound() {
  if (AudioManager::Instance != nullptr) {
    AudioManager::Instance->ToggleSfx();
  }
  if (GameManager::Instance != nullptr) {
    ShowSetting(soundBtn, GameManager::Instance->progress.sfxOn);
  }
  PlayMenuSfx(buttonClickSfx);
}

void SettingsMenu::ShowSetting(const engine::Ref<engine::ui::Button>& button, bool on) const {
  if (engine::ui::Button* target = button.get()) {
    (on ? toggleOn : toggleOff).ApplyTo(target->GetComponent<engine::ui::Image>());
  }
}
