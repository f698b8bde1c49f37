#pragma once
// The engine's clocks, advanced once per frame by the Loop. Game time is scaled by
// timeScale; "real" time is the sum of unscaled frame times, so a headless simulation
// stepping fixed frames sees the same real time a player would.

namespace engine {

struct Time {
  static inline float deltaTime = 0.0f;          // scaled frame time
  static inline float unscaledDeltaTime = 0.0f;  // frame time before scaling
  static inline float timeScale = 1.0f;
  static inline float fixedDeltaTime = 0.02f;
  static inline double time = 0.0;  // scaled seconds since start-up
  static inline double unscaledTime = 0.0;
  static inline double timeSinceLevelLoad = 0.0;  // scaled seconds since the last scene load
  static inline double realtimeSinceStartup = 0.0;
  static inline long long frameCount = 0;
  static inline bool inFixedTimeStep = false;

  static void Reset();
};

}  // namespace engine
