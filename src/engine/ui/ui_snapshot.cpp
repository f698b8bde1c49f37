/*
 * Records what the UI shows at one moment as a flat list of nodes, for lookup by path or name and
 * for writing as JSON. Take walks the canvases in draw order, leaves out transparent and fully
 * clipped elements, and lets Describe fill in components, text and interactability. Find and
 * ToJson work on the stored nodes alone, so later UI changes do not reach them; Write saves what
 * ToJson returns.
 */
#include "engine/ui/ui_snapshot.h"

#include <cmath>
#include <memory>

#include "engine/core/atomic_file.h"
#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_name.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/screen.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

// The class name a reader knows the component by: "Image", not "engine::ui::Image".
std::string ClassName(const Component& component) {
  return UnqualifiedTypeName(typeid(component).name());
}

std::string PathOf(const GameObject& object) {
  std::string path;
  for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
    // Goes from the object up, so each name goes in front: "/OK", then "/Panel/OK".
    path.insert(0, "/" + at->name);
  }
  return path;
}

void Describe(const GameObject& object, UiNode& node) {
  for (const auto& component : object.components()) {
    if (dynamic_cast<const Transform*>(component.get()) != nullptr) {
      continue;  // every node has one
    }
    node.components.push_back(ClassName(*component));
    // The first Text on the object wins; later ones only add their class names.
    if (auto* text = dynamic_cast<const Text*>(component.get()); text && !node.text) {
      node.text = text->text();
    }
    // The test is for presence, not value, so a first answer of false is not replaced by a later
    // Selectable.
    if (auto* selectable = dynamic_cast<const Selectable*>(component.get());
        selectable && !node.interactable) {
      node.interactable = selectable->IsInteractable();
    }
  }
}

// Hundredths of a pixel and microseconds are plenty, and keep the file free of float noise.
double Rounded(double value, double steps = 100.0) {
  // 12.3456 becomes 1234.56, rounds to 1235 and gives 12.35.
  return std::round(value * steps) / steps;
}

}  // namespace

UiSnapshot UiSnapshot::Take(UiSystem& ui) {
  UiSnapshot snapshot;
  snapshot.time = Time::unscaledTime;
  snapshot.window = {Screen::width(), Screen::height()};
  const float height = Screen::size().y;
  for (Canvas* canvas : ui.drawOrder()) {
    const std::string canvasName = canvas->gameObject()->name;
    CanvasWalker::Walk(
        canvas, [&](GameObject& object, RectTransform& rect, const CanvasWalkState& state) {
          if (state.alpha <= 0.0f) {
            return false;
          }
          const Rect screen = CanvasWalker::ScreenRect(rect.rect(), state.matrix);
          const Rect shown = state.clip ? screen.Intersect(*state.clip) : screen;
          if (state.clip && !screen.Overlaps(*state.clip)) {
            return true;  // out of sight; a child that ignores the mask may still show
          }
          UiNode node;
          node.object = &object;
          node.path = PathOf(object);
          node.name = object.name;
          // Flipped to count y down from the window's top: in a window 600 high, a top edge at 560
          // gives 40.
          node.rect = {screen.x, height - screen.yMax(), screen.width, screen.height};
          node.canvas = canvasName;
          // The middle of the part left by the clip, not of the whole element: x 0 to 100 clipped
          // to 0 to 40 gives 20. It stays in y-up screen space, unlike rect.
          node.tapPoint = shown.center();
          Describe(object, node);
          snapshot.nodes.push_back(std::move(node));
          return true;
        });
  }
  return snapshot;
}

const UiNode* UiSnapshot::Find(const std::string& pathOrName, std::string& error) const {
  const bool isPath = !pathOrName.empty() && pathOrName.front() == '/';
  const UiNode* found = nullptr;
  std::string paths;
  int count = 0;
  for (const UiNode& node : nodes) {
    if ((isPath ? node.path : node.name) == pathOrName) {
      // Keeps the first match but goes on, since the count decides success and the error lists
      // every path.
      found = found ? found : &node;
      paths += (count++ == 0 ? "" : ", ") + node.path;
    }
  }
  if (count == 1) {
    // Points into nodes, so it must not outlive this snapshot.
    return found;
  }
  error = count == 0
              ? "no visible node " + std::string(isPath ? "at '" : "named '") + pathOrName + "'"
              : std::to_string(count) + " visible nodes " +
                    (isPath ? "have the path '" : "are named '") + pathOrName + "': " + paths;
  return nullptr;
}

nlohmann::ordered_json UiSnapshot::ToJson() const {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const UiNode& node : nodes) {
    nlohmann::ordered_json entry = {
        {"path", node.path},
        {"name", node.name},
        {"components", node.components},
        {"rect",
         {Rounded(node.rect.x), Rounded(node.rect.y), Rounded(node.rect.width),
          Rounded(node.rect.height)}},
    };
    // Left out rather than written as null when the object has no Text.
    if (node.text) {
      entry["text"] = *node.text;
    }
    if (node.interactable) {
      entry["interactable"] = *node.interactable;
    }
    entry["canvas"] = node.canvas;
    list.push_back(std::move(entry));
  }
  return {
      {"time", Rounded(time, 1e6)}, {"window", {window.x, window.y}}, {"nodes", std::move(list)}};
}

bool UiSnapshot::Write(const std::filesystem::path& file, std::string& error) const {
  FileWriteResult written = WriteFileAtomically(file, ToJson().dump(2) + "\n");
  if (!written) {
    error = "cannot write the UI dump " + file.string() + ": " + written.error;
  }
  return written.ok;
}

}  // namespace engine::ui
