/*
 * Draws whatever AdServices currently has on screen. LateUpdate polls the services, and each Sync
 * method compares the answer with the view it holds, then creates, keeps or discards that view.
 * Button handlers change only the ad or the consent service, and the next LateUpdate shows the
 * result. Build must have made the canvas first; without it nothing is drawn.
 */
#include "platform/ads/ad_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/text.h"
#include "platform/ads/ad_services.h"
#include "platform/ads/sponsor_art.h"

namespace platform {
namespace {

using engine::ui::TemplateView;

constexpr const char* kCanvasTemplate = "ads_canvas";
constexpr const char* kFullScreenTemplate = "ad_full_screen";
constexpr const char* kConsentTemplate = "ad_consent";

// Rounds up, so 4.2 seconds left reads 5, and 0 appears only when the time has run out.
int WholeSeconds(float seconds) {
  return static_cast<int>(std::ceil(seconds));
}

// A path the template lacks is skipped, so a template may leave the node out.
void SetActive(const TemplateView& view, std::string_view path, bool active) {
  if (engine::GameObject* node = view.FindObject(path)) {
    node->SetActive(active);
  }
}

// Handlers are plain function pointers and cannot capture an ad or a view that might be gone by
// the time of the click.
void OnClick(const TemplateView& view, std::string_view path, void (*handler)()) {
  if (auto* button = view.Find<engine::ui::Button>(path)) {
    button->onClick.AddListener(handler);
  }
}

std::string HeaderText(const FullScreenAd& ad) {
  switch (ad.format()) {
    case AdFormat::Rewarded:
      return "Watch to earn your reward";
    case AdFormat::AppOpen:
      return "Welcome back! A word from our sponsor";
    default:
      return "Sponsored";
  }
}

// A rewarded ad's text follows the reward, any other ad's follows whether it can be closed. With
// 2.3 seconds left, an unearned reward reads "Reward in 3 s".
std::string StatusText(const FullScreenAd& ad) {
  const int left = WholeSeconds(ad.secondsLeft());
  if (ad.rewarded()) {
    return ad.rewardEarned() ? "Reward earned! You can close the ad now"
                             : fmt::format("Reward in {} s", left);
  }
  return ad.canClose() ? "Close the ad to return to the game"
                       : fmt::format("You can close this ad in {} s", left);
}

}  // namespace

void AdScreen::Build(const std::filesystem::path& uiFolder) {
  library_ = engine::ui::TemplateLibrary::Shared(uiFolder, engine::ui::ThemeOptions::FromPrefs());
  TemplateView canvas = library_->Instantiate(kCanvasTemplate, nullptr);
  if (!canvas) {
    engine::Log::Error(kTag, "no \"{}\" template; ads are not drawn", kCanvasTemplate);
    return;
  }
  canvas_ = canvas.root()->gameObject();
  // The canvas has to survive scene loads because the ad views hang under it.
  engine::SceneManager::Current().DontDestroyOnLoad(canvas_.get());
}

void AdScreen::LateUpdate() {
  AdServices* services = AdServices::Instance();
  if (!canvas_ || services == nullptr) {
    return;
  }
  SyncStrip(banner_, services->visibleBanner());
  if (auto* strip = banner_.view ? banner_.view.Find<engine::ui::Image>("") : nullptr) {
    // Set every frame because the colour can change without a new creative, and SyncStrip leaves
    // an unchanged strip alone.
    strip->SetColor(services->mediation().bannerBackground());
  }
  SyncStrip(mrec_, services->visibleMRec());
  SyncFullScreen(services->fullScreenAd());
  SyncConsent(*services);
}

void AdScreen::OnDestroy() {
  if (canvas_) {
    // The canvas is a separate persistent object, so it has to be destroyed explicitly.
    engine::Destroy(canvas_.get());
  }
}

TemplateView AdScreen::Make(const char* templateName) const {
  return library_->Instantiate(templateName, canvas_->transform());
}

void AdScreen::Discard(TemplateView& view) {
  if (view) {
    engine::Destroy(view.root()->gameObject());
  }
  // Emptying the view lets the Sync methods see that nothing is shown; an already empty view is
  // accepted too.
  view = TemplateView();
}

void AdScreen::SyncConsent(AdServices& services) {
  const bool asking = services.consent().formShowing();
  // The form is built only when asking begins, so its buttons get their listeners once, not every
  // frame.
  if (asking && !consent_) {
    consent_ = Make(kConsentTemplate);
    OnClick(consent_, "Dialog/Buttons/Accept", [] { AnswerConsent(true); });
    OnClick(consent_, "Dialog/Buttons/Decline", [] { AnswerConsent(false); });
  } else if (!asking && consent_) {
    Discard(consent_);
  }
}

void AdScreen::SyncFullScreen(FullScreenAd* ad) {
  // A closed ad disappears here even if AdServices has not released it yet. Serials start at 1, so
  // 0 stands for no ad.
  if (ad == nullptr || ad->closed()) {
    Discard(fullScreen_);
    fullScreenSerial_ = 0;
    return;
  }
  // The serial tells two ads apart when one follows the other with no empty frame between them.
  if (ad->serial != fullScreenSerial_) {
    Discard(fullScreen_);
    OpenFullScreen(*ad);
  }
  RefreshFullScreen(*ad);
}

void AdScreen::OpenFullScreen(const FullScreenAd& ad) {
  fullScreen_ = Make(kFullScreenTemplate);
  // Recorded before the view is checked, so a missing template is not tried again each frame for
  // the same ad.
  fullScreenSerial_ = ad.serial;
  if (!fullScreen_) {
    return;
  }
  engine::ui::WidgetKit::SetCaption(fullScreen_, "Header/Label", HeaderText(ad));
  BindCreative(fullScreen_, ad.creative());
  engine::ui::WidgetKit::SetCaption(fullScreen_, "Card/Rating/Score",
                                    fmt::format("{:.1f}", ad.creative().rating));
  OnClick(fullScreen_, "Header/Controls/Close", &AdScreen::OnClose);
  OnClick(fullScreen_, "Forfeit/Dialog/Buttons/Keep", &AdScreen::OnKeepWatching);
  OnClick(fullScreen_, "Forfeit/Dialog/Buttons/Leave", &AdScreen::OnLeave);
  SetActive(fullScreen_, "Forfeit", false);
}

void AdScreen::RefreshFullScreen(const FullScreenAd& ad) {
  if (!fullScreen_) {
    return;
  }
  const bool counting = ad.secondsLeft() > 0.0f;
  SetActive(fullScreen_, "Header/Controls/Countdown", counting);
  SetActive(fullScreen_, "Header/Controls/Close", ad.canClose());
  // The forfeit question has no flag of its own: it is open exactly while the ad is paused, which
  // is how OnClose opens it and OnKeepWatching closes it.
  SetActive(fullScreen_, "Forfeit", ad.paused());
  if (auto* ring = fullScreen_.Find<engine::ui::Image>("Header/Controls/Countdown/Ring")) {
    // The ring drains as the ad plays: at progress 0.25 it is 0.75 full.
    ring->SetFillAmount(1.0f - ad.progress());
  }
  engine::ui::WidgetKit::SetCaption(fullScreen_, "Header/Controls/Countdown/Seconds",
                                    std::to_string(WholeSeconds(ad.secondsLeft())));
  engine::ui::WidgetKit::SetCaption(fullScreen_, "Status", StatusText(ad));
}

void AdScreen::BindCreative(const TemplateView& view, const AdCreative& creative) {
  if (!view) {
    return;
  }
  engine::ui::WidgetKit::SetCaption(view, "Card/Sponsor", creative.sponsor);
  engine::ui::WidgetKit::SetCaption(view, "Card/Headline", creative.headline);
  engine::ui::WidgetKit::SetCaption(view, "Card/Action/Label", creative.action);
  if (engine::GameObject* art = view.FindObject("Card/Art")) {
    auto* picture = art->GetComponent<SponsorArt>();
    // The picture component is added once and reused; it is no raycast target, so it takes no
    // clicks itself.
    if (picture == nullptr) {
      picture = art->AddComponent<SponsorArt>();
      picture->raycastTarget = false;
    }
    picture->SetSeed(creative.artSeed);
  }
}

void AdScreen::SyncStrip(StripView& strip, const std::optional<AdCreative>& creative) {
  if (!creative) {
    Discard(strip.view);
    return;
  }
  // The art seed identifies the creative, so the view is rebuilt only when a different seed
  // arrives.
  if (strip.view && strip.artSeed == creative->artSeed) {
    return;
  }
  Discard(strip.view);
  strip.view = Make(strip.templateName);
  strip.artSeed = creative->artSeed;
  BindCreative(strip.view, *creative);
}

FullScreenAd* AdScreen::AdOnScreen() {
  AdServices* services = AdServices::Instance();
  // Null when the services are gone or no ad is up, so each handler has to check before acting.
  return services != nullptr ? services->fullScreenAd() : nullptr;
}

void AdScreen::OnClose() {
  FullScreenAd* ad = AdOnScreen();
  if (ad == nullptr) {
    return;
  }
  if (ad->rewarded() && !ad->rewardEarned()) {
    ad->SetPaused(true);  // ask first: leaving now gives up the reward
    return;
  }
  ad->Close();
}

void AdScreen::AnswerConsent(bool granted) {
  if (AdServices* services = AdServices::Instance()) {
    services->consent().AnswerForm(granted);
  }
}

void AdScreen::OnKeepWatching() {
  if (FullScreenAd* ad = AdOnScreen()) {
    ad->SetPaused(false);
  }
}

void AdScreen::OnLeave() {
  if (FullScreenAd* ad = AdOnScreen()) {
    // This button sits in the forfeit question, which OnClose opens only while a reward is still
    // unearned.
    engine::Log::Info(kTag, "rewarded ad closed early; no reward");
    ad->Close();
  }
}

}  // namespace platform
