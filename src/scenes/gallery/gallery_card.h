#pragma once
// One card of the gallery page as its binders see it: the page's template view, the card's
// path in it, and the widget kit for what the card makes at run time.
#include <string>
#include <string_view>

#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/templates/template_view.h"

namespace scenes::gallery {

struct GalleryCard {
  const engine::ui::TemplateView& page;
  std::string path;  // "Page/Buttons & toggles"
  const engine::ui::WidgetKit& kit;

  template <class T>
  T* Find(std::string_view node) const {
    return page.Find<T>(path + "/" + std::string(node));
  }
  engine::ui::RectTransform* Rect(std::string_view node) const {
    return page.Rect(path + "/" + std::string(node));
  }
};

}  // namespace scenes::gallery
