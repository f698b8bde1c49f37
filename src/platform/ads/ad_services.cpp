/*
 * Owns the simulated ad services and drives them from one Update. Awake keeps a single instance
 * across scenes, reads the settings, seeds the one random source and creates the services; these
 * call back here to draw chances, post delayed calls and show full-screen ads. Each Update runs
 * the posted calls, steps the services and then the full-screen ad, of which there is one at a
 * time.
 */
#include "platform/ads/ad_services.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "platform/ads/ad_screen.h"

namespace platform {
namespace {

// The sponsors of the simulated networks: made-up brands, as a phone player meets them.
const AdCreative kCreatives[] = {
    {"Bubble Bakery", "Warm buns, baked by the sea", "Order now", 0},
    {"Orbit Racers", "Race the rings of a giant planet", "Play free", 0},
    {"Paw Pals", "Adopt a puppy made of pixels", "Install", 0},
    {"Tidy Town", "Build the neatest town ever", "Play now", 0},
    {"Starlight Tea", "A calm cup for every evening", "Shop now", 0},
    {"Word Garden", "Grow words, pick flowers", "Install", 0},
};

}  // namespace

void AdServices::Awake() {
  // A second copy returns before any service is created, which is why Update must not go on for
  // it.
  if (instance_ && instance_ != this) {
    engine::Log::Warning(kTag, "ad services already run; this copy removes itself");
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
  // Settings given in `configured_` take precedence over loaded ones. They must be in place before
  // seeding and before the services are built.
  settings_ = configured_ ? *configured_ : AdSettings::Load();
  random_.seed(settings_.seed);
  engine::Log::Info(kTag, "ads seeded with {}", settings_.seed);
  consent_ = std::make_unique<ConsentService>(settings_.consent);
  mediation_ = std::make_unique<AdMediation>(*this);
  mobileAds_ = std::make_unique<MobileAds>(*this);
  // Without a UI folder no AdScreen is made; the services still run, but nothing is drawn.
  if (!uiFolder.empty()) {
    auto* screen = gameObject()->AddComponent<AdScreen>();
    screen->Build(uiFolder);
  }
}

void AdServices::Update() {
  if (instance_ != this) {
    return;
  }
  // Unscaled time keeps ads and loads at real pace when the game changes its time scale.
  const float dt = engine::Time::unscaledDeltaTime;
  std::vector<std::function<void()>> due;
  // Swapping first means a call posted from within a call waits for the next Update and cannot
  // disturb the vector being walked.
  due.swap(posted_);
  for (auto& call : due) {
    call();
  }
  consent_->Step(dt);
  mediation_->Step(dt);
  mobileAds_->Step(dt);
  if (fullScreen_ && fullScreen_->rewarded() && settings_.rewardAtOnce) {
    fullScreen_->Complete();
  }
  if (fullScreen_) {
    fullScreen_->Step(dt);
  }
  if (fullScreen_ && fullScreen_->closed()) {
    fullScreen_.reset();
  }
}

void AdServices::OnDestroy() {
  // A removed duplicate must not clear the pointer to the running instance.
  if (instance_ == this) {
    instance_ = nullptr;
  }
}

void AdServices::Post(std::function<void()> call) {
  posted_.push_back(std::move(call));
}

// The draws are mapped here rather than by std distributions, whose output differs between
// standard libraries, so a seed replays the same ads everywhere.
float AdServices::DrawUnit() {
  // Dropping 8 bits of a 32-bit draw leaves 24, which a float holds exactly, so the result stays
  // below 1: at most 16777215/16777216.
  return static_cast<float>(random_() >> 8) / static_cast<float>(1u << 24);
}

float AdServices::DrawLatency() {
  return settings_.latencyMin + DrawUnit() * (settings_.latencyMax - settings_.latencyMin);
}

bool AdServices::DrawChance(float rate) {
  // The strict comparison makes rate 0 always fail and rate 1 always succeed.
  return DrawUnit() < rate;
}

AdCreative AdServices::DrawCreative() {
  // A draw of 0.5 over six creatives picks index 3. The clamp below guards the index should the
  // product round up to the count.
  const size_t pick = static_cast<size_t>(DrawUnit() * std::size(kCreatives));
  AdCreative creative = kCreatives[std::min(pick, std::size(kCreatives) - 1)];
  creative.artSeed = static_cast<uint32_t>(random_());
  // The rating comes from the seed's last digit and lies between 4.0 and 4.9: a seed ending in 7
  // gives 4.7.
  creative.rating = 4.0f + static_cast<float>(creative.artSeed % 10) / 10.0f;
  return creative;
}

bool AdServices::ShowFullScreen(std::unique_ptr<FullScreenAd> ad) {
  // An ad still open refuses the new one; a closed ad not yet released is replaced.
  if (fullScreen_ && !fullScreen_->closed()) {
    return false;
  }
  engine::Log::Info(kTag, "{} ad on screen: {}", AdFormatName(ad->format()),
                    ad->creative().sponsor);
  fullScreen_ = std::move(ad);
  fullScreen_->serial = ++shownCount_;
  return true;
}

std::optional<AdCreative> AdServices::visibleBanner() const {
  // The mediation banner wins when both services have one to show.
  if (mediation_->bannerVisible()) {
    return mediation_->stripCreative(AdFormat::Banner);
  }
  if (auto banner = mobileAds_->visibleBanner()) {
    return banner->creative();
  }
  return std::nullopt;
}

std::optional<AdCreative> AdServices::visibleMRec() const {
  if (mediation_->mrecVisible()) {
    return mediation_->stripCreative(AdFormat::MRec);
  }
  return std::nullopt;
}

}  // namespace platform
