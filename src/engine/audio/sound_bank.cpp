/*
 * Reads patch files into a map without rendering them, and fills each entry's clip future later.
 * SynthesizeAhead and Get fill it only while it is still invalid, so whichever reaches a sound
 * first decides where it is rendered and the other reuses the result. Both write that mutable
 * future without a lock, so calls on one bank belong on one thread.
 */
#include "engine/audio/sound_bank.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/core/atomic_file.h"
#include "engine/core/log.h"

namespace engine::audio {

size_t SoundBank::LoadDirectory(const std::filesystem::path& directory, int sampleRate) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  // A failed open gives an end iterator, so the loop is skipped and the failure surfaces here.
  if (error) {
    Log::Error("[Audio]",
               "cannot list sound patches in " + directory.string() + ": " + error.message());
    return 0;
  }
  std::sort(files.begin(), files.end());
  size_t made = 0;
  for (const std::filesystem::path& file : files) {
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) {
      Log::Error("[Audio]",
                 "skipping sound patch " + file.filename().string() + ": cannot read it");
      continue;
    }
    const SynthPatchResult parsed = ParseSynthPatch(*text, file.stem().string());
    if (!parsed.patch) {
      Log::Error("[Audio]",
                 "skipping sound patch " + file.filename().string() + ": " + parsed.error);
      continue;
    }
    // Replaces the whole entry, dropping any clip of the earlier patch. Two files with one name
    // count as two in the result but leave one sound.
    sounds_[parsed.patch->name] = Sound{*parsed.patch, sampleRate, {}};
    ++made;
  }
  return made;
}

// The task has its own copy of the patch: a copy of the bank shares the clip, and may
// outlive the bank that started it.
SoundBank::Clip SoundBank::Make(const Sound& sound, std::launch when) {
  return std::async(when,
                    [patch = sound.patch, rate = sound.sampleRate] {
                      return std::make_shared<const AudioClip>(Synthesize(patch, rate));
                    })
      .share();
}

void SoundBank::SynthesizeAhead() const {
  for (const auto& [name, sound] : sounds_) {
    if (!sound.clip.valid() && !sound.patch.loop) {
      sound.clip = Make(sound, std::launch::async);
    }
  }
}

std::shared_ptr<const AudioClip> SoundBank::Get(std::string_view name) const {
  const auto found = sounds_.find(name);
  if (found == sounds_.end()) {
    return nullptr;
  }
  const Sound& sound = found->second;
  if (!sound.clip.valid()) {
    // Deferred work runs inside the first get() below, on the calling thread; later calls return
    // the stored clip.
    sound.clip = Make(sound, std::launch::deferred);
  }
  return sound.clip.get();
}

}  // namespace engine::audio
