/*
 * Checks when events reach their handlers and which are refused. Before the first frame an event
 * that has a handler is held back; after it, SendEvent calls the handlers directly. An event must
 * match a declared id, item count and item types. Handlers write to the shared list heard, which
 * the tests compare.
 */
#include "puzzle/framework/events/event_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "support/loop_fixture.h"

namespace {

class PuzzleEvents : public quillon::EventManager<PuzzleEvents> {
 protected:
  // word_found carries a string and an int, in that order; level_done carries nothing.
  EventDataTypes GetEventDataTypes() const override {
    return {{"word_found", {typeid(std::string), typeid(int)}}, {"level_done", {}}};
  }
};

class EventManagerTest : public testing_support::LoopFixture {
 protected:
  EventManagerTest() {
    events = engine::GameObject::Create("events")->AddComponent<PuzzleEvents>();
  }
  // Each entry holds the label, the event id and the number of items, so one list shows both who
  // was called and in what order.
  PuzzleEvents::EventHandler Record(const std::string& who) {
    return [this, who](const std::string& id, const PuzzleEvents::EventData& data) {
      heard.push_back(who + ":" + id + ":" + std::to_string(data.size()));
    };
  }
  PuzzleEvents* events;
  std::vector<std::string> heard;
};

TEST_F(EventManagerTest, AnEarlyEventReachesHandlersRegisteredBeforeTheFirstFrame) {
  events->RegisterEventHandler("level_done", Record("a"));
  events->SendEvent("level_done", {});
  // Registered after the send but still reached, since the handlers are looked up when the held
  // event goes out.
  events->RegisterEventHandler("level_done", Record("b"));
  EXPECT_TRUE(heard.empty());
  StepFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"a:level_done:0", "b:level_done:0"}));
  // A second frame must not deliver the same event again.
  StepFrames(1);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(EventManagerTest, AfterTheFirstFrameEventsGoOutAtOnceInRegistrationOrder) {
  StepFrames(1);
  events->RegisterEventHandler("word_found", Record("b"));
  events->RegisterEventHandler("word_found", Record("a"));
  events->SendEvent("word_found", {std::string("sea"), 3});
  EXPECT_EQ(heard, (std::vector<std::string>{"b:word_found:2", "a:word_found:2"}));
}

TEST_F(EventManagerTest, UnregisterRemovesOneRegistration) {
  StepFrames(1);
  const auto first = events->RegisterEventHandler("level_done", Record("a"));
  events->RegisterEventHandler("level_done", Record("a"));
  // Both handlers do the same, so only the value returned by the first registration tells them
  // apart.
  events->UnRegisterEventHandler("level_done", first);
  events->SendEvent("level_done", {});
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EventManagerTest, MismatchedEventsAreRefusedWithTheirMessage) {
  // Past the first frame a valid event would arrive at once, so an empty list at the end means
  // refusal and not delay.
  StepFrames(1);
  events->RegisterEventHandler("word_found", Record("a"));
  events->RegisterEventHandler("unknown", Record("a"));
  struct Case {
    std::string id;
    PuzzleEvents::EventData data;
    std::string message;
  };
  // The last case passes a long where an int is declared: types must match exactly, without
  // conversion. A registered handler does not make the id unknown valid.
  const std::vector<Case> cases{
      {"unknown", {}, "Event Id does not exists in the data types dictionary, eventId: unknown"},
      {"word_found",
       {std::string("sea")},
       "Number of data items does not match number of types the event is expecting, eventId: "
       "word_found"},
      {"word_found",
       {std::string("sea"), 3L},
       "Mismatched data type for event, eventId: word_found"},
  };
  for (const Case& c : cases) {
    engine::Log::Capture log;
    events->SendEvent(c.id, c.data);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[EventManager]", c.message)) << c.message;
  }
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventManagerTest, AnEventWithNoHandlersIsDropped) {
  // With no handler at the time of sending, the event is not held, so one added before the frame
  // hears nothing.
  events->SendEvent("level_done", {});
  events->RegisterEventHandler("level_done", Record("late"));
  StepFrames(1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
