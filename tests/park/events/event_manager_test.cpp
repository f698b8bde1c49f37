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
  std::function<void()> onHear;

  void OnEnable() override {
    EventManager::StartListening(this, {{EventKind::LEVEL_UP, &Subscriber::Hear}});
  }
  void OnDisable() override {
    EventManager::StopListening(this, {{EventKind::LEVEL_UP, &Subscriber::Hear}});
  }
  void Hear() {
    journal_->push_back(tag_);
    if (onHear) {
      onHear();
    }
  }
  void Other() { journal_->push_back(tag_ + " other"); }

 private:
  Journal* journal_;
  std::string tag_;
};

class EventManagerTest : public testing_support::LoopFixture {
 protected:
  void SetUp() override { bus = engine::GameObject::Create("bus")->AddComponent<EventManager>(); }
  Subscriber* Add(const std::string& tag) {
    return engine::GameObject::Create(tag)->AddComponent<Subscriber>(&journal, tag);
  }
  EventManager* bus = nullptr;
  Journal journal;
};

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

TEST_F(EventManagerTest, DispatchUsesTheListAsItStoodWhenItBegan) {
  Subscriber* a = Add("a");
  Subscriber* b = Add("b");
  Subscriber* late = nullptr;
  a->onHear = [&] {
    b->gameObject()->SetActive(false);  // unsubscribes b during the dispatch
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

TEST_F(EventManagerTest, EqualListenersAreTheSameObjectAndOperation) {
  Subscriber* a = Add("a");
  a->SetEnabled(false);
  EventListener hear = EventListener::Of(a, &Subscriber::Hear);
  EventManager::StartListening(EventKind::LOCATION_SWITCHED, hear);
  EventManager::StartListening(EventKind::LOCATION_SWITCHED, hear);
  EventManager::StartListening(EventKind::LOCATION_SWITCHED,
                               EventListener::Of(a, &Subscriber::Other));
  EventManager::TriggerEvent(EventKind::LOCATION_SWITCHED);
  EXPECT_EQ(journal, (Journal{"a", "a", "a other"})) << "a listener added twice runs twice";
  EXPECT_TRUE(EventListener::Of(a, &Subscriber::Hear) == hear);
  EXPECT_FALSE(EventListener::Of(a, &Subscriber::Other) == hear);

  journal.clear();
  EventManager::StopListening(EventKind::LOCATION_SWITCHED,
                              EventListener::Of(a, &Subscriber::Hear));
  EventManager::TriggerEvent(EventKind::LOCATION_SWITCHED);
  EXPECT_EQ(journal, (Journal{"a other"})) << "stopping removes every equal registration";
}

TEST_F(EventManagerTest, EventsNobodyHearsAreNotErrors) {
  EventManager::TriggerEvent(EventKind::CLOSE_LEVEL_UP);
  EventManager::StopListening(EventKind::CLOSE_LEVEL_UP,
                              EventListener::Of(bus, &EventManager::Init));
  EXPECT_FALSE(bus->eventDictionary->contains(EventKind::CLOSE_LEVEL_UP));
}

TEST_F(EventManagerTest, ASecondBusRemovesItselfAndTheFirstSurvivesSceneLoads) {
  EventManager* second = engine::GameObject::Create("bus 2")->AddComponent<EventManager>();
  engine::Ref<engine::GameObject> secondObject(second->gameObject());
  StepFrames(1);
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(EventManager::Instance, bus);
  EXPECT_EQ(bus->gameObject()->scene(), &loop.scenes().persistentScene());
}

}  // namespace
