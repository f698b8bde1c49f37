#pragma once
// Looking things up on the visible UI the way the bot reads it: by node name, inside a panel
// (a node whose path holds the panel's name), and the text under a node.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_snapshot.h"

namespace app::autoplay {

using engine::ui::UiNode;
using engine::ui::UiSnapshot;

// The first visible node called `name` whose path contains `within` ("" for anywhere).
const UiNode* Named(const UiSnapshot& screen, std::string_view name, std::string_view within = "");
// The first node called `name` inside `parent` (its subtree).
const UiNode* Inside(const UiSnapshot& screen, const UiNode& parent, std::string_view name);
// The visible direct children of `parent`, in drawing order.
std::vector<const UiNode*> Children(const UiSnapshot& screen, const UiNode& parent);
// The text of that node, or "".
std::string TextInside(const UiSnapshot& screen, const UiNode& parent, std::string_view name);
// Whether a press would be taken: a button that is interactable.
bool Pressable(const UiNode* node);
// The number in "Level 12" or "3/10"'s first part; nothing when there is none.
std::optional<int> FirstNumber(std::string_view text);

}  // namespace app::autoplay
