/*
 * Holds the registered scene builders and two live scenes, the active one and the persistent one.
 * LoadScene only records an index; ApplyPendingLoad later tears the active scene down, builds the
 * new one and announces it. Both scenes exist from construction on, empty and with build index -1.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace engine {

SceneManager::SceneManager()
    : active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() {
  // The Scene destructor would free the objects too, but without raising sceneUnloading.
  UnloadAll();
}

SceneManager& SceneManager::Current() {
  return Loop::Current().scenes();
}

int SceneManager::Register(const std::string& name, Builder builder) {
  entries_.push_back({name, std::move(builder)});
  return static_cast<int>(entries_.size()) - 1;
}

bool SceneManager::IsRegistered(const std::string& name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> SceneManager::RegisteredNames() const {
  std::vector<std::string> names;
  for (const Entry& entry : entries_) {
    names.push_back(entry.name);
  }
  return names;
}

bool SceneManager::LoadScene(const std::string& name) {
  for (size_t i = 0; i < entries_.size(); ++i) {
    // With duplicate names the first registration wins.
    if (entries_[i].name == name) {
      return LoadScene(static_cast<int>(i));
    }
  }
  return false;
}

bool SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) {
    return false;
  }
  // A second request before the load is applied replaces the first.
  pending_ = buildIndex;
  return true;
}

void SceneManager::ApplyPendingLoad() {
  if (!pending_) {
    return;
  }
  int index = *pending_;
  // Cleared before any callback runs, so a LoadScene made during teardown or building stays
  // pending for the next call.
  pending_.reset();
  Unload(*active_);
  active_ = std::make_unique<Scene>(entries_[index].name, index);
  Time::timeSinceLevelLoad = 0.0;
  entries_[index].builder(*active_);
  sceneLoaded.Invoke(*active_);
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  // Climbs to the root, so the whole tree around the object moves with it.
  while (object->parent()) {
    object = object->parent();
  }
  if (object->scene() != persistent_.get()) {
    object->Reparent(nullptr, persistent_.get());
  }
}

void SceneManager::UnloadAll() {
  Unload(*active_);
  Unload(*persistent_);
}

void SceneManager::Unload(Scene& scene) {
  sceneUnloading.Invoke(scene);
  scene.Unload();
}

}  // namespace engine
