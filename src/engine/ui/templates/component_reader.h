#pragma once
// Reads the settings of one toolkit component of a template node, turning the theme's names
// (colours, text styles, radii, shadows, spacing, tints, icons) into their values. Each
// component is a field of the node named after it:
//
//   "image":         {"color": "card", "alpha": 0.5, "icon": "coin", "corner": "card",
//                     "shadow": "card", "type": "simple|sliced|filled",
//                     "fill": {"method": "horizontal|vertical|radial90|radial180|radial360",
//                              "origin": 0, "amount": 0.5, "clockwise": true},
//                     "preserveAspect": false, "raycastTarget": true}
//   "text":          {"text": "Buy", "style": "title", "color": "sun", "align": "center",
//                     "wrap": true, "richText": true, "bestFit": false (shrinks to fit),
//                     "raycastTarget": false}
//   "button":        {"transition": "colorTint|spriteSwap|none", "tint": "strong",
//                     "interactable": true, "target": "Face"}
//   "toggle":        button's fields and {"isOn": true, "graphic": "Box/Check", "fade": true}
//   "slider":        button's fields and {"fill": "Fill Area/Fill", "handle": "...",
//                     "direction": "leftToRight|rightToLeft|bottomToTop|topToBottom",
//                     "min": 0, "max": 1, "value": 0, "wholeNumbers": false}
//   "scroll":        {"content": "Content", "viewport": ".", "horizontal": true,
//                     "vertical": true, "movement": "elastic|clamped|unrestricted",
//                     "inertia": true, "elasticity": 0.1, "deceleration": 0.135,
//                     "sensitivity": 40}
//   "horizontalLayout", "verticalLayout":
//                    {"padding": 8 or [left, right, top, bottom], "spacing": 12 or "m",
//                     "align": "top-left", "controlWidth", "controlHeight",
//                     "expandWidth", "expandHeight", "reverse"}
//   "gridLayout":    {"padding", "align", "cellSize": [w, h], "spacing": [x, y],
//                     "startCorner": "top-left", "startAxis": "horizontal|vertical",
//                     "columns": 3 or "rows": 2}
//   "sizeFitter":    {"horizontal": "unconstrained|min|preferred", "vertical": ...}
//   "layoutElement": {"minSize": [w, h], "preferredSize": [w, h], "flexibleSize": [w, h],
//                     "ignoreLayout": false, "priority": 1}   (-1: not given)
//   "canvasGroup":   {"alpha": 1, "interactable": true, "blocksRaycasts": true,
//                     "ignoreParentGroups": false}
//   "mask":          {}   (clips the children to the node's rectangle)
//   "canvas":        {"sortingOrder": 0, "referenceResolution": [1080, 1920], "match": 0}
#include <string>

#include "engine/ui/templates/template_node.h"
#include "engine/ui/templates/theme.h"
#include "engine/ui/templates/ui_field_reader.h"

namespace engine::ui {

class ComponentReader {
 public:
  // Problems are worded "<file>: <nodePath>: ..." into `error`.
  ComponentReader(const Theme& theme, const std::string& file, std::string nodePath,
                  std::string& error)
      : theme_(theme), file_(file), nodePath_(std::move(nodePath)), error_(error) {}

  // Reads the component `kind` from `settings` into `node`; false for an unknown kind.
  bool Read(const std::string& kind, const nlohmann::json& settings, TemplateNode& node);

 private:
  void ReadImage(UiFieldReader& r, ImageSetup& image);
  void ReadFill(UiFieldReader& r, ImageSetup& image);
  void ReadText(UiFieldReader& r, TextSetup& text);
  void ReadSelectable(UiFieldReader& r, SelectableSetup& selectable);
  void ReadToggle(UiFieldReader& r, ToggleSetup& toggle);
  void ReadSlider(UiFieldReader& r, SliderSetup& slider);
  void ReadScroll(UiFieldReader& r, ScrollSetup& scroll);
  void ReadLinear(UiFieldReader& r, LinearLayoutSetup& layout);
  void ReadGrid(UiFieldReader& r, GridLayoutSetup& grid);
  void ReadFitter(UiFieldReader& r, FitterSetup& fitter);
  void ReadElement(UiFieldReader& r, LayoutElementSetup& element);
  void ReadGroup(UiFieldReader& r, CanvasGroupSetup& group);
  void ReadCanvas(UiFieldReader& r, CanvasSetup& canvas);

  void Padding(UiFieldReader& r, RectOffset& padding);
  // A number, or the name of a theme value in `table` ("what" words the refusal).
  void NumberOrName(UiFieldReader& r, const char* field, const std::map<std::string, float>& table,
                    const char* what, float& out);
  void PaletteColor(UiFieldReader& r, const char* field, glm::vec4& out);
  // The theme entry `name` of `table`, or a refusal "unknown <what> "<name>"".
  template <class T>
  const T* Named(const std::map<std::string, T>& table, const std::string& name, const char* what);
  void Refuse(const std::string& problem);

  const Theme& theme_;
  const std::string& file_;
  std::string nodePath_;
  std::string& error_;
};

}  // namespace engine::ui
