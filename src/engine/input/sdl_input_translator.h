#pragma once
// Turns SDL's events into the engine's input events: the mouse as pointer 0, SDL touch
// fingers as pointers 1 and up, keys (Android's back key as Escape) and the wheel.
// SDL counts window points from the top left; the engine counts screen pixels from the
// bottom left, so positions are scaled to the drawable size and flipped.
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/input_event.h"

namespace engine::input {

class SdlInputTranslator {
 public:
  // windowSize in SDL window points, pixelSize of the drawable area.
  void SetWindowSize(glm::vec2 windowSize, glm::vec2 pixelSize);

  // Empty for events that are not input (or that SDL synthesised from another device).
  std::optional<InputEvent> Translate(const SDL_Event& event);

  static KeyCode TranslateKey(SDL_Keycode key);

 private:
  glm::vec2 FromWindow(float x, float y) const;
  glm::vec2 FromNormalised(float x, float y) const;
  std::optional<InputEvent> TranslateMouseButton(const SDL_MouseButtonEvent& button);
  std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& finger);
  std::optional<InputEvent> TranslateKeyboard(const SDL_KeyboardEvent& key) const;

  glm::vec2 windowSize_{540.0f, 960.0f};
  glm::vec2 pixelSize_{540.0f, 960.0f};
  glm::vec2 lastMouse_{0.0f};
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::input
