#pragma once
// The park's one sound-effect player. Every effect plays on `sfxSource`, which is muted
// exactly when the player has switched sound effects off (PlayerData.sfxOn).
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/reference_visitor.h"
#include "park/core/single_instance.h"

class AudioManager : public SingleInstance<AudioManager> {
 public:
  // Set in the scene.
  engine::Ref<engine::audio::AudioSource> sfxSource;

  void VisitReferences(engine::ReferenceVisitor& visit) override { visit(sfxSource); }
  void Awake() override;
  void Start() override;

  // Plays the clip once, over whatever already plays.
  void PlaySfx(std::shared_ptr<const engine::audio::AudioClip> clip);
  // Flips the player's sound-effects setting and mutes the source to match.
  void ToggleSfx();

 private:
  void ApplyMute();
};
