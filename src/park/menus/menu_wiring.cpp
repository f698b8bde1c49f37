/*
 * Lets panels play sounds and wire buttons without testing for unset references themselves.
 * RemoveClicks drops all listeners of a button, including ones added elsewhere, so a button should
 * belong to one panel.
 */
#include "park/menus/menu_wiring.h"

#include "park/audio/audio_manager.h"

void PlayMenuSfx(const SfxClip& clip) {
  if (AudioManager::Instance != nullptr && clip != nullptr) {
    AudioManager::Instance->PlaySfx(clip);
  }
}

void OnClick(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
  if (engine::ui::Button* target = button.get()) {
    target->onClick.AddListener(std::move(action));
  }
}

void RemoveClicks(const engine::Ref<engine::ui::Button>& button) {
  if (engine::ui::Button* target = button.get()) {
    target->onClick.RemoveAllListeners();
  }
}
