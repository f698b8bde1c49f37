#pragma once
// What every park panel does with its buttons and sounds: a click listener added while the
// panel is enabled and every listener removed when it is disabled, and effects played on
// the park's one effect player (skipped, like every missing manager, when there is none).
#include <functional>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

using SfxClip = std::shared_ptr<const engine::audio::AudioClip>;

void PlayMenuSfx(const SfxClip& clip);
void OnClick(const engine::Ref<engine::ui::Button>& button, std::function<void()> action);
void RemoveClicks(const engine::Ref<engine::ui::Button>& button);
