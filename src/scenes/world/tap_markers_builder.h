#pragma once
// The marker that pops up wherever the park is touched: a screen canvas above the park (it
// takes no pointer input) holding the ScreenTap component and its marker template, a ring
// that grows quickly when its animation's "Start" trigger is set.
#include "park/sim/screen_tap/screen_tap.h"

namespace scenes {

Features::ScreenTap::ScreenTap* BuildTapMarkers();

}  // namespace scenes
