// The ride of a Customer: the slide's paths as one tween sequence, the payment when the
// rider lands in the water, the floating coin, and the way out.
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/render/components/billboard.h"
#include "engine/render/components/camera_component.h"
#include "engine/render/components/text3d.h"
#include "engine/tween/path_follow_tween.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweening.h"
#include "park/boosters/boost_buttons.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"
#include "park/core/nice_currency_format.h"
#include "park/sim/customer.h"
#include "park/sim/customer_spawner.h"
#include "park/sim/customers_object_pool.h"
#include "park/sim/sim_report.h"

namespace {

constexpr char kTag[] = "[Customer]";
// The two fixed hops of a ride take longer the faster the ride is: their durations are the
// ride speed multiplied by these.
constexpr float kSlideTopHop = 0.1f;
constexpr float kSplashHop = 0.05f;
constexpr float kSplashHeight = 0.34f;
constexpr float kCoinRise = 1.0f;
constexpr float kCoinTopHeight = 3.0f;
constexpr float kCoinGrowSeconds = 0.5f;
constexpr float kCoinRiseSeconds = 1.0f;
constexpr float kCoinFadeSeconds = 1.0f;
const glm::vec4 kOpaqueWhite{1.0f};

// Experience per ride falls as the player level rises.
float ExperiencePerRide(int32_t playerLevel) {
  // Tested from the highest level down, so the first match decides: level 16 earns 0.2, level 15
  // earns 0.5.
  if (playerLevel >= 40) {
    return 0.07f;
  }
  if (playerLevel >= 30) {
    return 0.1f;
  }
  if (playerLevel >= 16) {
    return 0.2f;
  }
  if (playerLevel >= 8) {
    return 0.5f;
  }
  return 1.0f;
}

// The ride follows its points without checking them again, so each one must resolve here and the
// path must hold at least `least` of them.
bool Complete(const ScenePath& path, size_t least) {
  return path.size() >= least &&
         std::all_of(path.begin(), path.end(), [](const ScenePoint& p) { return bool(p); });
}

}  // namespace

void Customer::Slide(const ScenePath& entrancePath, const ScenePath& slidePath,
                     const ScenePath& swimingPath, glm::vec3 exit, float slideSpeed) {
  // The entrance needs two points, the foot and the top of the climb. The speed test is written as
  // a negation so that NaN is refused along with zero and negative speeds; the speed is a divisor
  // below.
  if (!Complete(entrancePath, 2) || !Complete(slidePath, 1) || !Complete(swimingPath, 1) ||
      !(slideSpeed > 0.0f)) {
    engine::Log::Error(kTag, "{} cannot ride: the slide's paths are incomplete", name());
    Leave();
    return;
  }
  sliding = true;
  if (speedUp) {
    Show(speedParticlesStars, false);
    Show(speedParticles, true);
  }
  SetState(kStateWalking);
  engine::Transform* figure = transform();
  figure->SetPositionAndRotation(entrancePath[0]->position(), entrancePath[0]->rotation());

  using engine::tween::DOMove;
  glm::vec3 climbTop = entrancePath[1]->position();
  // Distance over speed gives seconds: a climb of 6 units at speed 3 takes 2 s. Entrance points
  // after the second are not used.
  float climb = glm::distance(entrancePath[0]->position(), climbTop) / slideSpeed;
  engine::tween::Sequence ride = engine::tween::NewSequence();
  ride.Append(DOMove(figure, climbTop, climb));
  // The hop onto the slide's first point takes 0.5 s at speed 5, and the sliding pose starts only
  // once it is over.
  ride.Append(
      DOMove(figure, slidePath[0]->position(), slideSpeed * kSlideTopHop).OnComplete([this] {
        SetState(kStateSliding);
      }));
  AppendPathMoves(ride, slidePath, slideSpeed);
  // Payment sits between the slide's last point and the hop to the first swimming point, so a ride
  // cut short before this pays nothing.
  ride.AppendCallback([this] { CustomerDone(); });
  ride.Append(DOMove(figure, swimingPath[0]->position(), slideSpeed * kSplashHop));
  AppendPathMoves(ride, swimingPath, slideSpeed);
  ride.OnComplete([this, exit] { RideEnd(exit); });
  // Nothing reads where a rider is between the ride's marks; the splash and the coin are
  // placed at them.
  ride.SetPictureOnly();
  // Kept so that hiding the figure can pause the ride and a new slide pack can kill it.
  tweenSequence = ride;
}

