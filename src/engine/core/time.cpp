/*
 * Puts the clocks back to their start-up values, the same ones the header initialises them with.
 */
#include "engine/core/time.h"

namespace engine {

void Time::Reset() {
  deltaTime = 0.0f;
  unscaledDeltaTime = 0.0f;
  timeScale = 1.0f;
  fixedDeltaTime = 0.02f;
  time = 0.0;
  unscaledTime = 0.0;
  timeSinceLevelLoad = 0.0;
  realtimeSinceStartup = 0.0;
  frameCount = 0;
  inFixedTimeStep = false;
}

}  // namespace engine
