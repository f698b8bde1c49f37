/*
 * Checks that Ref turns null when its target is destroyed, how scene changes decide what is
 * destroyed, and how a Signal treats listeners that change its list. Destroy and LoadScene take
 * effect when a frame is stepped, so the tests call StepFrames before looking at the result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/signal.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;

class RefTest : public testing_support::LoopFixture {};

TEST_F(RefTest, NullAfterTargetDestroyedAtEndOfFrame) {
  GameObject* object = GameObject::Create("o");
  engine::Ref<GameObject> ref(object);
  engine::Ref<engine::Transform> transformRef(object->transform());
  engine::Destroy(object);
  EXPECT_EQ(ref.get(), object) << "still there until the frame ends";
  StepFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(transformRef);
  // A ref whose target is gone compares equal to one that never had a target.
  EXPECT_TRUE(ref == engine::Ref<GameObject>());
}

TEST_F(RefTest, SceneLoadDestroysObjectsButNotPersistentOnes) {
  int loaded = -1;
  loop.scenes().Register("Boot", [](engine::Scene&) { GameObject::Create("boot object"); });
  loop.scenes().Register("Park", [](engine::Scene&) { GameObject::Create("park object"); });
  loop.scenes().sceneLoaded.AddListener([&](const engine::Scene& s) { loaded = s.buildIndex(); });
  ASSERT_TRUE(loop.scenes().LoadScene("Boot"));
  // An unregistered name is refused at once and does not disturb the pending load of "Boot".
  EXPECT_FALSE(loop.scenes().LoadScene("Nowhere"));
  StepFrames(1);
  EXPECT_EQ(loaded, 0);
  GameObject* keeper = GameObject::Create("keeper");
  loop.scenes().DontDestroyOnLoad(keeper);
  engine::Ref<GameObject> bootObject(loop.scenes().GetActiveScene().roots()[0].get());
  engine::Ref<GameObject> keeperRef(keeper);
  loop.scenes().LoadScene("Park");
  StepFrames(1);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(loop.scenes().GetActiveScene().name(), "Park");
  EXPECT_FALSE(bootObject);
  EXPECT_TRUE(keeperRef);
  EXPECT_TRUE(keeper->activeInHierarchy());
  // Two frames have been stepped by now; a value of one frame shows that the load restarted the
  // count.
  EXPECT_NEAR(engine::Time::timeSinceLevelLoad, kFrame, 1e-6);
}

TEST_F(RefTest, SceneUnloadingIsToldWhileEveryObjectOfTheSceneStillExists) {
  loop.scenes().Register("Boot", [](engine::Scene&) {
    GameObject::Create("first");
    GameObject::Create("last");
  });
  loop.scenes().Register("Park", [](engine::Scene&) {});
  ASSERT_TRUE(loop.scenes().LoadScene("Boot"));
  StepFrames(1);
  std::vector<std::string> seen;
  loop.scenes().sceneUnloading.AddListener([&](const engine::Scene& scene) {
    for (const auto& root : scene.roots()) {
      seen.push_back(scene.name() + "/" + root->name);
    }
  });
  loop.scenes().LoadScene("Park");
  StepFrames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"Boot/first", "Boot/last"}));
  seen.clear();
  GameObject::Create("kept");
  // Tells the listener during the call itself, without a frame being stepped.
  loop.scenes().UnloadAll();
  EXPECT_EQ(seen, (std::vector<std::string>{"Park/kept"}));
}

TEST(SignalTest, ListenersRunInOrderOverTheListAsItStoodAtInvoke) {
  engine::Signal<int> signal;
  std::vector<int> seen;
  // Captured by reference, because the id is known only after the listener that uses it has been
  // added.
  engine::ListenerId second = 0;
  signal.AddListener([&](int v) {
    seen.push_back(v);
    signal.RemoveListener(second);
    signal.AddListener([&](int w) { seen.push_back(w * 100); });
  });
  second = signal.AddListener([&](int v) { seen.push_back(v * 10); });
  // The first listener removes the second and adds a third, yet the second still runs (10) and the
  // third waits. Invoke(2) then gives 2 and 200, without the listener added during that call.
  signal.Invoke(1);
  EXPECT_EQ(seen, (std::vector<int>{1, 10}));
  seen.clear();
  signal.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 200}));
  engine::Signal<int> copy = signal;
  EXPECT_EQ(copy.ListenerCount(), 0u) << "a copy starts without listeners";
  signal.RemoveAllListeners();
  signal.Invoke(3);
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
