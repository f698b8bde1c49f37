#pragma once
// A finger on the visible UI for the autoplay bot: it looks at the screen (a UiSnapshot, the
// tree `--dump-ui` writes) and taps or drags through the same injected input as `--script`,
// so every press goes through the event system exactly as a player's. A node whose
// Selectable is not interactable is never pressed: Tap refuses it and injects nothing.
//
//   UiDriver finger(loop);
//   if (finger.idle()) {
//     const UiSnapshot& screen = finger.Look();
//     if (const UiNode* buy = screen.Find("upgradeSpeedBtn", error)) finger.Tap(*buy);
//   }
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/loop.h"
#include "engine/ui/ui_snapshot.h"

namespace engine::automation {

// The points of a drag through `points` (screen space) lasting `duration` seconds at frames
// of `frameTime`: the first point, then one point a frame, evenly by distance along the path.
std::vector<glm::vec2> DragPath(const std::vector<glm::vec2>& points, double duration,
                                double frameTime);

class UiDriver {
 public:
  explicit UiDriver(Loop& loop);

  // No injected input is still playing: the last action has landed.
  bool idle() const;
  // The visible UI now, with every button wholly covered by something drawn over it marked
  // as not interactable: a finger cannot reach it.
  const ui::UiSnapshot& Look();
  const ui::UiSnapshot& screen() const { return screen_; }

  // A tap on the node's centre, or, when something drawn over it covers the centre, on the
  // nearest part of it left in view, as a finger would; false, with nothing injected, when
  // it is not interactable or wholly covered. The node must come from the last Look().
  bool Tap(const ui::UiNode& node);
  // A tap at a screen point (pixels, origin bottom left), for places that are not buttons.
  void TapAt(glm::vec2 point);
  // A drag through the nodes' centres; false when any of them is not interactable.
  bool Drag(const std::vector<const ui::UiNode*>& nodes, double duration);

 private:
  std::optional<glm::vec2> UncoveredPoint(const ui::UiNode& node) const;

  Loop& loop_;
  ui::UiSnapshot screen_;
};

}  // namespace engine::automation
