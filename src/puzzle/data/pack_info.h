#pragma once
// One pack of the puzzle catalogue: its title, its theme colour (tints the wheel, the
// selection line and box, board cells and list items), the background picture behind its
// level list, its levels and the level-complete popup, and its categories in order.
// `backgroundStyle` is what that picture is drawn from.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/sprite.h"
#include "puzzle/data/category_info.h"
#include "puzzle/data/pack_background.h"

namespace Lexigrid {

struct PackInfo {
  std::string packName;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  engine::ui::SpritePtr background;
  PackBackground backgroundStyle;
  std::vector<CategoryInfo> categoryInfos;
};

}  // namespace Lexigrid
