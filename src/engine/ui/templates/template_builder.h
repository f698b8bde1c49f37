#pragma once
// Makes the objects of a checked template under a parent: one object per node, its
// rectangle placed, its components added in one fixed order (canvas, canvas group,
// graphic, mask, layout, fitter, layout element, control, scroll view) and set, then the
// references between nodes connected. Every instance is built fresh from the description,
// so no instance shares or points into another.
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/templates/template_node.h"
#include "engine/ui/templates/template_view.h"

namespace engine::ui {

class TemplateBuilder {
 public:
  static TemplateView Build(const std::string& name, const TemplateNode& root, Transform* parent);

 private:
  explicit TemplateBuilder(TemplateView& view) : view_(view) {}

  RectTransform* BuildNode(const TemplateNode& node, Transform* parent, const std::string& path);
  void Connect(const TemplateNode& node, RectTransform* rect);

  TemplateView& view_;
};

}  // namespace engine::ui
