#pragma once
// The boosters on the park screen's HUD: the ten-minute profit doubling, the round-booster
// offer with its three boosters and their countdown badges, the drone with its flight layer
// and its two reward panels, and the booster tuning — bound by node name to the HUD's
// "BoostButtons", "RoundBooster", "Drone" and "DroneReward" nodes while the canvas is still
// inactive.
#include "engine/ui/templates/template_view.h"
#include "scenes/game_content.h"

namespace scenes {

void BuildBoosterHud(const engine::ui::TemplateView& hud, const GameContent& content);

}  // namespace scenes
