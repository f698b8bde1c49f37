#pragma once
// A dialog of the puzzle, opened by id through the PopupManager. Showing activates it and
// fades it in (or fades it in and zooms its container); hiding tells the close callback
// first, then fades it out and deactivates it when the fade ends.
//
//   PopupManager::Instance()->Show("level_complete", {levelNumber},
//       [](bool cancelled, const Popup::PopupData& outData) { ... });
//
// Concrete popups override OnShowing and OnHiding; an OnHiding override calls this one,
// which takes the popup off the manager's list of open popups.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/ease_curve.h"
#include "puzzle/framework/ui/ui_widget.h"

namespace quillon {

class Popup : public UIWidget {
 public:
  enum class AnimType { Fade = 0, Zoom = 1 };
  using PopupData = std::vector<std::any>;
  using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

  // Set in the scene.
  bool canAndroidBackClosePopup = true;
  float animDuration = 0.0f;
  AnimType animType = AnimType::Fade;
  std::shared_ptr<const engine::tween::EaseCurve> animCurve;
  engine::Ref<engine::ui::RectTransform> animContainer;

  // Runtime state.
  bool isShowing = false;
  PopupClosed callback;

  void VisitReferences(engine::ReferenceVisitor& visit) override;

  bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }

  virtual void Initialize() {}
  virtual void OnShowing(const PopupData& /*inData*/) {}
  virtual void OnHiding();

  void Show() { Show({}, nullptr); }
  // Stores the callback even when already showing; shows only when hidden.
  void Show(const PopupData& inData, PopupClosed closed);
  // Brings the banner back and hides the medium rectangle, then hides with no data.
  void Hide(bool cancelled);
  void Hide(bool cancelled, const PopupData& outData);
  void HideWithAction(const std::string& action);

 private:
  void PlayShowAnimation();
  void PlayHideAnimation();
};

}  // namespace quillon
