/*
 * Turns a click on this object into the OPEN_CASTLE_MENU event.
 */
#include "park/sim/scene_tap_listerner.h"

#include "park/core/event_manager.h"

void SceneTapListerner::OnPointerClick(engine::ui::PointerEventData& /*eventData*/) {
  EventManager::TriggerEvent(EventKind::OPEN_CASTLE_MENU);
}
