#pragma once
// The SDL audio device, 48 kHz (the mixer's rate) stereo float; SDL converts if the
// hardware wants otherwise. Its callback thread pulls samples from the mixer.
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"

namespace engine::audio {

class SdlAudioOutput : public AudioOutput {
 public:
  // Null, with `error` set, when SDL audio or the device cannot be opened.
  static std::unique_ptr<SdlAudioOutput> Open(Mixer& mixer, std::string& error);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Update(float) override {}
  bool silent() const override { return false; }
  std::string name() const override { return driver_; }

 private:
  SdlAudioOutput(uint32_t device, std::string driver)
      : device_(device), driver_(std::move(driver)) {}
  static void Callback(void* mixer, unsigned char* stream, int bytes);

  uint32_t device_;
  std::string driver_;
};

}  // namespace engine::audio
