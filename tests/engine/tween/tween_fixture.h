#pragma once
// A loop with a few objects to animate, stepped at 30 frames a second, and a journal that
// callbacks write to so tests can check the order things happened in.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/tween_manager.h"
#include "support/loop_fixture.h"

namespace tween_testing {

using Journal = std::vector<std::string>;

class TweenFixture : public testing_support::LoopFixture {
 protected:
  engine::Transform* MakeObject(const std::string& name = "object") {
    return engine::GameObject::Create(name)->transform();
  }
  engine::tween::TweenManager& manager() { return loop.Service<engine::tween::TweenManager>(); }
  // A callback that writes `entry` to the journal.
  std::function<void()> Note(std::string entry) {
    return [this, entry] { journal.push_back(entry); };
  }
  float X() const { return object->localPosition().x; }

  Journal journal;
  engine::Transform* object = MakeObject();
};

}  // namespace tween_testing
