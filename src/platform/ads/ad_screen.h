#pragma once
// What the ad services put on screen, drawn from the templates in content/ui/ on a canvas
// above the game's: the full-screen ad ("ad_full_screen": the sponsor card, the countdown
// ring, the close button and, for a rewarded ad closed early, the question whether to give
// up the reward), the banner strip ("ad_banner"), the MREC box ("ad_mrec") and the consent
// form ("ad_consent"). Each frame, before layout, it shows what the services have on
// screen and removes what they no longer have; its buttons act on the services.
//
// A full-screen ad and the consent form cover the whole screen with a raycast target, so
// input does not reach the game beneath them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/templates/template_library.h"
#include "engine/ui/templates/template_view.h"
#include "platform/ads/full_screen_ad.h"

namespace platform {

class AdServices;

class AdScreen : public engine::Component {
 public:
  static constexpr const char* kTag = "[AdScreen]";

  void Build(const std::filesystem::path& uiFolder);
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  struct StripView {
    const char* templateName;
    engine::ui::TemplateView view;
    uint32_t artSeed = 0;
  };

  void SyncConsent(AdServices& services);
  void SyncFullScreen(FullScreenAd* ad);
  void SyncStrip(StripView& strip, const std::optional<AdCreative>& creative);
  void OpenFullScreen(const FullScreenAd& ad);
  void RefreshFullScreen(const FullScreenAd& ad);
  void BindCreative(const engine::ui::TemplateView& view, const AdCreative& creative);
  static void Discard(engine::ui::TemplateView& view);
  engine::ui::TemplateView Make(const char* templateName) const;

  // Button handlers: they look the ad up again, so nothing outlives it.
  static FullScreenAd* AdOnScreen();
  static void AnswerConsent(bool granted);
  static void OnClose();
  static void OnKeepWatching();
  static void OnLeave();

  // --- Runtime state ---
  std::shared_ptr<const engine::ui::TemplateLibrary> library_;
  engine::Ref<engine::GameObject> canvas_;
  engine::ui::TemplateView consent_;
  engine::ui::TemplateView fullScreen_;
  uint64_t fullScreenSerial_ = 0;
  StripView banner_{"ad_banner", {}, 0};
  StripView mrec_{"ad_mrec", {}, 0};
};

}  // namespace platform
