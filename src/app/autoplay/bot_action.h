#pragma once
// One thing the bot does with its finger: a tap on a node, a tap on the park, or a drag
// through nodes. Nodes point into the snapshot the action was chosen from.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/ui_snapshot.h"

namespace app::autoplay {

struct BotAction {
  enum class Kind { Tap, TapAt, Drag };
  Kind kind = Kind::Tap;
  std::vector<const engine::ui::UiNode*> nodes;
  glm::vec2 point{0.0f};  // of TapAt, screen space
  double duration = 0.0;  // of a drag
};

inline BotAction TapOn(const engine::ui::UiNode* node) {
  return {BotAction::Kind::Tap, {node}, {}, 0.0};
}

}  // namespace app::autoplay
