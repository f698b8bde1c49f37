#pragma once
// A fresh engine loop per test, stepped by hand at 30 frames a second, with a data folder
// and preferences store of its own so no test sees another's saves.
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/loop.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "support/temp_dir.h"

namespace testing_support {

class LoopFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  LoopFixture() {
    engine::Application::Reset();
    engine::Application::SetPersistentDataPath(dataDir.path());
    engine::Prefs::Open(dataDir.path());
  }

  void StepFrames(int frames, float dt = kFrame) {
    for (int i = 0; i < frames; ++i) {
      loop.Step(dt);
    }
  }
  // Steps whole frames until `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, float dt = kFrame) {
    StepFrames(static_cast<int>(seconds / dt + 0.5), dt);
  }

  // Unload before the test's own members go, since OnDestroy hooks may still use them.
  void TearDown() override { loop.scenes().UnloadAll(); }

  TempDir dataDir;
  engine::Loop loop;
};

}  // namespace testing_support
