#pragma once
// The gallery's 3D demo: a little water park on a turntable, drawn by the scene renderer
// behind the canvas and framed in `window`, a hole the page leaves for it.
#include "engine/ui/rect_transform.h"

namespace scenes::gallery {

void BuildWorldDemo(engine::ui::RectTransform* window);

}  // namespace scenes::gallery
