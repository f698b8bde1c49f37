// The queue line and the lobby: admissions by the timer and by finished rides, the line's
// places, the overflow into the lobby, the walk through the door and the bus.
#include <gtest/gtest.h>

#include "park/sim/sim_fixture.h"

namespace {

// Drives the queue line and the lobby by hand, by timer and by events, and checks who stands where
// and what the two counters show. Admitted customers come from the pool and take a place in the
// line; the head enters the lobby once it has reached the door and there is room. A full long line
// sends due arrivals straight to the lobby, and a bus fills both beyond their capacities. Levels
// are set before the world starts, and later changes to them take effect through an upgrade event
// or when the component is enabled again.
class QueueTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    spawner->SetEnabled(false);  // no waves: the lobby only fills
  }
  // Derived fixtures must set queueLevel and lobbyLevel before calling this, because it copies
  // them into the location when it runs.
  void BeforeWorldStarts() override {
    location().queueCapacityLevel = queueLevel;
    location().lobbyCapacityLevel = lobbyLevel;
  }
  // Admissions made by hand; the timer is kept from making its own.
  void Admit(int count) {
    for (int i = 0; i < count; ++i) {
      queue->SpawnCustomer();
    }
    // The timer counts up to customerFrequency, so with a period of 3 seconds the next admission
    // is about 1003 seconds off. A test that wants the timer sets it again after calling Admit.
    queue->timer = -1000.0f;
  }
  int InLobby() const { return static_cast<int>(lobby->customersInLobby.size()); }
  int InLine() const { return static_cast<int>(queue->customersQueue.size()); }

  // In the cases used here both capacities come out as level + 9: level 3 gives 12, level 10 gives
  // 19 and level 15 gives 24.
  int32_t queueLevel = 1;  // capacity 10
  int32_t lobbyLevel = 1;  // capacity 10
};

TEST_F(QueueTest, LinePlacesRunBackFromTheEntranceAndTurnAfterFive) {
  lobby->lobbyCapacity = 0;  // keep the head at the door
  Admit(7);
  // Places 0 to 4 go back from z = 10 to z = 6, one metre apart. Place 5 then turns to x = -1, and
  // the line goes on in that direction.
  const glm::vec3 expected[] = {{0, 0, 10}, {0, 0, 9},  {0, 0, 8}, {0, 0, 7},
                                {0, 0, 6},  {-1, 0, 6}, {-2, 0, 6}};
  for (int i = 0; i < 7; ++i) {
    Customer* customer = queue->customersQueue[i].get();
    glm::vec3 target = customer->nmAgent->destination();
    // The agent's own target is compared with a small tolerance, while lastDestination must hold
    // exactly the point that was asked for.
    EXPECT_NEAR(glm::distance(target, expected[i]), 0.0f, 0.05f) << "place " << i;
    EXPECT_EQ(customer->lastDestination, expected[i]) << "place " << i;
  }
  // They walk there from the spawn point and stand.
  EXPECT_TRUE(StepUntil(
      [&] {
        for (const auto& c : queue->customersQueue) {
          if (!c->destinationReached) {
            return false;
          }
        }
        return true;
      },
      20.0));
  for (int i = 0; i < 7; ++i) {
    Customer* customer = queue->customersQueue[i].get();
    EXPECT_LE(glm::distance(customer->transform()->position(), expected[i]), 1.0f);
    EXPECT_EQ(customer->animator->GetInteger("State"), Customer::kStateStanding);
  }
  EXPECT_EQ(queueText->text, "7/10");
}

TEST_F(QueueTest, TimerAdmitsOneCustomerPerPeriodAtTheSpawnPoint) {
  EXPECT_FLOAT_EQ(queue->customerFrequency, 3.0f);
  queue->timer = 0.0f;
  // 2.9 seconds is just short of the 3 second period and the next 0.2 takes it past, so exactly
  // one customer is due. The timer restarts on admission and then reads about 0.1.
  StepSeconds(2.9);
  EXPECT_EQ(InLine(), 0);
  StepSeconds(0.2);
  ASSERT_EQ(InLine(), 1);
  EXPECT_LT(queue->timer, 0.2f);
  Customer* first = queue->customersQueue[0].get();
  EXPECT_LE(glm::distance(first->transform()->position(), kSpawnPoint), 0.5f);
  EXPECT_TRUE(first->nmAgent->enabled());
  EXPECT_EQ(pool->_CurSpawnCount, 1);
}

