/*
 * Checks two kinds of component that are reachable through a static Instance. In the first kind,
 * Exists reports only what has been registered, while Instance also searches the scene and warns
 * when it finds nothing. In the second kind, Exists searches too and gives no warning. A second
 * component of the same type never replaces the registered one.
 */
#include "puzzle/framework/utilities/singleton_component.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "puzzle/utilities/singleton_component.h"
#include "support/loop_fixture.h"

namespace {

class Registry : public quillon::SingletonComponent<Registry> {
 public:
  // SetInstance returns false when another instance holds the place; the result is kept so that
  // tests can see which one won.
  void Awake() override { registered = SetInstance(); }
  bool registered = false;
};

class SingletonComponentTest : public testing_support::LoopFixture {};

TEST_F(SingletonComponentTest, ASecondInstanceWarnsAndStaysUnregistered) {
  engine::Log::Capture log;
  auto* first = engine::GameObject::Create("first")->AddComponent<Registry>();
  auto* second = engine::GameObject::Create("second")->AddComponent<Registry>();
  EXPECT_TRUE(first->registered);
  EXPECT_FALSE(second->registered);
  EXPECT_EQ(Registry::Instance(), first);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SingletonComponent]",
                           "Instance already set for type Registry"));
  StepFrames(1);
  // The loser is only left unregistered: after a frame its object is still there.
  EXPECT_NE(second->gameObject(), nullptr);
}

TEST_F(SingletonComponentTest, InstanceSearchesTheSceneButExistsDoesNot) {
  auto* object = engine::GameObject::Create("inactive");
  object->SetActive(false);
  // Awake does not run while the object is inactive, so the component is in the scene but not yet
  // registered.
  auto* waiting = object->AddComponent<Registry>();
  EXPECT_FALSE(Registry::Exists());
  object->SetActive(true);  // Awake registers it
  EXPECT_TRUE(Registry::Exists());
  EXPECT_EQ(Registry::Instance(), waiting);
}

TEST_F(SingletonComponentTest, FoundBeforeItsOwnAwake) {
  // Has no Awake that registers it, so only the search in Instance can find it. The search also
  // registers what it finds, which is why Exists changes from false to true.
  class Late : public quillon::SingletonComponent<Late> {};
  auto* late = engine::GameObject::Create("late")->AddComponent<Late>();
  EXPECT_FALSE(Late::Exists());
  EXPECT_EQ(Late::Instance(), late);
  EXPECT_TRUE(Late::Exists());
}

TEST_F(SingletonComponentTest, NoneFoundWarnsWithTheTypeName) {
  engine::Log::Capture log;
  EXPECT_EQ(Registry::Instance(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[SingletonComponent]",
                           "Returning null instance for component of type Registry."));
}

// Does nothing to register itself, so a true Exists below has to come from the search.
class PuzzleManager : public Lexigrid::SingletonComponent<PuzzleManager> {};

TEST_F(SingletonComponentTest, ThePuzzlesKindSearchesInExistsAndDoesNotWarn) {
  engine::Log::Capture log;
  EXPECT_FALSE(PuzzleManager::Exists());
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "[SingletonComponent]"));
  auto* manager = engine::GameObject::Create("controller")->AddComponent<PuzzleManager>();
  EXPECT_TRUE(PuzzleManager::Exists());
  EXPECT_EQ(PuzzleManager::Instance(), manager);
}

}  // namespace
