#pragma once
// Routes pointer input to the UI and the scene, once per frame in FramePhase::Input (after
// Input has taken the frame's events, before any Update):
//  - the mouse (pointer 0) hovers, presses, drags and releases with its left button;
//    every finger does the same from its touch;
//  - each pointer is cast into every canvas, highest sortingOrder first, then into the 3D
//    scene (colliders, through the ray the camera gives for a screen point); the first hit
//    is the target, so a canvas above takes the pointer wherever it has a raycast target;
//  - a press goes to the nearest down handler from the target upwards, a release to the
//    same object, a click to the click handler when the release is over it and no drag
//    happened; once the pointer has moved pixelDragThreshold pixels the nearest drag
//    handler (a ScrollRect around a button, say) begins a drag and the press is cancelled,
//    so a swipe over a list's button scrolls the list instead of pressing the button.
// Because it reads only Input, injected input drives the UI exactly as a player does.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/ray.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine::ui {

class EventSystem {
 public:
  using SceneRay = std::function<std::optional<Ray>(glm::vec2 screenPoint)>;

  explicit EventSystem(Loop& loop);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem& Current();

  // Pixels a pressed pointer must move before a drag begins.
  float pixelDragThreshold = 10.0f;
  // Seconds between two clicks that count as a double click.
  float multiClickTime = 0.3f;

  // How screen points become rays into the 3D scene; empty: no scene hits. The park
  // camera counts window pixels from the top, so its ray is, for instance,
  //   [&camera](glm::vec2 p) { return camera.ScreenPointToRay({p.x, Screen::height() - p.y}); }
  void SetSceneRay(SceneRay sceneRay) { sceneRay_ = std::move(sceneRay); }

  // Everything under the point, topmost first.
  void RaycastAll(glm::vec2 screenPoint, std::vector<RaycastResult>& results) const;
  // Whether the pointer is over a UI graphic (any pointer when id is -1).
  bool IsPointerOverGameObject(int pointerId = -1) const;
  const PointerEventData* GetPointerData(int pointerId) const;

  // The FramePhase::Input step.
  void Process();

 private:
  void ProcessMouse();
  void ProcessTouches();
  void Cast(PointerEventData& data);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
  void Press(PointerEventData& data);
  void Release(PointerEventData& data, bool isTouch);
  void ProcessDrag(PointerEventData& data);
  void ProcessScroll(PointerEventData& data, glm::vec2 scrollDelta);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);

  Loop& loop_;
  Loop::HookId hook_;
  SceneRay sceneRay_;
  std::map<int, PointerEventData> pointers_;
  mutable std::vector<RaycastResult> scratch_;
};

}  // namespace engine::ui
