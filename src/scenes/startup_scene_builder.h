#pragma once

namespace scenes {

// The start-up scene: the preloader that loads the park, and its loading screen, which
// stays up over the park until the park has settled and then fades out.
void BuildStartupScene();

}  // namespace scenes
