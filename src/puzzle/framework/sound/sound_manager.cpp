/*
 * A request to play creates a child object with its own AudioSource and files it in the list of
 * one-shots or of loops. Update clears finished one-shots, while StopWhere ends matching players
 * in both lists. Awake restores the two category switches from the save, so the loops begun in
 * Start already respect them, and Save writes them back.
 */
#include "puzzle/framework/sound/sound_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "puzzle/framework/save/save_manager.h"

namespace quillon {
namespace {

constexpr const char* kTag = "[SoundManager]";

// The record's booleans, or on when a member is missing or of another kind.
bool Switch(const JsonRecord& record, const char* name) {
  // A value such as the string "no" is not a boolean, so it counts as on.
  auto member = record.find(name);
  return member == record.end() || !member->is_boolean() || member->get<bool>();
}

}  // namespace

void SoundManager::Awake() {
  SetInstance();
  SaveManager* saves = SaveManager::Instance();
  if (saves) {
    saves->Register(this);
  }
  playingAudioSources.clear();
  loopingAudioSources.clear();
  std::optional<JsonRecord> record = saves ? saves->LoadSave(this) : std::nullopt;
  if (record && record->is_object()) {
    IsMusicOn = Switch(*record, "is_music_on");
    IsSoundEffectsOn = Switch(*record, "is_sound_effects_on");
  } else {
    IsMusicOn = true;
    IsSoundEffectsOn = true;
  }
}

void SoundManager::Start() {
  for (const SoundInfo& info : soundInfos) {
    if (info.playAndLoopOnStart) {
      Play(info.id, true, 0.0f);
    }
  }
}

void SoundManager::Update() {
  // Loops are not swept here. The predicate also destroys the finished player's object; an entry
  // whose source is already gone is just dropped.
  std::erase_if(playingAudioSources, [](const PlayingSound& sound) {
    if (sound.audioSource && sound.audioSource->isPlaying()) {
      return false;
    }
    if (sound.audioSource) {
      engine::Destroy(sound.audioSource->gameObject());
    }
    return true;
  });
}

void SoundManager::Play(const std::string& id, bool loop, float playDelay) {
  auto info = std::find_if(soundInfos.begin(), soundInfos.end(),
                           [&](const SoundInfo& s) { return s.id == id; });
  if (info == soundInfos.end()) {
    engine::Log::Error(kTag, "There is no Sound Info with the given id: " + id);
    return;
  }
  // Tested before any object or clip is made, so a category that is off costs no synthesis.
  if (!IsOn(info->type)) {
    return;
  }
  // Made inactive so the player does not start on its own before it is set up.
  engine::GameObject* object = engine::GameObject::Create("sound_" + id, transform());
  object->SetActive(false);
  auto* source = object->AddComponent<engine::audio::AudioSource>();
  source->playOnAwake = false;
  // Stored in soundInfos itself, so later plays reuse the clip, and done before *info is copied
  // into the list entry.
  if (!info->audioClip && info->clipSource) {
    info->audioClip = info->clipSource();
  }
  source->clip = info->audioClip;
  source->SetLoop(loop);
  source->SetVolume(info->clipVolume);
  object->SetActive(true);
  // A negative delay counts as none: -0.5 becomes 0.
  source->Play(std::max(playDelay, 0.0f));
  (loop ? loopingAudioSources : playingAudioSources).push_back({*info, source});
}

template <class Match>
void SoundManager::StopWhere(Match match) {
  for (auto* list : {&playingAudioSources, &loopingAudioSources}) {
    std::erase_if(*list, [&](const PlayingSound& sound) {
      if (!match(sound.soundInfo)) {
        return false;
      }
      if (sound.audioSource) {
        sound.audioSource->Stop();
        engine::Destroy(sound.audioSource->gameObject());
      }
      return true;
    });
  }
}

void SoundManager::Stop(const std::string& id) {
  StopWhere([&](const SoundInfo& info) { return info.id == id; });
}

void SoundManager::Stop(SoundType type) {
  StopWhere([&](const SoundInfo& info) { return info.type == type; });
}

void SoundManager::SetSoundTypeOnOff(SoundType type, bool isOn) {
  bool& category = type == SoundType::Music ? IsMusicOn : IsSoundEffectsOn;
  // Without this return, switching on a category that is already on would start its loops a second
  // time.
  if (category == isOn) {
    return;
  }
  // Set before PlayAtStart, because Play refuses a category that is still off.
  category = isOn;
  if (isOn) {
    PlayAtStart(type);
  } else {
    Stop(type);
  }
}

void SoundManager::PlayAtStart(SoundType type) {
  for (const SoundInfo& info : soundInfos) {
    if (info.type == type && info.playAndLoopOnStart) {
      Play(info.id, true, 0.0f);
    }
  }
}

JsonRecord SoundManager::Save() {
  // The member names must match those Awake reads, or the switch falls back to on.
  JsonRecord record = JsonRecord::object();
  record["is_music_on"] = IsMusicOn;
  record["is_sound_effects_on"] = IsSoundEffectsOn;
  return record;
}

bool SoundManager::IsOn(SoundType type) const {
  return type == SoundType::Music ? IsMusicOn : IsSoundEffectsOn;
}

}  // namespace quillon