TEST_F(QueueTest, HeadWaitsForRoomThenWalksIntoTheLobbyAndHides) {
  Admit(2);
  // The lobby is filled before the world is stepped, so the head has no chance to slip in first.
  std::vector<Customer*> seated = FillLobby(10);  // a full lobby
  Customer* head = queue->customersQueue[0].get();
  ASSERT_TRUE(StepUntil([&] { return head->destinationReached; }, 20.0));
  // The head has already arrived, and a further second shows that it is held back by the full
  // lobby and not by its walk.
  StepSeconds(1.0);
  EXPECT_EQ(queue->customersQueue[0].get(), head);
  EXPECT_EQ(lobbyText->text, "10/10");

  // Removing the entry directly frees one seat without touching the counter. The text still reads
  // 10/10 afterwards because the head takes the seat.
  lobby->customersInLobby.pop_front();  // a wave took one
  // Recorded before the next frame, since the head starts moving through the door as soon as it is
  // let in.
  glm::vec3 door = head->transform()->position();
  StepFrames(1);
  EXPECT_EQ(InLine(), 1);
  ASSERT_EQ(lobby->customersInLobby.back().get(), head);
  EXPECT_EQ(lobbyText->text, "10/10");
  EXPECT_EQ(queueText->text, "1/10");
  EXPECT_FALSE(head->nmAgent->enabled());
  // The next one moves up to the door.
  EXPECT_EQ(queue->customersQueue[0]->lastDestination, kLobbyEntrance);

  // Through the door: 2 m towards +z over a second, then out of sight.
  StepSeconds(0.5);
  EXPECT_TRUE(head->gameObject()->activeSelf());
  // About 1.1 seconds have now passed since it entered, so the one second walk is over and the
  // customer is hidden.
  StepSeconds(0.6);
  EXPECT_FALSE(head->gameObject()->activeSelf());
  EXPECT_NEAR(head->transform()->position().z, door.z + 2.0f, 1e-4);
  EXPECT_NEAR(head->transform()->position().x, door.x, 1e-4);
}

TEST_F(QueueTest, CustomerStillWalkingInGoesToTheBackOfTheLobby) {
  std::vector<Customer*> seated = FillLobby(1);
  Customer* walking = pool->GetCustomer();
  walking->ActivateAgent(false);
  // The list is rebuilt by hand to put the walking customer in front of the seated one, which is
  // the order the test needs.
  lobby->customersInLobby.clear();
  lobby->PutCustomerInLobby(walking);
  lobby->customersInLobby.push_back(seated[0]);
  // A call that meets a walking customer moves it to the back and returns null, even though a
  // seated one is behind it. The list goes from walking, seated to seated, walking, so the next
  // call succeeds. Callers must not read null as an empty lobby.
  EXPECT_EQ(lobby->GetCustomerOutOfLobby(), nullptr);  // still walking: to the back
  EXPECT_EQ(lobby->GetCustomerOutOfLobby(), seated[0]);
  EXPECT_TRUE(seated[0]->gameObject()->activeSelf());
  EXPECT_EQ(lobbyText->text, "1/10");
  EXPECT_EQ(lobby->GetCustomerOutOfLobby(), nullptr);
  // Once the one second walk is over the same customer can be handed out.
  StepSeconds(1.1);
  EXPECT_EQ(lobby->GetCustomerOutOfLobby(), walking);
  EXPECT_EQ(lobby->GetCustomerOutOfLobby(), nullptr);  // empty
}

// Pairs a line length with the number of customers that spill into the lobby over five frames.
struct OverflowCase {
  int32_t queueLevel;
  int32_t capacity;
  int lobbyAfterFiveFrames;
};

