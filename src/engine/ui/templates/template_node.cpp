/*
 * Finds a template node by relative path, one name per recursive call: "Fill Area/Fill" looks for
 * "Fill Area", then "Fill" below it. Among siblings sharing a name, the first is taken.
 */
#include "engine/ui/templates/template_node.h"

#include <algorithm>

namespace engine::ui {

const TemplateNode* FindNode(const TemplateNode& from, std::string_view relative) {
  if (relative.empty() || relative == ".") {
    return &from;
  }
  const size_t slash = std::min(relative.find('/'), relative.size());
  const std::string_view first = relative.substr(0, slash);
  for (const TemplateNode& child : from.children) {
    if (child.name == first) {
      return slash == relative.size() ? &child : FindNode(child, relative.substr(slash + 1));
    }
  }
  return nullptr;
}

}  // namespace engine::ui
