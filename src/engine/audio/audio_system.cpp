#include "engine/audio/audio_system.h"

#include "engine/audio/null_audio_output.h"
#include "engine/core/time.h"

namespace engine::audio {

AudioSystem::AudioSystem(Loop& loop)
    : loop_(loop), output_(std::make_unique<NullAudioOutput>(mixer_)) {
  // At the start of a frame the time since the previous one has passed for what was started
  // in it, before this frame's game code plays anything new.
  hook_ =
      loop_.AddPhaseHook(FramePhase::Input, [this] { output_->Update(Time::unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
  loop_.RemovePhaseHook(hook_);
  output_.reset();
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  output_.reset();  // the old device stops pulling before the new one starts
  output_ = output ? std::move(output) : std::make_unique<NullAudioOutput>(mixer_);
}

}  // namespace engine::audio
