/*
 * Each frame, Update looks for a new press, takes a hidden marker or makes one, shows it at that
 * point and starts a routine that hides it again. A marker's active flag is the only record of
 * whether it is busy, so hiding it is what returns it to the pool.
 */
#include "park/sim/screen_tap/screen_tap.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/input/input.h"
#include "platform/ads/ad_services.h"

namespace Features::ScreenTap {
namespace {

// The first touch that has just begun wins, so one frame gives at most one marker. Without one,
// the pointer position is written even when the result is false; the caller must then ignore it.
bool SomethingWentDown(const engine::input::Input& input, glm::vec2& where) {
  for (const engine::input::Touch& touch : input.touches()) {
    if (touch.phase == engine::input::TouchPhase::Began) {
      where = touch.position;
      return true;
    }
  }
  where = input.mousePosition();
  return input.anyKeyDown();
}

}  // namespace

void ScreenTap::Start() {
  objects.clear();
  if (!tapObj) {
    return;
  }
  for (int i = 0; i < kInitialMarkers; ++i) {
    ScreenTapObject* marker = NewMarker(*tapObj);
    marker->gameObject()->SetActive(false);
  }
}

ScreenTapObject* ScreenTap::NewMarker(const ScreenTapObject& original) {
  ScreenTapObject* marker = engine::Instantiate(original, canvasTransform.get());
  marker->gameObject()->name = original.gameObject()->name;
  objects.emplace_back(marker);
  return marker;
}

// When all are busy, the copy is made from the first marker, not from tapObj. If Start found no
// template the list is empty and presses show nothing.
ScreenTapObject* ScreenTap::IdleMarker() {
  auto idle = std::find_if(objects.begin(), objects.end(), [](const auto& marker) {
    return marker && !marker->gameObject()->activeSelf();
  });
  if (idle != objects.end()) {
    return idle->get();
  }
  return objects.empty() || !objects.front() ? nullptr : NewMarker(*objects.front());
}

void ScreenTap::Update() {
  // A full-screen ad or the consent form takes the touch; the park beneath never sees it.
  if (const platform::AdServices* ads = platform::AdServices::Instance();
      ads && ads->coversScreen()) {
    return;
  }
  glm::vec2 where;
  if (!SomethingWentDown(engine::input::Input::Current(), where)) {
    return;
  }
  ScreenTapObject* marker = IdleMarker();
  if (!marker) {
    return;
  }
  marker->gameObject()->SetActive(true);
  marker->transform()->SetPosition({where.x, where.y, 0.0f});
  marker->PlayAnimation();
  StartRoutine(HideLater(marker));
}

// The reference is taken by value so that the routine keeps its own copy across the wait, and it
// is tested again because the marker may be gone by then.
engine::Routine ScreenTap::HideLater(engine::Ref<ScreenTapObject> marker) {
  co_await engine::Wait(kMarkerSeconds);
  if (marker) {
    marker->gameObject()->SetActive(false);
  }
}

}  // namespace Features::ScreenTap
