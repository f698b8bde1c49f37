#pragma once
// "ads_lab", a development aid: the park scene with the ads lab panel over it
// (`splashfall --scene ads_lab`).
#include "scenes/game_content.h"

namespace scenes {

inline constexpr const char* kAdsLabScene = "ads_lab";

void BuildAdsLabScene(const GameContent& content);

}  // namespace scenes
