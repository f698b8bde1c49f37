/*
 * Tries the SDL device when asked to and turns a failed opening into a log line and the null
 * output, so the caller gets a usable output either way.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/null_audio_output.h"
#include "engine/audio/sdl_audio_output.h"
#include "engine/core/log.h"

namespace engine::audio {

std::unique_ptr<AudioOutput> OpenAudioOutput(Mixer& mixer, bool useDevice) {
  if (useDevice) {
    std::string error;
    if (auto device = SdlAudioOutput::Open(mixer, error)) {
      Log::Info("[Audio]", "playing through " + device->name());
      return device;
    }
    Log::Info("[Audio]", "no audio device (" + error + "); running silent");
  }
  return std::make_unique<NullAudioOutput>(mixer);
}

}  // namespace engine::audio
