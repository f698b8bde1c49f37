#pragma once

namespace scenes {

// The start-up scene: the loading screen and the preloader that loads the park.
void BuildStartupScene();

}  // namespace scenes
