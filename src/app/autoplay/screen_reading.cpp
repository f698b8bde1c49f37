/*
 * Finds nodes in a snapshot by walking its flat node list and comparing names and path strings, so
 * being inside a parent is just a path prefix. The pointers returned point into the snapshot and
 * last only as long as its nodes do. A failed lookup gives null, which Pressable accepts.
 */
#include "app/autoplay/screen_reading.h"

#include <cctype>

namespace app::autoplay {

const UiNode* Named(const UiSnapshot& screen, std::string_view name, std::string_view within) {
  for (const UiNode& node : screen.nodes) {
    if (node.name == name && node.path.find(within) != std::string::npos) {
      return &node;
    }
  }
  return nullptr;
}

const UiNode* Inside(const UiSnapshot& screen, const UiNode& parent, std::string_view name) {
  // The added slash keeps "/a/panel2/x" from counting as inside "/a/panel".
  const std::string prefix = parent.path + "/";
  for (const UiNode& node : screen.nodes) {
    if (node.name == name && node.path.starts_with(prefix)) {
      return &node;
    }
  }
  return nullptr;
}

std::vector<const UiNode*> Children(const UiSnapshot& screen, const UiNode& parent) {
  const std::string prefix = parent.path + "/";
  std::vector<const UiNode*> children;
  for (const UiNode& node : screen.nodes) {
    // No further slash after the prefix means a direct child: under "/a", "/a/b" passes and
    // "/a/b/c" does not.
    if (node.path.starts_with(prefix) && node.path.find('/', prefix.size()) == std::string::npos) {
      children.push_back(&node);
    }
  }
  return children;
}

std::string TextInside(const UiSnapshot& screen, const UiNode& parent, std::string_view name) {
  const UiNode* node = Inside(screen, parent, name);
  return node && node->text ? *node->text : std::string();
}

bool Pressable(const UiNode* node) {
  // A node that doesn't say whether it is interactable counts as not pressable.
  return node != nullptr && node->interactable.value_or(false);
}

std::optional<int> FirstNumber(std::string_view text) {
  size_t begin = 0;
  while (begin < text.size() && !std::isdigit(static_cast<unsigned char>(text[begin]))) {
    ++begin;
  }
  if (begin == text.size()) {
    return std::nullopt;
  }
  int value = 0;
  // Stops at the first character that isn't a digit, so "1,250" gives 1.
  for (size_t i = begin; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
       ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace app::autoplay
