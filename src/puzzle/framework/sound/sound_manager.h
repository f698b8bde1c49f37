#pragma once
// Plays the puzzle's sounds by id: short effects and looping music, each category switched
// on or off as a whole, the two switches kept in the save file under "sound_manager":
//
//   {"is_music_on":true,"is_sound_effects_on":false}
//
// Every sound that plays gets a player object of its own ("sound_<id>") under the manager;
// a one-shot goes on the first frame its player has stopped, a loop lives until stopped.
// Ids are not de-duplicated: playing one twice starts two players. A request for a
// category that is off is ignored without a word.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "puzzle/framework/save/i_saveable.h"
#include "puzzle/framework/sound/sound_info.h"
#include "puzzle/framework/utilities/singleton_component.h"

namespace quillon {

struct PlayingSound {
  SoundInfo soundInfo;
  engine::Ref<engine::audio::AudioSource> audioSource;
};

class SoundManager : public SingletonComponent<SoundManager>, public ISaveable {
 public:
  // Set in the scene.
  std::vector<SoundInfo> soundInfos;

  // Runtime state.
  std::vector<PlayingSound> playingAudioSources;
  std::vector<PlayingSound> loopingAudioSources;
  bool IsMusicOn = true;
  bool IsSoundEffectsOn = true;

  void Awake() override;
  void Start() override;
  void Update() override;

  void Play(const std::string& id) { Play(id, false, 0.0f); }
  void Play(const std::string& id, bool loop, float playDelay);
  void Stop(const std::string& id);
  void Stop(SoundType type);
  void SetSoundTypeOnOff(SoundType type, bool isOn);
  // Starts, looping, every sound of the category marked to play at start.
  void PlayAtStart(SoundType type);

  std::string SaveId() const override { return "sound_manager"; }
  JsonRecord Save() override;

 private:
  bool IsOn(SoundType type) const;
  template <class Match>
  void StopWhere(Match match);
};

}  // namespace quillon
