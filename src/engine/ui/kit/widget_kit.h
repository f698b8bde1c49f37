#pragma once
// The one widget kit every screen is built from — the gallery, the HUD, the ad overlays and
// the puzzle's screens alike. The widgets themselves are templates in content/ui/ styled by
// the theme ("card", "button_primary", "toggle", "slider", "chip", "swatch", "list_row");
// a screen's own template nests them, and code asks the kit only for what varies at run
// time: rows of a list, cells of a grid, a caption or a colour.
//
//   WidgetKit kit(library);
//   TemplateView row = kit.Make("list_row", content, "Row 7");
//   kit.SetCaption(row, "Name", "Row 7");
//   row.Find<Image>("")->SetColor(kit.Color("cardAlt"));
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/templates/template_library.h"
#include "engine/ui/templates/template_view.h"

namespace engine::ui {

class WidgetKit {
 public:
  explicit WidgetKit(const TemplateLibrary& library) : library_(library) {}

  // A fresh widget from the kit's template `widget` under `parent`, named `name`.
  TemplateView Make(const std::string& widget, Transform* parent, const std::string& name) const;
  // Sets the text of the node at `path` of `view` (a label, a caption).
  static void SetCaption(const TemplateView& view, std::string_view path, std::string caption);
  // The theme's colour `name`; magenta, logged, when the theme has none.
  glm::vec4 Color(const std::string& name) const;
  // A colour of the rainbow, for telling many things apart (list rows, grid cells): `turns`
  // round the colour wheel, whole turns ignored.
  static glm::vec4 Hue(float turns, float saturation = 0.6f, float value = 0.95f);

  const TemplateLibrary& library() const { return library_; }

 private:
  const TemplateLibrary& library_;
};

}  // namespace engine::ui