class QueueOverflowTest : public QueueTest, public ::testing::WithParamInterface<OverflowCase> {
 protected:
  void BeforeWorldStarts() override {
    queueLevel = GetParam().queueLevel;
    // The lobby is made large so that its own limit cannot be what stops the overflow.
    lobbyLevel = 21;  // room for 30
    QueueTest::BeforeWorldStarts();
  }
};

TEST_P(QueueOverflowTest, FullLineOverflowsIntoTheLobbyOnlyWhenLong) {
  ASSERT_EQ(queue->queueCapacity, GetParam().capacity);
  Admit(GetParam().capacity);
  ASSERT_EQ(InLine(), GetParam().capacity);
  int out = pool->_CurSpawnCount;
  queue->timer = queue->customerFrequency;  // due
  // An overflow leaves the timer due, so a full long line sends one customer to the lobby in each
  // frame, five in all. A full short line sends none.
  StepFrames(5);
  EXPECT_EQ(InLine(), GetParam().capacity);
  EXPECT_EQ(InLobby(), GetParam().lobbyAfterFiveFrames);
  EXPECT_EQ(pool->_CurSpawnCount, out + GetParam().lobbyAfterFiveFrames);
  EXPECT_GE(queue->timer, queue->customerFrequency);  // never reset by an overflow
  for (const auto& customer : lobby->customersInLobby) {
    EXPECT_FALSE(customer->gameObject()->activeSelf());
    EXPECT_FALSE(customer->nmAgent->enabled());
  }
  // A finished ride admits nobody into a full short line, and one more into a long one's
  // lobby.
  EventManager::TriggerEvent(EventKind::CUSTOMER_HIT_POOL);
  EXPECT_EQ(InLine(), GetParam().capacity);
  // Integer arithmetic covers both cases: 5 * 6 / 5 is 6, one more for the long line, and 0 stays
  // 0 for the short one.
  EXPECT_EQ(InLobby(), GetParam().lobbyAfterFiveFrames * 6 / 5);
}

INSTANTIATE_TEST_SUITE_P(Capacities, QueueOverflowTest,
                         ::testing::Values(OverflowCase{1, 10, 0}, OverflowCase{15, 24, 5}));

TEST_F(QueueTest, OverflowStopsWhenTheLobbyIsFull) {
  // Set directly, so the line counts as long while the lobby keeps its level 1 capacity of 10.
  queue->queueCapacity = 24;
  Admit(24);
  FillLobby(8);
  queue->timer = queue->customerFrequency;
  // With 8 seated, the first two frames fill the lobby and the other three must add nobody.
  StepFrames(5);
  EXPECT_EQ(InLobby(), 10);
  EXPECT_EQ(lobbyText->text, "10/10");
}

TEST_F(QueueTest, FinishedRideAdmitsANewCustomer) {
  Admit(3);
  EventManager::TriggerEvent(EventKind::CUSTOMER_HIT_POOL);
  EXPECT_EQ(InLine(), 4);
  EXPECT_EQ(queueText->text, "4/10");
}

// The counter texts are the expected state after the last bus. Rows that leave out the final field
// get one bus.
struct BusCase {
  int lobbyBefore;
  int32_t lobbyLevel;
  int lineBefore;
  int32_t queueLevel;
  const char* lobbyAfter;
  const char* lineAfter;
  int buses = 1;
};

class BusTest : public QueueTest, public ::testing::WithParamInterface<BusCase> {
 protected:
  void BeforeWorldStarts() override {
    lobbyLevel = GetParam().lobbyLevel;
    queueLevel = GetParam().queueLevel;
    QueueTest::BeforeWorldStarts();
  }
};

