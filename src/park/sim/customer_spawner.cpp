/*
 * Sends customers from the lobby down the open slides in waves, one per spawn period, and keeps
 * period, ticket price and slides in step with the location's progress. Update runs the clock and
 * fills the exit indicators; a full period takes riders from the lobby and gives each a delayed
 * start, and until then they stand in waitingRiders_. UpgradeSlides rebuilds the slide and
 * indicator lists that the waves and Update read. The upgrade events repeat the lookups made in
 * Start, so a new level must be stored before its event is sent.
 */
#include "park/sim/customer_spawner.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/components/camera_component.h"
#include "engine/tween/tweening.h"
#include "park/audio/audio_manager.h"
#include "park/core/event_manager.h"
#include "park/core/row_lookup.h"
#include "park/sim/location_progress.h"
#include "park/sim/sim_report.h"

namespace {

constexpr char kTag[] = "[CustomerSpawner]";

void DOFieldOfView(engine::render::CameraComponent* camera, float degrees, float seconds) {
  engine::tween::To(
      camera, [camera] { return camera->fieldOfView; },
      [camera](float value) { camera->fieldOfView = value; }, degrees, seconds);
}

}  // namespace

void CustomerSpawner::OnEnable() {
  // Riders still listed from before a disable go back to the lobby instead of starting late. On
  // the first enable the list is empty.
  ReturnWaitingRiders();
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::UPGRADE_SPEED, [this] { SetSpawnPeriod(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::UPGRADE_TICKET, [this] { SetTicketPrice(); }));
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::UPGRADE_SLIDES, [this] { UpgradeSlides(); }));
}

void CustomerSpawner::Start() {
  timer = 0.0f;
  SetSpawnPeriod();
  SetTicketPrice();
  UpgradeSlides();
  lobby = GetComponent<Lobby>();
  SetupCameraZoom();
  SimReport::PublishProgress();
}

void CustomerSpawner::Update() {
  timer += engine::Time::deltaTime;
  // The fill is the elapsed part of the period, 0.5 s of 2 s giving 0.25. A period of zero counts
  // as full, which avoids the division.
  float share = spawnPeriod > 0.0f ? timer / spawnPeriod : 1.0f;
  for (const auto& indicator : exitIndicatorsActive) {
    if (indicator) {
      indicator->SetFillAmount(share);
    }
  }
  if (timer >= spawnPeriod) {
    SendCustomersDownTheSlide();
  }
}

void CustomerSpawner::OnApplicationPause(bool paused) {
  if (paused) {
    SimReport::PublishProgress();
  }
}

void CustomerSpawner::OnApplicationQuit() {
  SimReport::PublishProgress();
}

// When the progress or the row is missing, the period in force stays as it was.
void CustomerSpawner::SetSpawnPeriod() {
  const LocationData* progress = LocationProgress(&locationSettings);
  if (!progress) {
    return;
  }
  if (auto* row = FindLevelRow(locationSettings.speedLevels, progress->slidingPeriodLevel)) {
    spawnPeriod = row->speedFactor;
  } else {
    engine::Log::Warning(kTag, "no speed row for level {}", progress->slidingPeriodLevel);
  }
}

