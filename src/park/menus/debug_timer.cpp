/*
 * Adds each frame's time to a running total and redraws the label from it; disabling stops the
 * count but keeps the total.
 */
#include "park/menus/debug_timer.h"

#include "engine/core/time.h"
#include "park/core/utilities.h"

void DebugTimer::OnEnable() {
  OnClick(clearBtn, [this] { ClearTimer(); });
}

void DebugTimer::OnDisable() {
  RemoveClicks(clearBtn);
}

void DebugTimer::Update() {
  timerSeconds += engine::Time::deltaTime;
  if (engine::ui::Text* text = timerTxt.get()) {
    text->SetText(Utilities::FloatToTime(timerSeconds, kFormat));
  }
}

void DebugTimer::ClearTimer() {
  timerSeconds = 0.0f;
}
