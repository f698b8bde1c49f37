#pragma once
// The pictures the park's panels swap at run time, by name (content/park/panel_sprites.json):
// each a painted icon in a theme colour, with an optional alpha.
//
//   { "toggleOn": {"icon": "check", "color": "mint"},
//     "ornaments/palm_inactive": {"icon": "star", "color": "silver", "alpha": 0.4} }
//
// An entry naming an unknown icon or colour is logged and left out; a missing name reads
// as the plain disc.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/templates/theme.h"
#include "park/menus/ui_sprite.h"

namespace scenes {

class PanelSprites {
 public:
  static PanelSprites Load(const std::filesystem::path& file, const engine::ui::Theme& theme);
  // Pure core of Load: the file's text in, the sprites it names out.
  static PanelSprites Parse(std::string_view text, const engine::ui::Theme& theme);

  UiSprite Get(const std::string& name) const;
  const std::map<std::string, UiSprite>& all() const { return sprites_; }

 private:
  std::map<std::string, UiSprite> sprites_;
};

}  // namespace scenes
