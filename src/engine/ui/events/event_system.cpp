/*
 * Turns each frame's mouse and touch input into pointer events on game objects. Every pointer
 * keeps its own PointerEventData between frames. A frame updates its position, casts to find what
 * lies under it, then handles press and release, hover and drag in that order; the mouse also
 * scrolls. Press records which objects may take the up, click and drag, and the later steps work
 * from that record.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

using input::Input;

// Returns the nearest object that is an ancestor of both, counting the objects themselves, or null
// if they share none or either is null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent()) {
    for (GameObject* y = b; y; y = y->parent()) {
      if (x == y) {
        return x;
      }
    }
  }
  return nullptr;
}

}  // namespace

EventSystem::EventSystem(Loop& loop) : loop_(loop) {
  // Input first, so its frame step runs before ours.
  loop_.Service<Input>();
  // The hook captures this object, so the destructor has to remove it before the object goes away.
  hook_ = loop_.AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

EventSystem::~EventSystem() {
  loop_.RemovePhaseHook(hook_);
}

EventSystem& EventSystem::Current() {
  return Loop::Current().Service<EventSystem>();
}

// A touch's entry is erased when its finger lifts, so the returned pointer must not be kept across
// frames.
const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto found = pointers_.find(pointerId);
  return found == pointers_.end() ? nullptr : &found->second;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const auto& [id, data] : pointers_) {
    // A negative id matches every pointer. Hits on scene colliders do not count, only those on the
    // UI.
    if ((pointerId < 0 || id == pointerId) && data.pointerCurrentRaycast.isValid() &&
        !data.pointerCurrentRaycast.fromScene) {
      return true;
    }
  }
  return false;
}

void EventSystem::RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const {
  results.clear();
  const std::vector<Canvas*>& canvases = loop_.Service<UiSystem>().drawOrder();
  // Reversed drawing order puts the canvas drawn last, and so on top, first in the results.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GraphicRaycaster::Raycast(*it, screenPoint, results);
  }
  if (!sceneRay_) {
    return;
  }
  std::optional<Ray> ray = sceneRay_(screenPoint);
  if (!ray) {
    return;
  }
  // Scene hits follow all UI hits, so Cast(), which takes the first result, picks a collider only
  // where no UI was hit.
  for (const input::RaycastHit& hit : loop_.Service<input::Physics>().RaycastAll(*ray)) {
    RaycastResult result;
    result.gameObject = hit.collider->gameObject();
    result.fromScene = true;
    result.distance = hit.distance;
    result.screenPosition = screenPoint;
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    results.push_back(result);
  }
}

void EventSystem::Process() {
  ProcessMouse();
  ProcessTouches();
}

void EventSystem::Cast(PointerEventData& data) {
  RaycastAll(data.position, scratch_);
  // With no hit the previous result is cleared, so a pointer over nothing does not keep its old
  // target.
  data.pointerCurrentRaycast = scratch_.empty() ? RaycastResult{} : scratch_.front();
}

void EventSystem::ProcessMouse() {
  Input& input = loop_.Service<Input>();
  if (!input.mousePresent()) {
    return;
  }
  PointerEventData& data = pointers_[input::kMousePointerId];
  data.pointerId = input::kMousePointerId;
  glm::vec2 position = input.mousePosition();
  // Taken before the position is overwritten, as it needs the one from the last frame.
  data.delta = position - data.position;
  data.position = position;
  Cast(data);
  ProcessPress(data, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), false);
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
  ProcessDrag(data);
  ProcessScroll(data, input.mouseScrollDelta());
}

void EventSystem::ProcessTouches() {
  Input& input = loop_.Service<Input>();
  for (const input::Touch& touch : input.touches()) {
    if (touch.fingerId == input::kMousePointerId) {
      continue;  // the mouse, handled with its hover above
    }
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    bool pressed = touch.phase == input::TouchPhase::Began;
    bool released =
        touch.phase == input::TouchPhase::Ended || touch.phase == input::TouchPhase::Canceled;
    // A new finger has no earlier position to measure from.
    data.delta = pressed ? glm::vec2(0.0f) : touch.position - data.position;
    data.position = touch.position;
    Cast(data);
    ProcessPress(data, pressed, released, true);
    // The erased entry is what data refers to, so nothing below may run for a lifted finger.
    // Release() has already sent its exit events.
    if (released) {
      pointers_.erase(touch.fingerId);
      continue;
    }
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
    ProcessDrag(data);
  }
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
  // Press goes before release, so a press and release within one frame still make a complete
  // click.
  if (pressed) {
    Press(data);
  }
  if (released) {
    Release(data, isTouch);
  }
}

void EventSystem::Press(PointerEventData& data) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  data.eligibleForClick = true;
  data.delta = glm::vec2(0.0f);
  data.dragging = false;
  data.useDragThreshold = true;
  data.used = false;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Enter events go out before the down event, so a touched object is hovered by the time it is
  // pressed.
  HandlePointerExitAndEnter(data, over);

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      over, data, &IPointerDownHandler::OnPointerDown);
  GameObject* clicker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // Without a down handler the click handler counts as pressed, so it still receives the up event
  // and takes part in click counting.
  if (!pressed) {
    pressed = clicker;
  }
  double now = Time::unscaledTime;
  // The clickTime compared here is that of the previous press. With a multiClickTime of 0.3,
  // presses on one object at 10.0 and 10.2 seconds count 2, while another at 10.6 starts again at
  // 1. Unscaled time is used, so slowing or pausing the game does not affect this.
  if (pressed && pressed == data.lastPress.get() && now - data.clickTime < multiClickTime) {
    ++data.clickCount;
  } else {
    data.clickCount = 1;
  }
  data.clickTime = now;
  data.pointerPress = pressed;
  data.rawPointerPress = over;
  data.pointerClick = clicker;
  // Release() clears pointerPress but leaves lastPress, which the next press is compared with.
  data.lastPress = pressed;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
  // Sent before any movement. The threshold flag was reset above, so a handler that clears it here
  // lets the drag begin without the minimum distance.
  if (GameObject* drag = data.pointerDrag.get()) {
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void EventSystem::Release(PointerEventData& data, bool isTouch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  // The up event goes to whatever took the press, even if the pointer has since moved off it.
  ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data,
                                            &IPointerUpHandler::OnPointerUp);
  GameObject* clicker = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
  // The handler found under the pointer now must be the one found at the press, so releasing over
  // a different button clicks neither. Moving between two children of the same button still clicks
  // it.
  if (data.eligibleForClick && clicker && clicker == data.pointerClick.get()) {
    ExecuteEvents::Execute<IPointerClickHandler>(clicker, data,
                                                 &IPointerClickHandler::OnPointerClick);
  }
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerClick = nullptr;
  // End drag comes after up and click, and only if a drag actually began.
  if (data.dragging) {
    ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data,
                                            &IEndDragHandler::OnEndDrag);
  }
  data.dragging = false;
  data.pointerDrag = nullptr;
  if (isTouch) {
    HandlePointerExitAndEnter(data, nullptr);  // a lifted finger hovers over nothing
  }
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  // A pointer held still sends no drag events, even in the middle of a drag.
  if (!drag || !data.IsPointerMoving()) {
    return;
  }
  if (!data.dragging) {
    glm::vec2 moved = data.position - data.pressPosition;
    float threshold = pixelDragThreshold;
    // Both sides are squared to avoid a root: a move of (6, 8) gives 100 and just reaches a
    // threshold of 10 pixels.
    if (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
      ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
    }
  }
  if (!data.dragging) {
    return;
  }
  // The drag wins: whatever took the press lets go and will not be clicked.
  if (data.pointerPress.get() != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data,
                                              &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // The target is read again, since the handlers called above may have changed it. The first drag
  // event follows begin drag in the same frame.
  ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::ProcessScroll(PointerEventData& data, glm::vec2 scrollDelta) {
  if (scrollDelta == glm::vec2(0.0f)) {
    return;
  }
  data.scrollDelta = scrollDelta;
  // Scrolling goes to the nearest handler from the object under the pointer upwards, whatever is
  // pressed.
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.get(), data,
                                                  &IScrollHandler::OnScroll);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
  if (!newEnterTarget || !data.pointerEnter) {
    std::vector<Ref<GameObject>> leaving;
    // The list is swapped out first, so handlers that touch the hovered list cannot disturb this
    // loop.
    leaving.swap(data.hovered);
    for (const Ref<GameObject>& object : leaving) {
      ExecuteEvents::Execute<IPointerExitHandler>(object.get(), data,
                                                  &IPointerExitHandler::OnPointerExit);
    }
    if (!newEnterTarget) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  GameObject* previous = data.pointerEnter.get();
  if (previous == newEnterTarget) {
    return;
  }
  // Only the objects that differ get events: moving from one child of a panel to another exits the
  // first and enters the second, and the panel receives neither. With no previous target there is
  // no common object, so the whole chain up to the top is entered.
  GameObject* common = CommonRoot(previous, newEnterTarget);
  for (GameObject* object = previous; object && object != common; object = object->parent()) {
    ExecuteEvents::Execute<IPointerExitHandler>(object, data, &IPointerExitHandler::OnPointerExit);
    std::erase_if(data.hovered, [object](const Ref<GameObject>& h) { return h.get() == object; });
  }
  data.pointerEnter = newEnterTarget;
  for (GameObject* object = newEnterTarget; object && object != common; object = object->parent()) {
    ExecuteEvents::Execute<IPointerEnterHandler>(object, data,
                                                 &IPointerEnterHandler::OnPointerEnter);
    // Recorded so that every entered object can be sent its exit later, even if the entered target
    // itself is gone by then.
    data.hovered.emplace_back(object);
  }
}

}  // namespace engine::ui
