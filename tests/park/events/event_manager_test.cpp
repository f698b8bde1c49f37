/*
 * Exercises EventManager, the bus through which park components hear events. A Subscriber
 * registers when it is enabled, and TriggerEvent then calls the listeners, which write their tags
 * into a journal shared through the fixture. The tests compare that journal with the expected
 * order. Most of them start with a bus made in SetUp; the last fixture leaves it out to cover
 * listeners that register first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "park/core/event_manager.h"
#include "support/loop_fixture.h"

namespace {

using Journal = std::vector<std::string>;

// Subscribes while enabled, as every park component does.
class Subscriber : public engine::Component {
 public:
  Subscriber(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  // An optional hook that lets a test change the subscriptions while an event is being delivered.
  std::function<void()> onHear;

  void OnEnable() override {
    // The lambda captures this, so the connection must not outlast the component; tying it to the
    // enabled state takes care of that.
    KeepWhileEnabled(EventManager::StartListening(EventKind::LEVEL_UP, [this] { Hear(); }));
  }
  void Hear() {
    journal_->push_back(tag_);
    // Calling an empty std::function throws, hence the check. The tag is already in the journal,
    // so the hook cannot change the recorded order.
    if (onHear) {
      onHear();
    }
  }

 private:
  Journal* journal_;
  std::string tag_;
};

class EventManagerTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override { bus = MakeBus(); }
  static EventManager* MakeBus() {
    return engine::GameObject::Create("bus")->AddComponent<EventManager>();
  }
  Subscriber* Add(const std::string& tag) {
    return engine::GameObject::Create(tag)->AddComponent<Subscriber>(&journal, tag);
  }
  // Makes a listener without a component. Nothing else holds its registration, so the caller must
  // keep the returned connection for as long as it should hear.
  EventManager::Action Note(const std::string& tag) {
    return [this, tag] { journal.push_back(tag); };
  }
  EventManager* bus = nullptr;
  Journal journal;
};

// The journal is not cleared between the three events: "a", "b" come from the first, "b" from the
// second and "b", "a" from the third. Enabling again registers anew, which puts a behind b.
TEST_F(EventManagerTest, ListenersRunInOrderAndOnlyWhileEnabled) {
  Subscriber* a = Add("a");
  Add("b");
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  EXPECT_EQ(journal, (Journal{"a", "b"}));
  a->SetEnabled(false);
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  a->SetEnabled(true);
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  EXPECT_EQ(journal, (Journal{"a", "b", "b", "b", "a"}));
}

// Leaving takes effect at once, while joining waits for the next event. In the first round a
// switches b off before its turn, and "late" is added but not called.
TEST_F(EventManagerTest, DispatchUsesTheListAsItStoodWhenItBegan) {
  Subscriber* a = Add("a");
  Subscriber* b = Add("b");
  Subscriber* late = nullptr;
  a->onHear = [&] {
    b->gameObject()->SetActive(false);  // unsubscribes b during the dispatch
    // The hook runs again on the second event, and without this check it would add another
    // subscriber.
    if (!late) {
      late = Add("late");  // subscribes during the dispatch
    }
  };
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  EXPECT_EQ(journal, (Journal{"a", "b"}));
  journal.clear();
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  EXPECT_EQ(journal, (Journal{"a", "late"}));
}

TEST_F(EventManagerTest, EachConnectionIsOneRegistration) {
  engine::Connection first = EventManager::StartListening(EventKind::LOCATION_SWITCHED, Note("x"));
  engine::Connection second = EventManager::StartListening(EventKind::LOCATION_SWITCHED, Note("x"));
  engine::Connection other = EventManager::StartListening(EventKind::LOCATION_SWITCHED, Note("y"));
  EventManager::TriggerEvent(EventKind::LOCATION_SWITCHED);
  EXPECT_EQ(journal, (Journal{"x", "x", "y"})) << "an action added twice runs twice";

  journal.clear();
  EventManager::StopListening(first);
  EXPECT_FALSE(first.connected());
  EventManager::TriggerEvent(EventKind::LOCATION_SWITCHED);
  EXPECT_EQ(journal, (Journal{"x", "y"})) << "stopping ends only that registration";

  // The block below moves the connection into a local object, whose destructor ends the
  // registration at the closing brace.
  journal.clear();
  { engine::Connection dropped = std::move(other); }
  EventManager::TriggerEvent(EventKind::LOCATION_SWITCHED);
  EXPECT_EQ(journal, (Journal{"x"})) << "a dropped connection stops listening";
  EXPECT_TRUE(second.connected());
}

// The crowd joins and leaves the same events all day: whoever leaves, from the front, the
// back or between, the rest keep hearing in the order they joined, and a returner is last.
TEST_F(EventManagerTest, LeavingFromAnywhereKeepsTheOthersInOrder) {
  std::vector<Subscriber*> crowd;
  for (int i = 0; i < 8; ++i) {
    crowd.push_back(Add("c" + std::to_string(i)));
  }
  // Takes out the front, the back and two neighbours in the middle, which leaves 1, 2, 5 and 6.
  // Number 3 then returns behind them.
  for (int leaving : {0, 7, 3, 4}) {
    crowd[static_cast<size_t>(leaving)]->SetEnabled(false);
  }
  crowd[3]->SetEnabled(true);
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  EXPECT_EQ(journal, (Journal{"c1", "c2", "c5", "c6", "c3"}));
}

TEST_F(EventManagerTest, ADestroyedComponentHearsNothingMore) {
  Subscriber* a = Add("a");
  Add("b");
  engine::Destroy(a->gameObject());
  // Destruction is given a frame to be carried out before the event is triggered.
  StepFrames(1);
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  EXPECT_EQ(journal, (Journal{"b"}));
  // Looks at the list itself, to show that the entry is gone and not merely skipped.
  EXPECT_EQ(bus->eventDictionary->at(EventKind::LEVEL_UP).size(), 1u);
}

TEST_F(EventManagerTest, EventsNobodyHearsAreNotErrors) {
  EventManager::TriggerEvent(EventKind::CLOSE_LEVEL_UP);
  engine::Connection never;
  EventManager::StopListening(never);
  // Triggering an event must not leave an empty entry behind in the dictionary.
  EXPECT_FALSE(bus->eventDictionary->contains(EventKind::CLOSE_LEVEL_UP));
}

TEST_F(EventManagerTest, ASecondBusRemovesItselfAndTheFirstSurvivesSceneLoads) {
  EventManager* second = MakeBus();
  // A Ref turns false once its object is destroyed, which the raw pointer cannot show; second must
  // not be used after the frame.
  engine::Ref<engine::GameObject> secondObject(second->gameObject());
  StepFrames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(EventManager::Instance, bus);
  EXPECT_EQ(bus->gameObject()->scene(), &loop.scenes().persistentScene());
}

// No bus at first: what subscribes early is kept for the bus that comes.
class EarlyListenerTest : public EventManagerTest {
 protected:
  // Leaves bus null on purpose, so a test on this fixture has to call MakeBus itself.
  void SetUp() override {}
};

// Covers three early listeners: one component, one dropped before the bus exists and one plain
// action. The survivors keep their order and come before "late". The event triggered without a bus
// is lost, not replayed.
TEST_F(EarlyListenerTest, SubscriptionsBeforeTheBusAreHeardOnceItStarts) {
  Subscriber* early = Add("early");
  engine::Connection gone = EventManager::StartListening(EventKind::LEVEL_UP, Note("gone"));
  engine::Connection plain = EventManager::StartListening(EventKind::LEVEL_UP, Note("plain"));
  EventManager::TriggerEvent(EventKind::LEVEL_UP);  // no bus: nobody hears
  EXPECT_TRUE(journal.empty());
  gone.Disconnect();

  bus = MakeBus();
  Add("late");
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  EXPECT_EQ(journal, (Journal{"early", "plain", "late"}));

  journal.clear();
  // A connection made before the bus existed must still be able to end its registration on that
  // bus.
  early->SetEnabled(false);
  EventManager::TriggerEvent(EventKind::LEVEL_UP);
  EXPECT_EQ(journal, (Journal{"plain", "late"}));
}

}  // namespace
