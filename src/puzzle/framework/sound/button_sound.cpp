/*
 * Subscribes in Awake to the click of the button on its object and unsubscribes in OnDestroy,
 * since the listener captures this; without a button both steps do nothing.
 */
#include "puzzle/framework/sound/button_sound.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "puzzle/framework/sound/sound_manager.h"

namespace quillon {

void ButtonSound::Awake() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    clickListener = button->onClick.AddListener([this] { PlaySound(); });
  }
}

void ButtonSound::OnDestroy() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    button->onClick.RemoveListener(clickListener);
  }
}

void ButtonSound::PlaySound() {
  if (SoundManager::Exists()) {
    SoundManager::Instance()->Play(soundId);
  }
}

}  // namespace quillon
