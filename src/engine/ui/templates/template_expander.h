#pragma once
// Expands nested templates inside a template's JSON, before it is checked. A node
//
//   {"template": "button_primary", "name": "BuyButton", "rect": {...},
//    "image": {"color": "mint"}, "set": {"Label": {"text": {"text": "Buy"}}}}
//
// becomes the root of button_primary with, laid over it: the node's name, rectangle and
// active flag (replaced whole); its component settings (merged field by field into the
// nested template's); its children (added after the nested template's); and for each path
// in "set", relative to the nested root, the same laid over that node. A template that is
// missing or that nests itself, directly or through others, is refused.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/templates/template_source.h"

namespace engine::ui {

class TemplateExpander {
 public:
  static constexpr int kMaxDepth = 32;
  static constexpr int kMaxNodes = 4096;
  static constexpr int kMaxNesting = 12;

  struct Result {
    nlohmann::json root;
    std::string error;
    bool ok() const { return error.empty(); }
  };

  static Result Expand(const TemplateSources& sources, const std::string& name);

 private:
  TemplateExpander(const TemplateSources& sources, const std::string& file, std::string& error)
      : sources_(sources), file_(file), error_(error) {}

  nlohmann::json ExpandNode(const nlohmann::json& node, const std::string& parentPath, int depth);
  nlohmann::json ExpandNested(const nlohmann::json& node, const std::string& path, int depth);
  nlohmann::json ExpandedChildren(const nlohmann::json& children, const std::string& path,
                                  int depth);
  void ApplySets(nlohmann::json& base, const nlohmann::json& sets, const std::string& path);
  void Refuse(const std::string& path, const std::string& problem);
  bool ok() const { return error_.empty(); }

  const TemplateSources& sources_;
  const std::string& file_;
  std::string& error_;
  std::vector<std::string> nesting_;  // the templates being expanded, outermost first
  int nodes_ = 0;
};

}  // namespace engine::ui
