#pragma once
// The puzzle's classes animate through the framework's one UIAnimation; this name lets them
// say Lexigrid::UIAnimation as the rest of the puzzle's code does.
#include "puzzle/framework/ui/ui_animation.h"

namespace Lexigrid {

using UIAnimation = quillon::UIAnimation;

}  // namespace Lexigrid
