#pragma once
// The game's sounds, made from the patches in a folder (content/sounds/*.json) and looked up
// by name (a patch's "name", else its file name). Every patch is read and checked at start-up
// (one that cannot be read is logged and skipped; the others still load). A clip is
// synthesised the first time it is asked for and then kept, or, for a run whose scene takes
// its sound effects as it is built, ahead on threads of its own from SynthesizeAhead.
#include <filesystem>
#include <future>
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

  // Starts making every clip not yet asked for but the loops: a loop is music, played later
  // if at all, and the longest to make. Get then waits for the one it asks for.
  void SynthesizeAhead() const;
  // Null when there is no sound of that name; the same clip every time it is asked for.
  std::shared_ptr<const AudioClip> Get(std::string_view name) const;
  size_t size() const { return sounds_.size(); }

 private:
  using Clip = std::shared_future<std::shared_ptr<const AudioClip>>;
  struct Sound {
    SynthPatch patch;
    int sampleRate = 48000;
    // Runtime state: the clip, once it has been asked for or started ahead.
    mutable Clip clip;
  };
  static Clip Make(const Sound& sound, std::launch when);
  std::map<std::string, Sound, std::less<>> sounds_;
};

}  // namespace engine::audio
