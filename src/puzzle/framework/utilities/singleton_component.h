#pragma once
// Base of the framework's scene managers (ScreenManager, PopupManager, SaveManager,
// SoundManager): one instance per concrete type, reachable before its own Awake has run
// because Instance falls back to searching the scene.
//
//   class SaveManager : public quillon::SingletonComponent<SaveManager> {
//     void Awake() override { SetInstance(); ... }
//   };
//
// A second copy keeps its object and stays unregistered; nothing is destroyed. The instance
// is held weakly, so it reads as none once its object is gone.
//
// The framework's managers use SingletonComponent: Exists() only asks whether one is
// registered, and an Instance() that finds none warns. The puzzle's managers use the same
// class with the other two rules (Exists() searches as Instance() does, and finding none is
// no warning), through their own name in the puzzle's layer.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"
#include "engine/core/type_name.h"

namespace quillon {

template <class T, bool kExistsSearches, bool kWarnWhenNone>
class SceneSingleton : public engine::Component {
 public:
  // The registered instance, else the first active T in the scene (which is then
  // registered), else none with a warning.
  static T* Instance() {
    if (!instance) {
      instance = engine::SceneManager::Current().FindObjectOfType<T>();
      if (!instance && kWarnWhenNone) {
        engine::Log::Warning(kSingletonTag, "Returning null instance for component of type {}.",
                             engine::TypeName<T>());
      }
    }
    return instance.get();
  }

  // Whether an instance is registered, or for the searching kind whether Instance() gives one.
  static bool Exists() {
    if constexpr (kExistsSearches) {
      return Instance() != nullptr;
    } else {
      return static_cast<bool>(instance);
    }
  }

 protected:
  // Subclasses call it first in Awake. False, with a warning, when another instance holds
  // the place; that one stays registered.
  bool SetInstance() {
    T* self = static_cast<T*>(this);
    if (instance && instance.get() != self) {
      engine::Log::Warning(kSingletonTag, "Instance already set for type " + engine::TypeName<T>());
      return false;
    }
    instance = self;
    return true;
  }

 private:
  static constexpr const char* kSingletonTag = "[SingletonComponent]";
  static inline engine::Ref<T> instance;
};

template <class T>
using SingletonComponent = SceneSingleton<T, false, true>;

}  // namespace quillon
