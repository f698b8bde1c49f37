#pragma once
// The game's sounds, synthesised once at start-up from the patches in a folder
// (content/sounds/*.json) and looked up by name (a patch's "name", else its file name).
// A patch that cannot be read is logged and skipped; the others still load.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

class SoundBank {
 public:
  // Returns how many clips were made. Files load in name order, so a later patch with a
  // name already taken replaces the earlier one the same way every run.
  size_t LoadDirectory(const std::filesystem::path& directory, int sampleRate = 48000);

  // Null when there is no clip of that name.
  std::shared_ptr<const AudioClip> Get(std::string_view name) const;
  const std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& clips() const {
    return clips_;
  }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine::audio
