/*
 * Listens to two signals: the button's click, which becomes ScreenManager::Back, and the manager's
 * OnSwitchingScreens, which can start a fade of this object. Both are subscribed in Start and
 * removed in OnDestroy, because the listeners capture this.
 */
#include "puzzle/framework/screen/screen_back_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "puzzle/framework/screen/screen_manager.h"

namespace quillon {

void ScreenBackButton::Start() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    clickListener = button->onClick.AddListener([this] { OnButtonClicked(); });
  }
  // Starts transparent to match the home screen, since the manager's first Show leaves no screen
  // and so raises no OnSwitchingScreens.
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) {
    group->SetAlpha(0.0f);
  }
  if (ScreenManager* screens = ScreenManager::Instance()) {
    switchListener = screens->OnSwitchingScreens.AddListener(
        [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
  }
}

void ScreenBackButton::OnDestroy() {
  if (auto* button = GetComponent<engine::ui::Button>()) {
    button->onClick.RemoveListener(clickListener);
  }
  // Exists is asked first because the manager may already be gone at this point.
  if (ScreenManager::Exists()) {
    ScreenManager::Instance()->OnSwitchingScreens.RemoveListener(switchListener);
  }
}

void ScreenBackButton::OnButtonClicked() {
  if (ScreenManager* screens = ScreenManager::Instance()) {
    screens->Back();
  }
}

void ScreenBackButton::OnSwitchingScreens(const std::string& from, const std::string& to) {
  ScreenManager* screens = ScreenManager::Instance();
  if (!screens) {
    return;
  }
  // A switch between two screens other than home matches neither branch, so alpha stays as it was.
  if (to == screens->HomeScreenId()) {
    PlayAnimation(UIAnimation::Alpha(gameObject(), 1.0f, 0.0f, fadeDuration));
  } else if (from == screens->HomeScreenId()) {
    PlayAnimation(UIAnimation::Alpha(gameObject(), 0.0f, 1.0f, fadeDuration));
  }
}

void ScreenBackButton::PlayAnimation(UIAnimation* anim) {
  anim->style = UIAnimation::Style::EaseOut;
  anim->startOnFirstFrame = true;
  anim->Play();
}

}  // namespace quillon
