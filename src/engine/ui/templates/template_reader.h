#pragma once
// Turns a template's expanded JSON into a checked TemplateNode tree, reading every theme
// name through `theme`. Each node is an object:
//
//   {"name": "Coins", "active": true,
//    "rect": {"anchor": "top-left", "pivot": "top-left", "pos": [24, -16], "size": [300, 80]},
//    "image": {...}, "text": {...}, ...        (see ComponentReader for the components)
//    "children": [ ... ]}
//
// The rectangle: "anchor" is a point ("top-left", "top", ..., "center", ..., "bottom-right"),
// a span ("stretch", "top-stretch", "middle-stretch", "bottom-stretch", "left-stretch",
// "center-stretch", "right-stretch"), [x, y] or [[minX, minY], [maxX, maxY]]; "pivot" a
// point or [x, y] (by default the anchor along an axis where the anchors meet, else the
// middle); then either "pos" and "size" (anchored position and size delta, y up) or
// "offsetMin" and "offsetMax" (or "inset": n for n in from every edge). A span defaults to
// filling the parent, a point to 100 × 100.
//
// Every problem names the file and the node's path: "ui/shop.json: /Shop/Buy: unknown text
// style "hedaer"". Pure, and bounded by the expander's limits.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/templates/template_node.h"
#include "engine/ui/templates/theme.h"

namespace engine::ui {

struct TemplateResult {
  TemplateNode root;
  std::string error;
  bool ok() const { return error.empty(); }
};

class TemplateReader {
 public:
  static TemplateResult Read(const nlohmann::json& root, const std::string& file,
                             const Theme& theme);

 private:
  TemplateReader(const std::string& file, const Theme& theme, std::string& error)
      : file_(file), theme_(theme), error_(error) {}

  void ReadNode(const nlohmann::json& json, const std::string& parentPath, TemplateNode& node);
  void ReadFields(const nlohmann::json& json, TemplateNode& node);
  void ReadChildren(const nlohmann::json& children, TemplateNode& node);
  void ReadRect(const nlohmann::json& json, const std::string& path, RectSetup& rect);
  void CheckGraphics(const TemplateNode& node);
  void CheckReferences(const TemplateNode& node);
  void CheckReference(const TemplateNode& node, const char* field, const std::string& relative);
  void Refuse(const std::string& path, const std::string& problem);

  const std::string& file_;
  const Theme& theme_;
  std::string& error_;
};

}  // namespace engine::ui
