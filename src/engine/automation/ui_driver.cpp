#include "engine/automation/ui_driver.h"

#include <algorithm>
#include <cmath>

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
  return screen_;
}

bool UiDriver::Tap(const ui::UiNode& node) {
  if (!Pressable(node)) {
    return false;
  }
  TapAt(node.tapPoint);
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
