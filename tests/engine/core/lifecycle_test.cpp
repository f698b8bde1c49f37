/*
 * Steps scripted game objects through a frame loop and compares the callbacks their components
 * receive, in exact order, with an expected journal. Each recorder appends one "label:callback"
 * string per callback and can then run a hook, so a test can destroy, deactivate or spawn objects
 * from inside a callback. Activation changes show in the journal at once, while Start, Update and
 * destruction need StepFrames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "support/loop_fixture.h"

namespace {

using engine::GameObject;
using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  explicit Recorder(Journal* journal, std::string tag = "") : journal_(journal), tag_(tag) {}
  std::function<void(Recorder&)> onEnable, onUpdate, onAwake;

  void Awake() override { Note("Awake", onAwake); }
  void OnEnable() override { Note("OnEnable", onEnable); }
  void Start() override { Note("Start", nullptr); }
  void Update() override { Note("Update", onUpdate); }
  void OnDisable() override { Note("OnDisable", nullptr); }
  void OnDestroy() override { Note("OnDestroy", nullptr); }

 private:
  // The entry is written before the hook runs, so callbacks set off by the hook are journaled
  // after the one that caused them. Without a tag the label is the object's name, as in
  // "a:Update"; two recorders on one object need tags to be told apart.
  void Note(const char* what, const std::function<void(Recorder&)>& hook) {
    journal_->push_back((tag_.empty() ? name() : tag_) + ":" + what);
    if (hook) {
      hook(*this);
    }
  }
  Journal* journal_;
  std::string tag_;
};

class LifecycleTest : public testing_support::LoopFixture {
 protected:
  Journal journal;
  Recorder* Add(GameObject* object) { return object->AddComponent<Recorder>(&journal); }
};

TEST_F(LifecycleTest, CreationOrderAndStartBeforeFirstUpdate) {
  GameObject* a = GameObject::Create("a");
  Add(a);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  StepFrames(2);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
}

TEST_F(LifecycleTest, ComponentOnInactiveObjectWaitsForActivation) {
  GameObject* a = GameObject::Create("a");
  a->SetActive(false);
  Add(a);
  StepFrames(1);
  EXPECT_TRUE(journal.empty());
  a->SetActive(true);
  StepFrames(1);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabled) {
  GameObject* a = GameObject::Create("a");
  a->SetActive(false);
  Recorder* r = Add(a);
  // Disabled while the object is still inactive and before Awake has run, so activation awakens
  // the component but leaves out OnEnable. Start is held back as well and follows the late
  // OnEnable once a frame is stepped.
  r->SetEnabled(false);
  a->SetActive(true);
  StepFrames(1);
  EXPECT_EQ(journal, (Journal{"a:Awake"}));
  r->SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesWholeSubtreeParentFirst) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  Add(parent);
  Add(child);
  Add(grandchild);
  StepFrames(1);
  journal.clear();

  parent->SetActive(false);
  EXPECT_EQ(journal, (Journal{"parent:OnDisable", "child:OnDisable", "grandchild:OnDisable"}));
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  StepFrames(1);
  EXPECT_EQ(journal.size(), 3u) << "nothing inactive is updated";

  journal.clear();
  // The child is already inactive through its parent, so switching it off journals nothing.
  // Reactivating the parent then stops at the child, and the grandchild below it stays disabled
  // although its own flag was never cleared.
  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(journal, (Journal{"parent:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  Recorder* ra = Add(a);
  Add(b);
  StepFrames(1);
  journal.clear();
  engine::Ref<GameObject> refB(b);
  // The hook holds a raw pointer to b, so just one frame is stepped after it is set: in a second
  // one it would run again with b already gone.
  ra->onUpdate = [b](Recorder&) { engine::Destroy(b); };
  StepFrames(1);
  // b still gets its Update in the frame in which it was destroyed.
  EXPECT_EQ(journal, (Journal{"a:Update", "b:Update", "b:OnDisable", "b:OnDestroy"}));
  EXPECT_FALSE(refB);
  EXPECT_EQ(refB.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingSelfDuringCallbackIsSafe) {
  GameObject* a = GameObject::Create("a");
  GameObject* child = GameObject::Create("child", a->transform());
  Add(child);
  Recorder* ra = Add(a);
  ra->onUpdate = [](Recorder& self) { engine::Destroy(self.gameObject()); };
  engine::Ref<Recorder> ref(ra);
  StepFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal.back(), "child:OnDestroy");
  EXPECT_TRUE(loop.scenes().GetActiveScene().roots().empty());
}

TEST_F(LifecycleTest, DeactivatingOwnObjectInsideOnEnableEndsConsistent) {
  GameObject* a = GameObject::Create("a");
  a->SetActive(false);
  Recorder* first = a->AddComponent<Recorder>(&journal, "first");
  // Activation is undone while it is still being handed out. The first recorder gets an OnDisable
  // to match its OnEnable, and the second never sees Awake because the object is inactive again
  // before its turn.
  first->onEnable = [](Recorder& self) { self.gameObject()->SetActive(false); };
  a->AddComponent<Recorder>(&journal, "second");
  a->SetActive(true);
  EXPECT_FALSE(a->activeInHierarchy());
  EXPECT_FALSE(first->isActiveAndEnabled());
  EXPECT_EQ(journal, (Journal{"first:Awake", "first:OnEnable", "first:OnDisable"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
  GameObject* a = GameObject::Create("a");
  Recorder* ra = Add(a);
  StepFrames(1);
  // The two a:Update entries mark the two frames. The spawned object is awoken and enabled inside
  // the first, its Start comes before a's second Update, and its own first Update falls in the
  // second frame.
  ra->onUpdate = [this](Recorder& self) {
    self.onUpdate = nullptr;
    Add(GameObject::Create("spawned"));
  };
  journal.clear();
  StepFrames(2);
  EXPECT_EQ(journal, (Journal{"a:Update", "spawned:Awake", "spawned:OnEnable", "spawned:Start",
                              "a:Update", "spawned:Update"}));
}

TEST_F(LifecycleTest, DestroyComponentLeavesObject) {
  GameObject* a = GameObject::Create("a");
  Recorder* r = Add(a);
  engine::Destroy(r);
  EXPECT_NE(a->GetComponent<Recorder>(), nullptr) << "removed only at the end of the frame";
  StepFrames(1);
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(journal.back(), "a:OnDestroy");
  EXPECT_NE(a->transform(), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectIsDestroyedWithoutCallbacks) {
  GameObject* a = GameObject::Create("a");
  a->SetActive(false);
  // Added to an inactive object, the recorder is never awoken, and without an earlier Awake it
  // gets no OnDestroy either.
  Add(a);
  engine::Destroy(a);
  StepFrames(1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ApplicationNotificationsReachLiveComponents) {
  struct Listener : engine::Component {
    std::vector<std::string>* log;
    explicit Listener(std::vector<std::string>* l) : log(l) {}
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
  };
  Journal log;
  GameObject::Create("a")->AddComponent<Listener>(&log);
  GameObject* hidden = GameObject::Create("hidden");
  hidden->AddComponent<Listener>(&log);
  // The listener was added while its object was active, so it is deactivation that keeps it out of
  // the log; otherwise each word would appear twice.
  hidden->SetActive(false);
  loop.SendApplicationPause(true);
  loop.SendApplicationPause(false);
  loop.SendApplicationQuit();
  EXPECT_EQ(log, (Journal{"pause", "resume", "quit"}));
}

}  // namespace
