#pragma once
// The park's long-lived managers: the first one created registers itself as `Instance` and
// survives scene loads; a later copy (from a scene loaded again) removes its own object.
#include "engine/core/component.h"
#include "engine/core/scene_manager.h"

template <class T>
class SingleInstance : public engine::Component {
 public:
  static inline T* Instance = nullptr;

 protected:
  // False when another instance already exists; this one's object is then destroyed.
  bool RegisterSingleInstance() {
    if (Instance && Instance != this) {
      engine::Destroy(gameObject());
      return false;
    }
    Instance = static_cast<T*>(this);
    engine::SceneManager::Current().DontDestroyOnLoad(gameObject());
    return true;
  }

  void OnDestroy() override {
    if (Instance == this) {
      Instance = nullptr;
    }
  }
};
