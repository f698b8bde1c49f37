#pragma once
// The game's sounds, made from the patches in a folder (content/sounds/*.json) and looked up
// by name (a patch's "name", else its file name). Every patch is read and checked at start-up
// (one that cannot be read is logged and skipped; the others still load), but a clip is
// synthesised only the first time it is asked for and then kept, so start-up pays only for
// the sounds the scene takes.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth_patch.h"

namespace engine::audio {

class SoundBank {
 public:
  // Returns how many sounds were read. Files load in name order, so a later patch with a
  // name already taken replaces the earlier one the same way every run.
  size_t LoadDirectory(const std::filesystem::path& directory, int sampleRate = 48000);

  // Null when there is no sound of that name; the same clip every time it is asked for.
  std::shared_ptr<const AudioClip> Get(std::string_view name) const;
  size_t size() const { return sounds_.size(); }

 private:
  struct Sound {
    SynthPatch patch;
    int sampleRate = 48000;
    // Runtime state: the clip, once it has been asked for.
    mutable std::shared_ptr<const AudioClip> clip;
  };
  std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace engine::audio