void Customer::AppendPathMoves(engine::tween::Sequence& sequence, const ScenePath& path,
                               float slideSpeed) {
  // A single point needs no leg, because the hop before this call already ends there.
  if (path.size() < 2) {
    return;
  }
  // One leg per point after the first: a straight line at the slide's speed, turning to the
  // point's rotation on the way.
  std::vector<engine::tween::PathLeg> legs;
  legs.reserve(path.size() - 1);
  // Starts at 1 since point 0 is where the hop ends. Points at 0, 4 and 10 along a line, at speed
  // 2, give two legs of 2 s and 3 s.
  for (size_t i = 1; i < path.size(); ++i) {
    glm::vec3 to = path[i]->position();
    float seconds = glm::distance(path[i - 1]->position(), to) / slideSpeed;
    legs.push_back({to, path[i]->rotation(), seconds});
  }
  sequence.Append(engine::tween::DOFollowPath(transform(), std::move(legs)));
}

void Customer::CustomerDone() {
  SetState(kStateSplashing);
  // The splash is fetched before the payment because ShowCoin passes it along, and the end of the
  // coin's fade returns both to the pool.
  engine::GameObject* splash = ShowSplash();
  GameManager* game = GameManager::Instance;
  if (!spawner || !game) {
    engine::Log::Error(kTag, "{} landed without a spawner or a game manager", name());
  } else {
    // Widened so that a huge ticket with several doublings pays the most a purse step can
    // take instead of wrapping into a charge.
    int64_t product = static_cast<int64_t>(spawner->ticketPriceNormal) *
                      static_cast<int64_t>(BoostButtons::cashMultiplier());
    // A price of 2,000,000,000 doubled is 4,000,000,000, which is paid as 2,147,483,647; a
    // negative product pays 0.
    int32_t amount =
        static_cast<int32_t>(std::clamp<int64_t>(product, 0, std::numeric_limits<int32_t>::max()));
    game->AddSoftCurrency(amount, spawner->locationSettings.locationNumber);
    ShowCoin(amount, splash);
    game->AddProgress(ExperiencePerRide(GameManager::currentPlayLv));
    SimReport::CountRide();
    SimReport::PublishProgress();
  }
  // Sent even when the payment above could not be made, so listeners must not take it as proof of
  // income.
  EventManager::TriggerEvent(EventKind::CUSTOMER_HIT_POOL);
}

engine::GameObject* Customer::ShowSplash() {
  engine::GameObject* splash = pool ? pool->GetSplash() : nullptr;
  if (!splash) {
    return nullptr;
  }
  glm::vec3 at = transform()->position();
  // Takes the rider's x and z but a fixed height, so the splash does not depend on how high the
  // last slide point lies.
  splash->transform()->SetPosition({at.x, kSplashHeight, at.z});
  for (auto* particles : splash->GetComponentsInChildren<engine::particles::ParticleSystem>()) {
    // Stopped first so that a recycled splash starts over instead of carrying on from its last
    // use.
    particles->Stop();
    particles->Play();
  }
  return splash;
}

