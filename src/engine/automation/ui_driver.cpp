#include "engine/automation/ui_driver.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace engine::automation {
namespace {

// Drags are timed in frames of this length until a frame has been stepped.
constexpr double kDefaultFrameTime = 1.0 / 30.0;

// The point `share` of the way along a polyline, by distance.
glm::vec2 Along(const std::vector<glm::vec2>& points, float share) {
  float total = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) {
    total += glm::distance(points[i - 1], points[i]);
  }
  float left = total * share;
  for (size_t i = 1; i < points.size(); ++i) {
    float length = glm::distance(points[i - 1], points[i]);
    if (left <= length && length > 0.0f) {
      return glm::mix(points[i - 1], points[i], left / length);
    }
    left -= length;
  }
  return points.back();
}

bool Pressable(const ui::UiNode& node) {
  return node.interactable.value_or(true);
}

// Whether a node drawn after `node`, and not inside it, covers the window point: a finger
// there would press that node instead.
bool Covered(const ui::UiSnapshot& screen, const ui::UiNode& node, glm::vec2 window) {
  bool after = false;
  const std::string inside = node.path + "/";
  for (const ui::UiNode& other : screen.nodes) {
    if (&other == &node) {
      after = true;
      continue;
    }
    const bool drawn = std::find(other.components.begin(), other.components.end(), "Image") !=
                       other.components.end();
    if (after && drawn && !other.path.starts_with(inside) && other.rect.Contains(window)) {
      return true;
    }
  }
  return false;
}

// Subdivisions of a node's rectangle tried, nearest its centre first, for a spot no later
// node covers.
constexpr int kSpotsPerSide = 7;

}  // namespace

std::vector<glm::vec2> DragPath(const std::vector<glm::vec2>& points, double duration,
                                double frameTime) {
  if (frameTime <= 0.0) {
    frameTime = kDefaultFrameTime;
  }
  const int moves = std::max(1, static_cast<int>(std::lround(duration / frameTime)));
  std::vector<glm::vec2> path{points.front()};
  for (int i = 1; i <= moves; ++i) {
    path.push_back(Along(points, static_cast<float>(i) / static_cast<float>(moves)));
  }
  return path;
}

UiDriver::UiDriver(Loop& loop) : loop_(loop) {}

bool UiDriver::idle() const {
  return loop_.Service<input::Input>().pendingInjectedFrames() == 0;
}

const ui::UiSnapshot& UiDriver::Look() {
  screen_ = ui::UiSnapshot::Take(loop_.Service<ui::UiSystem>());
  // A button wholly under something drawn over it cannot be pressed: the finger sees it so.
  std::vector<bool> covered;
  for (const ui::UiNode& node : screen_.nodes) {
    covered.push_back(node.interactable == true && !UncoveredPoint(node));
  }
  for (size_t i = 0; i < covered.size(); ++i) {
    if (covered[i]) {
      screen_.nodes[i].interactable = false;
    }
  }
  return screen_;
}

std::optional<glm::vec2> UiDriver::UncoveredPoint(const ui::UiNode& node) const {
  const float height = static_cast<float>(screen_.window.y);
  const glm::vec2 centre(node.tapPoint.x, height - node.tapPoint.y);
  if (!Covered(screen_, node, centre)) {
    return node.tapPoint;
  }
  std::optional<glm::vec2> best;
  for (int i = 0; i < kSpotsPerSide; ++i) {
    for (int j = 0; j < kSpotsPerSide; ++j) {
      const glm::vec2 spot(node.rect.x + node.rect.width * (i + 0.5f) / kSpotsPerSide,
                           node.rect.y + node.rect.height * (j + 0.5f) / kSpotsPerSide);
      if (!Covered(screen_, node, spot) &&
          (!best || glm::distance(spot, centre) < glm::distance(*best, centre))) {
        best = spot;
      }
    }
  }
  return best ? std::optional(glm::vec2(best->x, height - best->y)) : std::nullopt;
}

bool UiDriver::Tap(const ui::UiNode& node) {
  const std::optional<glm::vec2> point = Pressable(node) ? UncoveredPoint(node) : std::nullopt;
  if (!point) {
    return false;
  }
  TapAt(*point);
  return true;
}

void UiDriver::TapAt(glm::vec2 point) {
  loop_.Service<input::Input>().InjectClick(point);
}

bool UiDriver::Drag(const std::vector<const ui::UiNode*>& nodes, double duration) {
  if (nodes.empty() || !std::all_of(nodes.begin(), nodes.end(),
                                    [](const ui::UiNode* node) { return Pressable(*node); })) {
    return false;
  }
  std::vector<glm::vec2> points;
  for (const ui::UiNode* node : nodes) {
    points.push_back(node->tapPoint);
  }
  loop_.Service<input::Input>().InjectDrag(DragPath(points, duration, Time::unscaledDeltaTime));
  return true;
}

}  // namespace engine::automation
