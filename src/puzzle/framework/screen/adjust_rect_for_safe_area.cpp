/*
 * Insets an element's top and bottom edges by the safe area's margins, once at start and again
 * whenever AdjustScreen is called. It sets the offsets rather than adding to them, so repeated
 * calls do not pile up, and leaves the horizontal offsets alone.
 */
#include "puzzle/framework/screen/adjust_rect_for_safe_area.h"

#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"
#include "puzzle/framework/utilities/utilities.h"

namespace quillon {

void AdjustRectForSafeArea::Start() {
  AdjustScreen();
}

void AdjustRectForSafeArea::AdjustScreen() {
  engine::ui::RectTransform* rect = RectT();
  engine::ui::Canvas* canvas = Utilities::GetCanvas(transform());
  if (!rect || !canvas) {
    return;
  }
  const float scale = canvas->scaleFactor();
  const engine::ui::Rect safe = engine::ui::Screen::safeArea();
  // The engine measures the safe area from the bottom of the screen, y up.
  const float bottomMargin = safe.y;
  // With a height of 2400, a safe area from 60 to 2300 and a scale of 2, the margins are 100 and
  // 60 pixels, giving a top offset of -50 and a bottom offset of 30.
  const float topMargin = static_cast<float>(engine::ui::Screen::height()) - safe.yMax();
  rect->SetOffsetMax({rect->offsetMax().x, -topMargin / scale});
  rect->SetOffsetMin({rect->offsetMin().x, bottomMargin / scale});
}

}  // namespace quillon
