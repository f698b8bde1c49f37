#pragma once
// Placed on a panel that wants an ad while it is open. Despite the name it shows the
// ad-mediation service's MREC through the ad manager: while the panel is enabled the
// banner is hidden and, 1.55 s after it opens, the MREC is shown once (if it has loaded);
// when the panel closes the MREC is hidden and the banner comes back.
//
//   auto* ads = panel->AddComponent<NativeAds>();   // before the panel is first enabled
//   ads->rootTrans = layout;                        // the native layout, hidden at once
//
// The native-ad layout (picture, icon, title, description, install text, rating, price) is
// scene content that no code fills; only its root is hidden here. The engine's images own
// their colour, so each already has the private look the layout asks for; `rateMat` keeps
// the rating image's colour as it was at creation.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/routine_runner.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class NativeAds : public engine::Component {
 public:
  static constexpr float kShowDelaySeconds = 1.55f;

  static inline bool isNativeAdsEnabled = false;
  static inline bool isShowed = false;

  // --- Fields the scene sets ---
  engine::Ref<engine::ui::RectTransform> rootTrans;
  engine::Ref<engine::ui::Image> img_mainAds, img_icon;
  engine::Ref<engine::ui::Text> t_title, t_des, t_install, t_price;
  engine::Ref<engine::ui::Image> rateImage;

  // --- Runtime state ---
  glm::vec4 rateMat{1.0f};
  const char* page = "Native";

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  void ShowNative();
  engine::Routine StartShowNativeAds();

 private:
  engine::RoutineHandle showing_;
};