TEST_P(BusTest, BusFillsBothRegardlessOfCapacity) {
  FillLobby(GetParam().lobbyBefore);
  Admit(GetParam().lineBefore);
  int out = pool->_CurSpawnCount;
  // No frame is stepped between buses, so nobody leaves the line and its full length is tested at
  // once.
  for (int bus = 0; bus < GetParam().buses; ++bus) {
    EventManager::TriggerEvent(EventKind::CUSTOMER_BUS_ARRIVED);
  }
  // A bus brings 50 customers, 25 for each side, and ignores both limits. From 8 and 5 the counts
  // become 33 and 30; two buses on a line of 29 make 79, with 50 in the lobby.
  EXPECT_EQ(lobbyText->text, GetParam().lobbyAfter);
  EXPECT_EQ(queueText->text, GetParam().lineAfter);
  EXPECT_EQ(pool->_CurSpawnCount, out + 50 * GetParam().buses);
  // Starts after those admitted by hand, so only the bus passengers are checked. Each must have
  // the place that matches its index in the line.
  for (size_t i = GetParam().lineBefore; i < queue->customersQueue.size(); ++i) {
    Customer* newcomer = queue->customersQueue[i].get();
    EXPECT_TRUE(newcomer->nmAgent->enabled());
    // The crowd has room for the longest line.
    EXPECT_TRUE(newcomer->nmAgent->isOnNavMesh()) << "place " << i;
    EXPECT_EQ(newcomer->lastDestination, Queue::LinePlace(kLobbyEntrance, static_cast<int>(i)));
  }
  for (const auto& seated : lobby->customersInLobby) {
    EXPECT_FALSE(seated->gameObject()->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Buses, BusTest,
                         ::testing::Values(BusCase{8, 1, 5, 3, "33/10", "30/12"},
                                           BusCase{0, 1, 0, 1, "25/10", "25/10"},
                                           // The top line, full, and two buses before it moves.
                                           BusCase{0, 1, 29, 20, "50/10", "79/29", 2}));

struct LightCase {
  int32_t lobbyLevel;
  int32_t capacity;
  bool shadows;
};

class LobbyLightTest : public QueueTest, public ::testing::WithParamInterface<LightCase> {
 protected:
  void BeforeWorldStarts() override {
    lobbyLevel = GetParam().lobbyLevel;
    QueueTest::BeforeWorldStarts();
  }
};

// The two cases sit on either side of the switch: a capacity of 18 still casts shadows and 19 does
// not.
TEST_P(LobbyLightTest, BigLobbiesCastNoShadows) {
  EXPECT_EQ(lobby->lobbyCapacity, GetParam().capacity);
  EXPECT_EQ(lobbyLight->shadows, GetParam().shadows);
  EXPECT_EQ(lobbyText->text, "0/" + std::to_string(GetParam().capacity));
}

INSTANTIATE_TEST_SUITE_P(Capacities, LobbyLightTest,
                         ::testing::Values(LightCase{9, 18, true}, LightCase{10, 19, false}));

TEST_F(QueueTest, UpgradesChangeCapacitiesAndPeriod) {
  // The level is written first and the event sent second, because the event is what makes the
  // component read the new level.
  location().lobbyCapacityLevel = 10;
  EventManager::TriggerEvent(EventKind::UPGRADE_LOBBY_CAPACITY);
  EXPECT_EQ(lobbyText->text, "0/19");
  EXPECT_FALSE(lobbyLight->shadows);
  location().queueCapacityLevel = 2;
  EventManager::TriggerEvent(EventKind::UPGRADE_QUEUE_CAPACITY);
  EXPECT_EQ(queueText->text, "0/11");
  location().customerFrequencyLevel = 11;
  EventManager::TriggerEvent(EventKind::UPGRADE_QUEUE_FREQUENCY);
  // The period shortens as the level rises, from 3 seconds at level 1 to 2 seconds at level 11.
  EXPECT_FLOAT_EQ(queue->customerFrequency, 2.0f);
}

TEST_F(QueueTest, DisabledLobbyMissesUpgradesAndCatchesUpWhenEnabled) {
  lobby->SetEnabled(false);
  location().lobbyCapacityLevel = 3;
  EventManager::TriggerEvent(EventKind::UPGRADE_LOBBY_CAPACITY);
  // The level is already 3, but the disabled lobby did not hear the event and keeps the capacity
  // of level 1. Enabling it reads the level afresh, which gives 12 with no second event.
  EXPECT_EQ(lobby->lobbyCapacity, 10);
  lobby->SetEnabled(true);
  EXPECT_EQ(lobby->lobbyCapacity, 12);
}

}  // namespace
