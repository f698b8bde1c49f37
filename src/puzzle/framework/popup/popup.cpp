/*
 * Runs a dialog's life from activation to deactivation, with isShowing as the state that the steps
 * share. Show activates the object, starts the fade and then calls OnShowing; Hide runs the close
 * callback, starts the fade out and then calls OnHiding, which reports to the PopupManager. The
 * object itself is switched off later, when the fade out finishes.
 */
#include "puzzle/framework/popup/popup.h"

#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "puzzle/framework/popup/popup_manager.h"
#include "puzzle/framework/ui/ui_animation.h"

namespace quillon {

void Popup::VisitReferences(engine::ReferenceVisitor& visit) {
  UIWidget::VisitReferences(visit);
  visit(animContainer);
}

void Popup::OnHiding() {
  if (PopupManager::Exists()) {
    PopupManager::Instance()->OnPopupHiding(this);
  }
}

void Popup::Show(const PopupData& inData, PopupClosed closed) {
  // Stored before the check below, so showing an open popup again replaces its callback while the
  // new inData is ignored.
  callback = std::move(closed);
  if (isShowing) {
    return;
  }
  isShowing = true;
  gameObject()->SetActive(true);
  PlayShowAnimation();
  OnShowing(inData);
}

void Popup::Hide(bool cancelled) {
  if (PopupManager::Exists()) {
    // This runs before the isShowing check in the other overload, so the advertisement requests go
    // out even for a popup that is already hidden.
    if (const auto& ads = PopupManager::Instance()->adDisplay) {
      ads->ShowBanner();
      ads->HideMRecAds();
    }
  }
  Hide(cancelled, {});
}

void Popup::Hide(bool cancelled, const PopupData& outData) {
  if (!isShowing) {
    return;
  }
  // Cleared before the callback runs, so a callback that calls Hide again returns at once instead
  // of calling itself without end.
  isShowing = false;
  if (callback) {
    callback(cancelled, outData);
  }
  PlayHideAnimation();
  OnHiding();
}

// The callback receives the action as the single std::string in outData. This takes the overload
// with data, so the advertisements are left alone.
void Popup::HideWithAction(const std::string& action) {
  Hide(false, PopupData{action});
}

void Popup::PlayShowAnimation() {
  UIAnimation* fade = UIAnimation::Alpha(gameObject(), 0.0f, 1.0f, animDuration);
  fade->startOnFirstFrame = true;
  fade->OnAnimationFinished = nullptr;
  if (animType == AnimType::Zoom) {
    fade->style = UIAnimation::Style::EaseOut;
    // Without a container a Zoom popup only fades.
    if (animContainer) {
      for (auto* zoom :
           {UIAnimation::ScaleX(animContainer->gameObject(), 0.0f, 1.0f, animDuration),
            UIAnimation::ScaleY(animContainer->gameObject(), 0.0f, 1.0f, animDuration)}) {
        zoom->style = UIAnimation::Style::Custom;
        zoom->animationCurve = animCurve;
        zoom->startOnFirstFrame = true;
        zoom->Play();
      }
    }
  }
  fade->Play();
}

void Popup::PlayHideAnimation() {
  UIAnimation* fade = UIAnimation::Alpha(gameObject(), 1.0f, 0.0f, animDuration);
  fade->style = UIAnimation::Style::EaseOut;
  fade->startOnFirstFrame = true;
  // The popup may be destroyed before the fade ends, so the handler holds a Ref it can test, not a
  // bare this.
  engine::Ref<Popup> self(this);
  fade->OnAnimationFinished = [self](engine::GameObject* element) {
    // If the popup was shown again during the fade, isShowing is true and the object must stay
    // active.
    if (self && !self->isShowing) {
      element->SetActive(false);
    }
  };
  fade->Play();
}

}  // namespace quillon
