#pragma once
// A decoration of one location, bought level by level; every owned level adds 1 % experience.
#include <string>
#include <vector>

#include "park/core/ornament_level_parameters.h"

struct Ornament {
  std::string ornamentDisplayName;
  std::string ornamentName;  // key in the player's ornamentLevels map and in the scene
  // Sprite names, resolved by the scene builder.
  std::string activeSprite;
  std::string inActiveSprite;
  std::vector<OrnamentLevelParameters> levels;
};
