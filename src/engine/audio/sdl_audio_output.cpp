#include "engine/audio/sdl_audio_output.h"

#include <SDL.h>

namespace engine::audio {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(Mixer& mixer, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = mixer.sampleRate();
  wanted.format = AUDIO_F32SYS;
  wanted.channels = Mixer::kChannels;
  // About 11 ms a buffer: a tap's sound starts within a frame, and closing the device (which
  // lets two buffers drain) does not hold up quitting.
  wanted.samples = 512;
  wanted.callback = &SdlAudioOutput::Callback;
  wanted.userdata = &mixer;
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(device, driver ? driver : "sdl"));
  SDL_PauseAudioDevice(device, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);  // waits for a running callback to return
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Callback(void* mixer, unsigned char* stream, int bytes) {
  auto* samples = reinterpret_cast<float*>(stream);
  static_cast<Mixer*>(mixer)->MixToBuffer(
      std::span<float>(samples, static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace engine::audio
