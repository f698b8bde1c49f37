/*
 * Turns the current location's stored ornament levels into active scene objects. Start and every
 * purchase event run each list through Refresh, which activates objects directly on the first pass
 * and afterwards queues the inactive ones in unlockedObjects. Closing the panel starts Reveal,
 * which works through that queue, places effects and empties both lists after a wait.
 */
#include "park/menus/ornaments_manager.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/log.h"
#include "park/core/event_manager.h"
#include "park/core/game_manager.h"

void OrnamentsManager::OnEnable() {
  KeepWhileEnabled(
      EventManager::StartListening(EventKind::UPGRADE_ORNAMENT, [this] { OrnamentUpgraded(); }));
  KeepWhileEnabled(EventManager::StartListening(EventKind::CLOSE_ORNAMENT_MENU,
                                                [this] { OrnamentMenuClosed(); }));
}

// The reveal routine stops with the object: the effects it left go with it, and objects it
// already showed are no longer waiting.
void OrnamentsManager::OnDisable() {
  ClearEffects();
  // Objects still inactive stay queued, so the next close of the panel can reveal them.
  std::erase_if(unlockedObjects, [](const engine::Ref<engine::GameObject>& object) {
    return !object || object->activeSelf();
  });
}

void OrnamentsManager::Start() {
  OrnamentUpgraded();
  // Cleared only after the first pass, because Refresh reads it to choose between showing at once
  // and queueing.
  start = false;
}

void OrnamentsManager::OrnamentUpgraded() {
  IceCreamCarUpgraded();
  PalmsUpgraded();
  BarUpgraded();
  BuoyUpgraded();
  ChairsUpgraded();
  StonesUpgraded();
  LighthouseUpgraded();
  AquaGunUpgraded();
  LifeGuardUpgraded();
}

void OrnamentsManager::OrnamentMenuClosed() {
  StartRoutine(Reveal());
}

// Only ever adds objects: a missing level map or ornament name leaves the list as it stands, and
// nothing is hidden here.
void OrnamentsManager::Refresh(const std::string& ornamentName, const ObjectList& objects) {
  if (GameManager::Instance == nullptr) {
    return;
  }
  const auto& levels = GameManager::Instance->CurrentLocation().ornamentLevels;
  if (!levels) {
    return;
  }
  auto found = levels->find(ornamentName);
  if (found == levels->end()) {
    return;
  }
  const int32_t level = found->second;
  // A negative level counts as zero; cast directly to size_t it would become huge and log a false
  // error.
  if (static_cast<size_t>(std::max(level, 0)) > objects.size()) {
    engine::Log::Error("[OrnamentsManager]", "{} has {} objects for level {}", ornamentName,
                       objects.size(), level);
  }
  // With level 3 and two objects, the error above is logged and both objects are still handled.
  for (int32_t i = 0; i < level && static_cast<size_t>(i) < objects.size(); ++i) {
    engine::GameObject* object = objects[static_cast<size_t>(i)].get();
    if (object == nullptr) {
      continue;
    }
    if (start) {
      object->SetActive(true);
    } else if (!object->activeSelf()) {
      unlockedObjects.emplace_back(object);
    }
  }
}

engine::Routine OrnamentsManager::Reveal() {
  for (const auto& pending : unlockedObjects) {
    engine::GameObject* object = pending.get();
    if (object == nullptr) {
      continue;
    }
    object->SetActive(true);
    PlaceEffect(*object);
    // Grandchildren get no effect: an object with three children receives four copies.
    for (size_t i = 0; i < object->childCount(); ++i) {
      PlaceEffect(*object->GetChild(i));
    }
  }
  co_await engine::Wait(kEffectSeconds);
  ClearEffects();
  unlockedObjects.clear();
}

void OrnamentsManager::PlaceEffect(const engine::GameObject& at) {
  const engine::GameObject* source = effectTemplate.get();
  if (source == nullptr) {
    return;
  }
  engine::GameObject* effect = engine::Instantiate(*source, transform());
  effect->transform()->SetPosition(at.transform()->position());
  // Activated explicitly, so the template itself can stay inactive in the scene.
  effect->SetActive(true);
  effects_.emplace_back(effect);
}

void OrnamentsManager::ClearEffects() {
  for (const auto& effect : effects_) {
    if (effect) {
      engine::Destroy(effect.get());
    }
  }
  effects_.clear();
}
