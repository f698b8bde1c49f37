#pragma once
// Scenes registered by name with a build index (the order of registration). LoadScene
// replaces the current scene at the start of the next frame; objects marked with
// DontDestroyOnLoad live in a scene of their own and survive every load.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/signal.h"

namespace engine {

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  static SceneManager& Current();

  int Register(const std::string& name, Builder builder);
  bool IsRegistered(const std::string& name) const;
  std::vector<std::string> RegisteredNames() const;

  // Returns false, and changes nothing, for a scene that was never registered.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  bool HasPendingLoad() const { return pending_.has_value(); }
  // Performs a requested load now; the loop calls it at the start of a frame.
  void ApplyPendingLoad();

  Scene& GetActiveScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject* object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  Signal<const Scene&> sceneLoaded;
  // Told before a scene's objects are torn down, while every one of them still exists (a
  // save that gathers state from many objects runs here, not in some OnDestroy).
  Signal<const Scene&> sceneUnloading;

  // Tears every scene down, the persistent one last.
  void UnloadAll();

 private:
  void Unload(Scene& scene);

  struct Entry {
    std::string name;
    Builder builder;
  };
  std::vector<Entry> entries_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::optional<int> pending_;
};

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
  for (const Scene* scene : {persistent_.get(), active_.get()}) {
    for (const auto& root : scene->roots()) {
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
  }
  return nullptr;
}

}  // namespace engine
