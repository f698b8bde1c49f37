#pragma once
// The gallery's 3D demo: a little water park on a turntable, drawn by the scene renderer
// behind the canvas and framed in `window`, a hole the page leaves for it.
#include "engine/ui/kit/widget_kit.h"
#include "engine/ui/rect_transform.h"

namespace scenes::gallery {

// Its colours are the theme's, through `kit`.
void BuildWorldDemo(engine::ui::RectTransform* window, const engine::ui::WidgetKit& kit);

}  // namespace scenes::gallery
