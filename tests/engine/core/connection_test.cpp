/*
 * Checks that a Connection runs its end callback exactly once, and that connections a component
 * hands to KeepWhileEnabled last only as long as it is enabled. The component tests share one
 * counter, raised in OnEnable and lowered by the callback, so its value is the number of
 * connections still open.
 */
#include <gtest/gtest.h>

#include "engine/core/connection.h"
#include "engine/core/instantiate.h"
#include "support/loop_fixture.h"

namespace {

using engine::Connection;
using engine::GameObject;

// Counts the connections it holds that are still live: each one it makes adds one, each
// end takes one off.
struct Listener : engine::Component {
  int* live = nullptr;
  void OnEnable() override {
    ++*live;
    // Captures the counter pointer by value rather than the component, so the callback does not
    // need the component when it runs.
    KeepWhileEnabled(Connection([counter = live] { --*counter; }));
  }
};

class ConnectionTest : public testing_support::LoopFixture {
 protected:
  int live = 0;
};

TEST(Connection, EndsOnceWhenDisconnectedDroppedOrReplaced) {
  int ends = 0;
  {
    Connection connection([&] { ++ends; });
    EXPECT_TRUE(connection.connected());
    connection.Disconnect();
    connection.Disconnect();
    EXPECT_FALSE(connection.connected());
  }
  EXPECT_EQ(ends, 1);
  {
    Connection kept([&] { ++ends; });
    Connection moved = std::move(kept);
    EXPECT_FALSE(kept.connected()) << "a moved-from connection is empty";
    // Replacing runs the first callback, taking ends from 1 to 2. Leaving the block ends the
    // replacement, giving 12, and the emptied kept adds nothing.
    moved = Connection([&] { ends += 10; });
    EXPECT_EQ(ends, 2) << "the replaced one ended";
  }
  EXPECT_EQ(ends, 12);
}

TEST_F(ConnectionTest, AComponentsConnectionsEndWhenItIsDisabledDeactivatedOrDestroyed) {
  GameObject* object = GameObject::Create("listener");
  // Inactive while the component is added, since OnEnable would otherwise run with live still
  // null.
  object->SetActive(false);
  Listener* listener = object->AddComponent<Listener>();
  listener->live = &live;
  object->SetActive(true);
  EXPECT_EQ(live, 1);
  listener->SetEnabled(false);
  EXPECT_EQ(live, 0);
  listener->SetEnabled(true);
  object->SetActive(false);
  EXPECT_EQ(live, 0);
  object->SetActive(true);
  EXPECT_EQ(live, 1);
  engine::Destroy(object);
  StepFrames(1);
  EXPECT_EQ(live, 0);
}

TEST_F(ConnectionTest, ACopyMakesItsOwnConnectionsAndEndsOnlyThose) {
  GameObject* object = GameObject::Create("listener");
  object->SetActive(false);
  object->AddComponent<Listener>()->live = &live;
  object->SetActive(true);
  GameObject* copy = engine::Instantiate(*object);
  // The copied live pointer leads to the same counter, so the copy's own OnEnable brings it to 2.
  EXPECT_EQ(live, 2);
  copy->SetActive(false);
  EXPECT_EQ(live, 1);
  object->SetActive(false);
  EXPECT_EQ(live, 0);
}

}  // namespace
