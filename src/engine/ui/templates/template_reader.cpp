/*
 * Walks a JSON node tree depth first, filling a matching TemplateNode tree and refusing malformed
 * input. ReadFields handles the rectangle and the children itself and passes component keys to
 * ComponentReader. The readers share one error string, the one in the TemplateResult, and Refuse
 * writes to it only while it is empty, so a later problem does not replace an earlier one.
 * References between nodes are checked in a second pass, once the tree is complete.
 */
#include "engine/ui/templates/template_reader.h"

#include <set>

#include "engine/ui/templates/component_reader.h"
#include "engine/ui/templates/ui_field_reader.h"
#include "engine/ui/templates/ui_names.h"

namespace engine::ui {
namespace {

using nlohmann::json;

constexpr const char* kAnchorForms =
    " (a point such as \"top-left\", a span such as \"top-stretch\", [x, y] or "
    "[[minX, minY], [maxX, maxY]], each from 0 to 1)";

bool IsPair(const json& value) {
  return value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
}

glm::vec2 Pair(const json& value) {
  return {value[0].get<float>(), value[1].get<float>()};
}

bool InUnitSquare(glm::vec2 p) {
  return p.x >= 0.0f && p.y >= 0.0f && p.x <= 1.0f && p.y <= 1.0f;
}

// anchorMin and anchorMax, or nothing for a bad anchor.
std::optional<std::pair<glm::vec2, glm::vec2>> Anchors(const json& value) {
  std::optional<std::pair<glm::vec2, glm::vec2>> anchors;
  if (value.is_string()) {
    anchors = AnchorsFromName(value.get<std::string>());
  } else if (IsPair(value)) {
    anchors = std::pair{Pair(value), Pair(value)};
  } else if (value.is_array() && value.size() == 2 && IsPair(value[0]) && IsPair(value[1])) {
    anchors = std::pair{Pair(value[0]), Pair(value[1])};
  }
  // Named anchors go through this check too. Equal corners are allowed and mean a point. [[0.2,
  // 0], [0.8, 1]] passes, while [[0.8, 0], [0.2, 1]] has its minimum right of its maximum and
  // gives nothing.
  if (anchors && (!InUnitSquare(anchors->first) || !InUnitSquare(anchors->second) ||
                  anchors->first.x > anchors->second.x || anchors->first.y > anchors->second.y)) {
    anchors.reset();
  }
  return anchors;
}

// A name is accepted only if both its corners coincide, so the name of a span gives nothing.
// Unlike anchors, numeric pivots are not held to the range 0 to 1.
std::optional<glm::vec2> Pivot(const json& value) {
  if (IsPair(value)) {
    return Pair(value);
  }
  if (value.is_string()) {
    if (auto point = AnchorsFromName(value.get<std::string>());
        point && point->first == point->second) {
      return point->first;
    }
  }
  return std::nullopt;
}

}  // namespace

TemplateResult TemplateReader::Read(const json& root, const std::string& file, const Theme& theme) {
  TemplateResult result;
  TemplateReader reader(file, theme, result.error);
  reader.ReadNode(root, "", result.root);
  // A reference can name a child that is read after the component holding it, so this waits for
  // the whole tree. After an error the tree is partial and the pass is skipped.
  if (result.ok()) {
    reader.CheckReferences(result.root);
  }
  return result;
}

// An empty path means the root failed before its name was known, and is shown as "/", as in
// "ui/shop.json: /: a node must be a JSON object".
void TemplateReader::Refuse(const std::string& path, const std::string& problem) {
  if (error_.empty()) {
    error_ = file_ + ": " + (path.empty() ? "/" : path) + ": " + problem;
  }
}

void TemplateReader::ReadNode(const json& json, const std::string& parentPath, TemplateNode& node) {
  if (!json.is_object()) {
    Refuse(parentPath, "a node must be a JSON object");
    return;
  }
  // Until the name is accepted the node has no path of its own, so these problems are reported at
  // the parent. A "/" would be confused with the separator used in paths.
  const auto name = json.find("name");
  if (name == json.end() || !name->is_string() || name->get<std::string>().empty() ||
      name->get<std::string>().find('/') != std::string::npos) {
    Refuse(parentPath, "a node needs a \"name\" without \"/\"");
    return;
  }
  node.name = name->get<std::string>();
  // Set before ReadFields, because components, children and messages all use it: parent "/Shop"
  // and name "Buy" give "/Shop/Buy".
  node.path = parentPath + "/" + node.name;
  ReadFields(json, node);
  CheckGraphics(node);
}

void TemplateReader::ReadFields(const json& json, TemplateNode& node) {
  ComponentReader components(theme_, file_, node.path, error_);
  // The JSON library's default object keeps its keys sorted, so they arrive in that order and not
  // as written in the file. No branch may rely on another key having been read first.
  for (auto it = json.begin(); it != json.end() && error_.empty(); ++it) {
    const std::string& key = it.key();
    if (key == "name") {
      continue;
    }
    if (key == "active") {
      if (!it.value().is_boolean()) {
        Refuse(node.path, "\"active\" must be true or false");
      }
      // The type is tested again because Refuse does not leave the function, and get<bool>()
      // throws on a value of another type.
      node.active = it.value().is_boolean() && it.value().get<bool>();
    } else if (key == "rect") {
      ReadRect(it.value(), node.path, node.rect);
    } else if (key == "children") {
      ReadChildren(it.value(), node);
    } else if (!components.Read(key, it.value(), node)) {
      Refuse(node.path, "unknown component \"" + key + "\"");
    }
  }
}

void TemplateReader::ReadChildren(const json& children, TemplateNode& node) {
  if (!children.is_array()) {
    Refuse(node.path, "\"children\" must be an array of nodes");
    return;
  }
  std::set<std::string> names;
  for (const auto& child : children) {
    if (!error_.empty()) {
      return;
    }
    // The reference stays good during the recursive call, which appends to this child's own list
    // and not to node.children.
    TemplateNode& read = node.children.emplace_back();
    ReadNode(child, node.path, read);
    // Siblings with the same name would have the same path, and a lookup could not tell them
    // apart.
    if (error_.empty() && !names.insert(read.name).second) {
      Refuse(read.path, "two children of one node share the name \"" + read.name + "\"");
    }
  }
}

// The order matters: the anchors decide the default pivot and size, explicit fields then replace
// those defaults, and offsets are converted last, using the final pivot.
void TemplateReader::ReadRect(const json& json, const std::string& path, RectSetup& rect) {
  UiFieldReader r(json, file_, path + ": rect", error_);
  if (!r.ok()) {
    return;
  }
  if (const auto* anchor = r.Raw("anchor")) {
    if (auto anchors = Anchors(*anchor)) {
      rect.anchorMin = anchors->first;
      rect.anchorMax = anchors->second;
    } else {
      Refuse(path, "bad anchor " + anchor->dump() + kAnchorForms);
      return;
    }
  }
  // Worked out per axis. Anchors [[0, 1], [1, 1]] stretch along x only, so the default pivot is
  // (0.5, 1) and the default size delta below is (0, 100).
  const glm::bvec2 stretched = glm::notEqual(rect.anchorMin, rect.anchorMax);
  rect.pivot = glm::mix(rect.anchorMin, glm::vec2(0.5f), stretched);
  if (const auto* pivot = r.Raw("pivot")) {
    if (auto value = Pivot(*pivot)) {
      rect.pivot = *value;
    } else {
      Refuse(path, "bad pivot " + pivot->dump() + " (a point name or [x, y])");
      return;
    }
  }
  rect.sizeDelta = glm::mix(glm::vec2(100.0f), glm::vec2(0.0f), stretched);
  r.Vec2("pos", rect.anchoredPosition);
  r.Vec2("size", rect.sizeDelta);
  // An inset of 12 starts the offsets at (12, 12) and (-12, -12), and an explicit "offsetMin" or
  // "offsetMax" then replaces its own side. With no inset, a side left out stays at 0.
  float inset = 0.0f;
  r.Number("inset", inset);
  glm::vec2 offsetMin{inset};
  glm::vec2 offsetMax{-inset};
  r.Vec2("offsetMin", offsetMin);
  r.Vec2("offsetMax", offsetMax);
  const bool byOffsets = r.Has("offsetMin") || r.Has("offsetMax") || r.Has("inset");
  if (byOffsets && (r.Has("pos") || r.Has("size"))) {
    Refuse(path, "a rect gives \"pos\" and \"size\" or offsets, not both");
  } else if (byOffsets) {
    // With pivot (0.5, 0.5), offsets [24, 0] and [-8, 0] give a size delta of (-32, 0) and a
    // position of (24 - 16, 0) = (8, 0).
    rect.sizeDelta = offsetMax - offsetMin;
    rect.anchoredPosition = offsetMin + rect.sizeDelta * rect.pivot;
  }
  r.RejectUnknownFields();
}

// Having none of a kind is fine. When ReadFields has already failed this still runs, but Refuse
// keeps the earlier message.
void TemplateReader::CheckGraphics(const TemplateNode& node) {
  const int graphics = node.image.has_value() + node.text.has_value();
  const int layouts = node.linearLayout.has_value() + node.gridLayout.has_value();
  const int controls = node.button.has_value() + node.toggle.has_value() + node.slider.has_value();
  if (graphics > 1) {
    Refuse(node.path, "a node carries one graphic: \"image\" or \"text\", not both");
  } else if (layouts > 1) {
    Refuse(node.path, "a node carries one layout group");
  } else if (controls > 1) {
    Refuse(node.path, "a node carries one control: \"button\", \"toggle\" or \"slider\"");
  }
}

// The path is looked up starting from the node that holds the field. An empty one means no
// reference was given and passes.
void TemplateReader::CheckReference(const TemplateNode& node, const char* field,
                                    const std::string& relative) {
  if (!relative.empty() && FindNode(node, relative) == nullptr) {
    Refuse(node.path, std::string("\"") + field + "\" names no node \"" + relative + "\"");
  }
}

void TemplateReader::CheckReferences(const TemplateNode& node) {
  // An absent control gives a null pointer, which the loop skips. CheckGraphics has already
  // limited a node to one control.
  for (const SelectableSetup* selectable : {node.button ? &node.button->selectable : nullptr,
                                            node.toggle ? &node.toggle->selectable : nullptr,
                                            node.slider ? &node.slider->selectable : nullptr}) {
    if (selectable != nullptr) {
      CheckReference(node, "target", selectable->target);
    }
  }
  if (node.toggle) {
    CheckReference(node, "graphic", node.toggle->graphic);
  }
  if (node.slider) {
    CheckReference(node, "fill", node.slider->fill);
    CheckReference(node, "handle", node.slider->handle);
  }
  if (node.scroll) {
    CheckReference(node, "content", node.scroll->content);
    CheckReference(node, "viewport", node.scroll->viewport);
  }
  for (const TemplateNode& child : node.children) {
    CheckReferences(child);
  }
}

}  // namespace engine::ui
