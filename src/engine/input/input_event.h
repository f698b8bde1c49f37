#pragma once
// One raw input happening, as a back end (the SDL pump, a test, the autoplay bot) hands it
// to Input. Positions are screen pixels with the origin at the bottom left and y up, the
// same space the UI canvases and the camera work in.
#include <glm/glm.hpp>

#include "engine/input/key_code.h"

namespace engine::input {

enum class InputEventType {
  PointerDown,
  PointerMove,
  PointerUp,
  PointerCancel,
  KeyDown,
  KeyUp,
  Scroll
};

// Pointer 0 is the mouse (its left button is touch 0); fingers of a touch screen are 1 and up.
inline constexpr int kMousePointerId = 0;

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  int pointerId = kMousePointerId;
  int button = 0;  // mouse button for pointer 0: 0 left, 1 right, 2 middle
  glm::vec2 position{0.0f};
  glm::vec2 scrollDelta{0.0f};
  KeyCode key = KeyCode::None;

  static InputEvent Pointer(InputEventType type, glm::vec2 position, int pointerId = 0) {
    InputEvent event;
    event.type = type;
    event.position = position;
    event.pointerId = pointerId;
    return event;
  }
  static InputEvent Key(KeyCode key, bool down) {
    InputEvent event;
    event.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    event.key = key;
    return event;
  }
  static InputEvent Scroll(glm::vec2 position, glm::vec2 delta) {
    InputEvent event;
    event.type = InputEventType::Scroll;
    event.position = position;
    event.scrollDelta = delta;
    return event;
  }
};

}  // namespace engine::input
