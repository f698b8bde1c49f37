/*
 * Records built nodes by path and looks them up again, giving null with a warning when a path is
 * unknown or its object is gone.
 */
#include "engine/ui/templates/template_view.h"

namespace engine::ui {

void TemplateView::Add(std::string path, GameObject* object) {
  if (path.empty()) {
    root_ = RectTransform::Of(object);
  }
  // The root is stored here as well, so FindObject("") finds it. Adding a path again replaces the
  // earlier object.
  nodes_[std::move(path)] = object;
}

GameObject* TemplateView::FindObject(std::string_view path) const {
  const auto found = nodes_.find(path);
  GameObject* object = found == nodes_.end() ? nullptr : found->second.get();
  if (object == nullptr) {
    Log::Warning("[UiTemplate]", "{}: no node \"{}\"", name_, path);
  }
  return object;
}

}  // namespace engine::ui