void CustomerSpawner::SetTicketPrice() {
  const LocationData* progress = LocationProgress(&locationSettings);
  if (!progress) {
    return;
  }
  auto* row = FindLevelRow(locationSettings.ticketLevels, progress->ticketLevel);
  if (!row) {
    engine::Log::Warning(kTag, "no ticket row for level {}", progress->ticketLevel);
    return;
  }
  // Multiplied in 64 bits and then clamped, so a large income and multiplier stop at the 32-bit
  // limit instead of wrapping; an income of 500 at multiplier 4 gives 2000.
  int64_t price = static_cast<int64_t>(row->ticketIncome) * locationSettings.multiplier;
  ticketPriceNormal = static_cast<int32_t>(std::clamp<int64_t>(
      price, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const SlidesParameters* CustomerSpawner::CurrentSlidesRow() const {
  const LocationData* progress = LocationProgress(&locationSettings);
  if (!progress) {
    return nullptr;
  }
  const SlidesParameters* row = FindLevelRow(locationSettings.slidesLevels, progress->slidesLevel);
  if (!row) {
    engine::Log::Warning(kTag, "no slides row for level {}", progress->slidesLevel);
  }
  return row;
}

void CustomerSpawner::UpgradeSlides() {
  const SlidesParameters* row = CurrentSlidesRow();
  if (!row) {
    return;
  }
  ShowPack(row->slidePackLevel);
  // Both lists are refilled by UseSlide, so a position without riders drops out of the waves and
  // of the indicator updates alike.
  customersPerSlide.clear();
  exitIndicatorsActive.clear();
  for (int position = 0; position < kSlidePositions; ++position) {
    UseSlide(*row, position);
  }
  // Cleared only after the first full pass, so slides revealed while the park is being set up are
  // not announced as discoveries.
  firstOpen = false;
}

void CustomerSpawner::ShowPack(int32_t pack) {
  for (size_t j = 0; j < slidesByLevel.size(); ++j) {
    engine::GameObject* object = slidesByLevel[j].get();
    if (!object) {
      continue;
    }
    // A pack number outside the list matches nothing, so whatever pack is showing gets hidden.
    if (static_cast<int32_t>(j) == pack) {
      object->SetActive(true);
    } else if (object->activeSelf()) {
      // Riders of the old pack go home before their slides disappear; those still waiting
      // for their start would ride the hidden slides, so they go back into the lobby.
      EventManager::TriggerEvent(EventKind::NEW_SLIDE_PACK);
      ReturnWaitingRiders();
      object->SetActive(false);
    }
  }
}

void CustomerSpawner::UseSlide(const SlidesParameters& row, int position) {
  engine::ui::Image* indicator =
      position < static_cast<int>(exitIndicators.size()) ? exitIndicators[position].get() : nullptr;
  if (indicator) {
    // Done before the early returns, because Update no longer touches the indicator of an unused
    // position and it would stay partly filled.
    indicator->SetFillAmount(0.0f);
  }
  int32_t riders = row.customersPerSlide[position];
  if (riders <= 0) {
    return;
  }
  int32_t pack = row.slidePackLevel;
  engine::GameObject* packObject = pack >= 0 && pack < static_cast<int32_t>(slidesByLevel.size())
                                       ? slidesByLevel[pack].get()
                                       : nullptr;
  if (!packObject || static_cast<size_t>(position) >= packObject->childCount()) {
    engine::Log::Error(kTag, "slide pack {} has no slide {}", pack, position);
    return;
  }
  engine::GameObject* child = packObject->GetChild(position);
  auto* slide = child->GetComponent<TORVIK::Slide>();
  if (!slide) {
    engine::Log::Error(kTag, "child {} of slide pack {} is no slide", position, pack);
    return;
  }
  // Read before the slide is switched on, as it also decides below whether this one counts as
  // newly discovered.
  bool wasHidden = !child->activeSelf();
  if (wasHidden) {
    child->SetActive(true);
    slide->PlayParticleEffect();
  }
  if (indicator) {
    exitIndicatorsActive.emplace_back(indicator);
  }
  customersPerSlide.emplace_back(slide, riders);
  if (wasHidden && !firstOpen) {
    SetupCameraZoom();
    EventManager::TriggerEvent(EventKind::NEW_SLIDE);
    if (AudioManager::Instance && discoverNewSlideSfx) {
      AudioManager::Instance->PlaySfx(discoverNewSlideSfx);
    }
  }
}

void CustomerSpawner::SetupCameraZoom() {
  const SlidesParameters* row = CurrentSlidesRow();
  engine::render::CameraComponent* camera = engine::render::CameraComponent::main();
  // Only a narrower view is widened, so once the zoom has finished, further calls start nothing.
  if (row && row->slidePackLevel == kWideViewPack && camera &&
      camera->fieldOfView < kWideFieldOfView) {
    DOFieldOfView(camera, kWideFieldOfView, kZoomSeconds);
  }
}

void CustomerSpawner::SendCustomersDownTheSlide() {
  // The overshoot is dropped, not carried over: if a 2 s period fires at 2.03 s, the next wave
  // comes no sooner than 4.03 s. This also limits a slow frame to one wave.
  timer = 0.0f;
  for (const auto& [slide, riders] : customersPerSlide) {
    if (riders < 1 || !slide) {
      continue;
    }
    float interval = kRiderInterval;
    float slideSpeed = kStandardSlideSpeed;
    // When the riders do not fit into the period at the standard spacing, their starts are
    // squeezed into the kPeriodShare part of it. Speed rises as the interval shrinks, half the
    // interval giving twice the speed, so speed times interval stays constant and riders keep
    // their distance on the slide.
    if (spawnPeriod < static_cast<float>(riders) * kRiderInterval) {
      interval = spawnPeriod / static_cast<float>(riders) * kPeriodShare;
      slideSpeed = kSpeedTimesInterval / interval;
    }
    for (int32_t i = 0; i < riders; ++i) {
      Customer* customer = lobby ? lobby->GetCustomerOutOfLobby() : nullptr;
      if (!customer) {
        continue;  // an empty place in this wave
      }
      // CustomerDone reads the ticket price and location number through this reference, so it must
      // be set before the ride.
      customer->spawner = this;
      // Listed before the routine starts, so that the routine finds the entry to remove and
      // ReturnWaitingRiders can reach a rider whose start is cancelled.
      waitingRiders_.emplace_back(customer);
      // At an interval of 0.5 s, three riders start after 0, 0.5 and 1 s. A place left empty keeps
      // its slot, so the others are not shifted.
      StartRoutine(SendCustomerWithDelay(static_cast<float>(i) * interval, slide.get(), customer,
                                         slideSpeed));
    }
  }
}

engine::Routine CustomerSpawner::SendCustomerWithDelay(float delay, TORVIK::Slide* slide,
                                                       Customer* customer, float slideSpeed) {
  // The slide and the rider are held as references across the wait and tested afterwards, since
  // either may be gone by then.
  engine::Ref<TORVIK::Slide> slideRef(slide);
  engine::Ref<Customer> rider(customer);
  co_await engine::Wait(delay);
  auto waiting = std::find(waitingRiders_.begin(), waitingRiders_.end(), rider);
  if (waiting != waitingRiders_.end()) {
    // Taken off the list as the ride begins; otherwise a change of slide pack would put a rider
    // already on the slide back into the lobby.
    waitingRiders_.erase(waiting);
  }
  if (slideRef && rider) {
    slideRef->SendCustomerDownTheSlide(rider.get(), slideSpeed);
  }
}

// Starts are cancelled before the riders are moved, or one still due could send a customer down
// after it had rejoined the lobby. Riders that no longer exist are skipped.
void CustomerSpawner::ReturnWaitingRiders() {
  StopAllRoutines();  // the staggered starts are this component's only routines
  std::vector<Customer*> riders;
  for (const auto& rider : waitingRiders_) {
    if (rider) {
      riders.push_back(rider.get());
    }
  }
  waitingRiders_.clear();
  if (!riders.empty() && lobby) {
    lobby->PutCustomersFromBus(riders);
  }
}
