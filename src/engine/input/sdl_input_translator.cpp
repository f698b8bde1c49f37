/*
 * Turns one SDL event at a time into at most one engine event, passing it to the handler for its
 * device. Two things carry over between calls: the last mouse position, which wheel events borrow,
 * and the map from SDL finger ids to small pointer ids, where an entry lives from a finger's down
 * to its up. Events must therefore arrive in the order SDL reports them, and the window size must
 * be current before positions are converted.
 */
#include "engine/input/sdl_input_translator.h"

#include <algorithm>

namespace engine::input {

// Both sizes are held to at least 1 per axis, so a window reported as 0 wide cannot make
// FromWindow divide by zero.
void SdlInputTranslator::SetWindowSize(glm::vec2 windowSize, glm::vec2 pixelSize) {
  windowSize_ = glm::max(windowSize, glm::vec2(1.0f));
  pixelSize_ = glm::max(pixelSize, glm::vec2(1.0f));
}

// With a 540x960 window on a 1080x1920 drawable the scale is 2, so window point (100, 200) becomes
// (200, 1920 - 400) = (200, 1520).
glm::vec2 SdlInputTranslator::FromWindow(float x, float y) const {
  glm::vec2 scale = pixelSize_ / windowSize_;
  return {x * scale.x, pixelSize_.y - y * scale.y};
}

// SDL gives finger positions as fractions of the window, so only the drawable size matters: (0.25,
// 0.25) on 1080x1920 becomes (270, 1440).
glm::vec2 SdlInputTranslator::FromNormalised(float x, float y) const {
  return {x * pixelSize_.x, (1.0f - y) * pixelSize_.y};
}

std::optional<InputEvent> SdlInputTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Dropped before lastMouse_ is written, so a finger never shifts the place where the wheel
      // scrolls.
      if (event.motion.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
      }
      lastMouse_ =
          FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      return InputEvent::Pointer(InputEventType::PointerMove, lastMouse_);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateMouseButton(event.button);
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) {
        return std::nullopt;
      }
      // The position is that of the last accepted motion or button event; before the first one it
      // is (0, 0), the bottom left corner.
      return InputEvent::Scroll(lastMouse_, glm::vec2(static_cast<float>(event.wheel.x),
                                                      static_cast<float>(event.wheel.y)));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return TranslateFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKeyboard(event.key);
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> SdlInputTranslator::TranslateMouseButton(
    const SDL_MouseButtonEvent& button) {
  if (button.which == SDL_TOUCH_MOUSEID) {
    return std::nullopt;  // SDL's copy of a finger, which arrives as a finger already
  }
  int index = button.button == SDL_BUTTON_LEFT     ? 0
              : button.button == SDL_BUTTON_RIGHT  ? 1
              : button.button == SDL_BUTTON_MIDDLE ? 2
                                                   : -1;
  // Other buttons, such as the side ones, end here and leave lastMouse_ as it was.
  if (index < 0) {
    return std::nullopt;
  }
  // Stored as well as sent, so a wheel turn after a click scrolls at the click even if no motion
  // event came between.
  lastMouse_ = FromWindow(static_cast<float>(button.x), static_cast<float>(button.y));
  InputEvent out = InputEvent::Pointer(
      button.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown : InputEventType::PointerUp,
      lastMouse_);
  out.button = index;
  return out;
}

std::optional<InputEvent> SdlInputTranslator::TranslateFinger(const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) {
    return std::nullopt;  // SDL's copy of the mouse, which arrives as the mouse already
  }
  auto found = fingers_.find(finger.fingerId);
  if (found == fingers_.end()) {
    // A motion or up whose down was not recorded is dropped, so a pointer cannot begin in the
    // middle of a gesture.
    if (finger.type != SDL_FINGERDOWN) {
      return std::nullopt;
    }
    // The lowest free pointer id, so a second finger is 2 for as long as it stays down.
    int id = 1;
    // If fingers hold 1 and 2 and the first lifts, the next finger down gets 1 again while the
    // other keeps 2.
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
      ++id;
    }
    found = fingers_.emplace(finger.fingerId, id).first;
  }
  // Copied out first, because the erase below invalidates the iterator and the up event still has
  // to carry the id.
  int pointerId = found->second;
  InputEventType type = finger.type == SDL_FINGERDOWN ? InputEventType::PointerDown
                        : finger.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                      : InputEventType::PointerMove;
  // Frees the id for the next finger that goes down.
  if (type == InputEventType::PointerUp) {
    fingers_.erase(found);
  }
  return InputEvent::Pointer(type, FromNormalised(finger.x, finger.y), pointerId);
}

std::optional<InputEvent> SdlInputTranslator::TranslateKeyboard(
    const SDL_KeyboardEvent& key) const {
  KeyCode code = TranslateKey(key.keysym.sym);
  // Auto-repeat is filtered out, so a held key gives one down event and, on release, one up.
  if (code == KeyCode::None || key.repeat != 0) {
    return std::nullopt;
  }
  return InputEvent::Key(code, key.type == SDL_KEYDOWN);
}

// The three range cases need KeyCode to list its letters, digits and function keys consecutively,
// as SDL does: SDLK_c lies 2 past SDLK_a and so becomes A + 2. Reordering that enum would silently
// remap keys.
KeyCode SdlInputTranslator::TranslateKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    default:
      return KeyCode::None;
  }
}

}  // namespace engine::input
