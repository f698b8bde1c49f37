#pragma once
// The visible UI at one moment, as tools outside the game and the autoplay bot see it: one
// node per active element under a canvas, in drawing order (canvases lowest sortingOrder
// first, each as the CanvasWalker goes through it). Elements faded out by their canvas
// groups and elements wholly outside their masks (rows scrolled out of a viewport) are not
// visible and not listed.
//
// As JSON (`--dump-ui`, the script's `dump-ui`), exactly:
//   {"time": T, "window": [W, H], "nodes": [
//     {"path": "/Canvas/TopBar/Coins", "name": "Coins", "components": ["Image", "Text"],
//      "rect": [x, y, w, h], "text": "1,250", "interactable": true, "canvas": "HUD"}, ...]}
// `time` is unscaled game seconds; `rect` is in window pixels, origin top left, y down;
// `text` is there for nodes with a Text, `interactable` for nodes with a Selectable;
// `canvas` names the object of the canvas the node is drawn with.
//
//   UiSnapshot ui = UiSnapshot::Take(UiSystem::Current());
//   std::string error;
//   if (const UiNode* button = ui.Find("upgradeSpeedBtn", error)) Tap(button->tapPoint);
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class UiSystem;

struct UiNode {
  Ref<GameObject> object;
  std::string path;  // names from the scene root, "/" before each
  std::string name;
  std::vector<std::string> components;  // class names in the object's order, but its transform
  Rect rect;                            // window pixels, origin top left, y down
  std::optional<std::string> text;
  std::optional<bool> interactable;
  std::string canvas;
  // Where a finger pressing the node lands: the centre of its part inside its masks, in
  // the input's screen space (pixels, origin bottom left, y up).
  glm::vec2 tapPoint{0.0f};
};

class UiSnapshot {
 public:
  static UiSnapshot Take(UiSystem& ui);

  double time = 0.0;
  glm::ivec2 window{0};
  std::vector<UiNode> nodes;

  // The node an absolute path names ("/Canvas/Panel/OK"), or the one node with that name.
  // Null, with `error` saying why, when there is none or the name is not unique.
  const UiNode* Find(const std::string& pathOrName, std::string& error) const;

  nlohmann::ordered_json ToJson() const;
  // Writes ToJson() atomically; false, with a message, when it cannot.
  bool Write(const std::filesystem::path& file, std::string& error) const;
};

}  // namespace engine::ui
