/*
 * Resolves a template's references to other templates into one plain JSON tree. ExpandNode walks
 * the nodes and hands each reference to ExpandNested, which expands a copy of the named source
 * through ExpandNode again and then lays the referring node's settings over it. One expander
 * serves one Expand call: its nesting stack, node count and error are shared by the whole
 * recursion. The first refusal is kept, and the remaining work is cut short once ok() turns false.
 */
#include "engine/ui/templates/template_expander.h"

#include <algorithm>

namespace engine::ui {
namespace {

using nlohmann::json;

// What a referring node may say about its nested template besides its components.
bool ReplacesWhole(const std::string& key) {
  return key == "name" || key == "rect" || key == "active";
}

// Lays `patch` over `base`: names, rectangles and flags replaced, component settings merged.
void LayOver(json& base, const json& patch) {
  for (auto it = patch.begin(); it != patch.end(); ++it) {
    const std::string& key = it.key();
    // These keys steer the expansion instead of being settings: ExpandNested applies "set", and
    // ExpandNode appends "children".
    if (key == "template" || key == "set" || key == "children") {
      continue;
    }
    if (!ReplacesWhole(key) && base.contains(key) && base[key].is_object() &&
        it.value().is_object()) {
      // A JSON merge patch: {"a":1,"b":2} patched with {"b":3} gives {"a":1,"b":3}, and a field
      // patched with null is removed.
      base[key].merge_patch(it.value());
    } else {
      base[key] = it.value();
    }
  }
}

// A missing or non-string name reads as empty, so paths can be formed before the node is checked.
std::string NameOf(const json& node) {
  const auto it = node.find("name");
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The node at `relative` ("Label", "Fill Area/Fill") below `node`, or null.
json* FindBelow(json& node, const std::string& relative) {
  json* current = &node;
  size_t start = 0;
  while (current != nullptr && start <= relative.size()) {
    // Without a further slash, find gives npos and min turns it into the length. For "Fill
    // Area/Fill" the parts are 0 to 9 and 10 to 14; start then becomes 15, past the length 14, and
    // the loop ends.
    const size_t slash = std::min(relative.find('/', start), relative.size());
    const std::string part = relative.substr(start, slash - start);
    json* next = nullptr;
    if (current->contains("children") && (*current)["children"].is_array()) {
      for (json& child : (*current)["children"]) {
        if (child.is_object() && NameOf(child) == part) {
          next = &child;
          break;
        }
      }
    }
    current = next;
    start = slash + 1;
  }
  return current;
}

}  // namespace

TemplateExpander::Result TemplateExpander::Expand(const TemplateSources& sources,
                                                  const std::string& name) {
  Result result;
  const auto found = sources.find(name);
  if (found == sources.end()) {
    result.error = "no template \"" + name + "\"";
    return result;
  }
  // The expander writes refusals straight into result.error, and file_ stays the outer template's
  // file even for problems inside nested ones.
  TemplateExpander expander(sources, found->second.file, result.error);
  // The outermost name goes on the stack first, so a template that refers to itself is caught at
  // its first reference.
  expander.nesting_.push_back(name);
  result.root = expander.ExpandNode(found->second.root, "", 0);
  return result;
}

void TemplateExpander::Refuse(const std::string& path, const std::string& problem) {
  if (ok()) {
    error_ = file_ + ": " + (path.empty() ? "/" : path) + ": " + problem;
  }
}

json TemplateExpander::ExpandNode(const json& node, const std::string& parentPath, int depth) {
  if (!node.is_object()) {
    Refuse(parentPath, "a child must be a JSON object");
    return json::object();
  }
  const std::string path = parentPath + "/" + NameOf(node);
  // The root has depth 0; depth 32 and node 4096 still pass. A reference counts twice, here and
  // when its nested root is expanded, but adds no depth.
  if (depth > kMaxDepth || ++nodes_ > kMaxNodes) {
    Refuse(path, "the tree is deeper than 32 levels or has more than 4096 nodes");
    return json::object();
  }
  if (!node.contains("template")) {
    // Copied key by key, so each child is copied once, as it is expanded.
    json expanded = json::object();
    for (auto it = node.begin(); it != node.end(); ++it) {
      expanded[it.key()] =
          it.key() == "children" ? ExpandedChildren(it.value(), path, depth) : it.value();
    }
    return expanded;
  }
  json expanded = ExpandNested(node, path, depth);
  // The nested template comes expanded; the referring node's own children are added to it.
  if (ok() && node.contains("children")) {
    if (!node["children"].is_array()) {
      Refuse(path, "\"children\" must be an array of nodes");
      return expanded;
    }
    // The name is taken from the expanded node because a referring node without one keeps the
    // nested root's name.
    json added = ExpandedChildren(node["children"], parentPath + "/" + NameOf(expanded), depth);
    // Indexing creates a null entry when the nested template has no children; the test below turns
    // it into an array.
    json& children = expanded["children"];
    if (!children.is_array()) {
      children = json::array();
    }
    children.insert(children.end(), added.begin(), added.end());
  }
  return expanded;
}

json TemplateExpander::ExpandedChildren(const json& children, const std::string& path, int depth) {
  if (!children.is_array()) {
    return children;
  }
  json expanded = json::array();
  for (const json& child : children) {
    // After a refusal the rest stay as they were: the result is not used.
    expanded.push_back(ok() ? ExpandNode(child, path, depth + 1) : child);
  }
  return expanded;
}

json TemplateExpander::ExpandNested(const json& node, const std::string& path, int depth) {
  const json& reference = node["template"];
  if (!reference.is_string()) {
    Refuse(path, "\"template\" must be the name of a template");
    return json::object();
  }
  const std::string name = reference.get<std::string>();
  const auto found = sources_.find(name);
  if (found == sources_.end()) {
    Refuse(path, "missing nested template \"" + name + "\"");
    return json::object();
  }
  // The second condition bounds the stack at 12 open templates and shares the refusal. A cycle
  // reads like "a -> b -> a".
  if (std::find(nesting_.begin(), nesting_.end(), name) != nesting_.end() ||
      nesting_.size() >= kMaxNesting) {
    std::string chain;
    for (const std::string& outer : nesting_) {
      chain += outer + " -> ";
    }
    Refuse(path, "cycle of templates: " + chain + name);
    return json::object();
  }
  nesting_.push_back(name);
  // Named as the referring node from the start, so paths inside read as they will be built.
  json root = found->second.root;
  if (node.contains("name")) {
    root["name"] = node["name"];
  }
  // ExpandNode appends the name itself, so "/Shop/BuyButton" is cut to "/Shop" first.
  json base = ExpandNode(root, path.substr(0, path.rfind('/')), depth);
  // Popped before the referring node's own children are expanded, so these and later siblings may
  // use the same template again.
  nesting_.pop_back();
  if (!ok()) {
    return base;
  }
  // Laid over after the nested expansion, so with several levels the outermost reference wins.
  LayOver(base, node);
  if (node.contains("set")) {
    ApplySets(base, node["set"], path);
  }
  return base;
}

void TemplateExpander::ApplySets(json& base, const json& sets, const std::string& path) {
  if (!sets.is_object()) {
    Refuse(path, "\"set\" must map node paths to settings");
    return;
  }
  for (auto it = sets.begin(); it != sets.end() && ok(); ++it) {
    json* target = FindBelow(base, it.key());
    if (target == nullptr || !it.value().is_object()) {
      Refuse(path, "\"set\" names no node \"" + it.key() + "\" of the nested template");
      return;
    }
    LayOver(*target, it.value());
  }
}

}  // namespace engine::ui
