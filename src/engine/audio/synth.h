#pragma once
// Renders a SynthPatch into a mono clip. Deterministic: the same patch and rate give the
// same samples on every run and machine that shares the float maths (noise comes from a
// seeded generator, never from the clock).
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth_patch.h"

namespace engine::audio {

AudioClip Synthesize(const SynthPatch& patch, int sampleRate = 48000);

}  // namespace engine::audio