void Customer::ShowCoin(int32_t amount, engine::GameObject* splash) {
  engine::GameObject* coin = pool ? pool->GetCoin() : nullptr;
  if (!coin) {
    return;
  }
  engine::Transform* place = coin->transform();
  place->SetPosition(transform()->position() + glm::vec3(0.0f, kCoinRise, 0.0f));
  if (engine::render::CameraComponent* eye = engine::render::CameraComponent::main()) {
    // Copied once, so the coin does not follow later turns of the camera.
    place->SetRotation(eye->transform()->rotation());
  }
  auto* text = coin->GetComponentInChildren<engine::render::Text3D>();
  auto* sprite = coin->GetComponentInChildren<engine::render::Billboard>();
  if (text) {
    // A recycled coin comes back with the zero alpha its last fade left, so text and sprite are
    // both made opaque again.
    text->color = kOpaqueWhite;
    text->text = "+" + NiceCurrencyFormat::GetValue(static_cast<uint64_t>(amount), 2);
  }
  if (sprite) {
    sprite->color = kOpaqueWhite;
  }
  // Starts at half size and is full size after 0.5 s, halfway through the 1 s rise that runs
  // beside it; the fade waits for the rise to end.
  place->SetLocalScale({0.5f, 0.5f, 0.0f});
  engine::tween::DOScale(place, glm::vec3(1.0f), kCoinGrowSeconds).SetPictureOnly();
  engine::tween::DOMoveY(place, kCoinTopHeight, kCoinRiseSeconds)
      .SetPictureOnly()
      .OnComplete([self = engine::Ref<Customer>(this), text = engine::Ref(text),
                   sprite = engine::Ref(sprite), coin = engine::Ref(coin),
                   splash = engine::Ref(splash)] {
        if (self) {
          self->CoinFadeOut(text.get(), sprite.get(), coin.get(), splash.get());
        }
      });
}

void Customer::CoinFadeOut(engine::render::Text3D* coinText, engine::render::Billboard* coinSprite,
                           engine::GameObject* coin, engine::GameObject* splash) {
  // Holds the pool and references to the two objects rather than the figure, which may be on
  // another ride by the time the fade ends.
  auto recycle = [home = pool, coin = engine::Ref(coin), splash = engine::Ref(splash)] {
    if (!home) {
      return;
    }
    if (coin) {
      home->ReturnCoinToPool(coin.get());
    }
    if (splash) {
      home->ReturnSplashToPool(splash.get());
    }
  };
  if (coinText) {
    engine::tween::To(
        coinText, [coinText] { return coinText->color.a; },
        [coinText](float a) { coinText->color.a = a; }, 0.0f, kCoinFadeSeconds)
        .SetPictureOnly();
  }
  if (!coinSprite) {
    recycle();
    return;
  }
  // This fade does the recycling for both. It lasts as long as the text's, so changing one
  // duration alone would take the coin away with its text half faded or keep it after the text is
  // gone.
  engine::tween::To(
      coinSprite, [coinSprite] { return coinSprite->color.a; },
      [coinSprite](float a) { coinSprite->color.a = a; }, 0.0f, kCoinFadeSeconds)
      .SetPictureOnly()
      .OnComplete(recycle);
}

void Customer::RideEnd(glm::vec3 exit) {
  sliding = false;
  ActivateAgent(true);
  // Set before any walk starts: if the figure is hidden from here on, OnEnable sees the flag and
  // finishes the exit through Leave.
  walkingToFinish = true;
  // With 39 customers out the rider still walks to the exit; with 40 it goes straight back to the
  // pool.
  if (pool && pool->_CurSpawnCount >= kCrowdLimit) {
    Leave();  // a crowded park sends finished riders home at once
    return;
  }
  // A hidden figure is not sent walking; the flag set above lets its next OnEnable take it to the
  // pool.
  if (gameObject()->activeInHierarchy()) {
    SetDestination(exit, [this] { Leave(); });
  }
}

void Customer::NewSlidePackUnlocked() {
  if (!sliding) {
    return;
  }
  // Killed before the figure goes back, so the old ride cannot go on moving it once it is reused.
  tweenSequence.Kill(false);
  // Leave does not reset this flag, so it has to be cleared here; left set, it would give the
  // reused figure the riding trail while it walks.
  sliding = false;
  Leave();
}
