/*
 * Turns queued input events into per-frame state for keys, mouse buttons and touches. Real events
 * collect in one queue and synthetic ones in another, which holds a list of events per frame.
 * BeginFrame clears last frame's edges, then applies held-over events, fed events and one
 * synthetic frame, in that order. The Apply methods return false when an event would hide an edge
 * already set in this frame; that event and all after it then wait for the next frame. Queries
 * read the resulting state and change nothing.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine::input {

Input::Input(Loop& loop) : loop_(loop) {
  // The hook captures this object, so the destructor has to remove it before the loop could call
  // it again.
  hook_ = loop_.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

Input::~Input() {
  loop_.RemovePhaseHook(hook_);
}

Input& Input::Current() {
  return Loop::Current().Service<Input>();
}

void Input::Feed(const InputEvent& event) {
  fed_.push_back(event);
}

void Input::InjectFrame(std::vector<InputEvent> events) {
  injected_.push_back(std::move(events));
}

void Input::InjectPointerDown(glm::vec2 position, int pointerId) {
  Queue(InputEvent::Pointer(InputEventType::PointerDown, position, pointerId));
}

void Input::InjectPointerMove(glm::vec2 position, int pointerId) {
  Queue(InputEvent::Pointer(InputEventType::PointerMove, position, pointerId));
}

void Input::InjectPointerUp(glm::vec2 position, int pointerId) {
  Queue(InputEvent::Pointer(InputEventType::PointerUp, position, pointerId));
}

void Input::InjectKey(KeyCode key, bool down) {
  Queue(InputEvent::Key(key, down));
}

void Input::InjectKeyPress(KeyCode key) {
  InjectKey(key, true);
  InjectKey(key, false);
}

void Input::InjectClick(glm::vec2 position, int pointerId) {
  InjectPointerDown(position, pointerId);
  InjectPointerUp(position, pointerId);
}

void Input::InjectDrag(const std::vector<glm::vec2>& path, int framesPerStep, int pointerId) {
  if (path.empty()) {
    return;
  }
  InjectPointerDown(path.front(), pointerId);
  for (size_t i = 1; i < path.size(); ++i) {
    // The move itself takes one frame, so only the remaining frames of the step are empty. Three
    // points with framesPerStep 3 give press, two empty, move, two empty, move, release: 8 frames.
    // A value below 1 counts as 1.
    InjectWait(std::max(framesPerStep, 1) - 1);
    InjectPointerMove(path[i], pointerId);
  }
  InjectPointerUp(path.back(), pointerId);
}

void Input::InjectSwipe(glm::vec2 from, glm::vec2 to, int steps, int pointerId) {
  std::vector<glm::vec2> path{from};
  int count = std::max(steps, 1);
  for (int i = 1; i <= count; ++i) {
    // Going from (0,0) to (100,0) in 4 steps yields x = 0, 25, 50, 75, 100. With the press and the
    // release that plays over 6 frames.
    path.push_back(from + (to - from) * (static_cast<float>(i) / static_cast<float>(count)));
  }
  InjectDrag(path, 1, pointerId);
}

void Input::InjectScroll(glm::vec2 position, glm::vec2 delta) {
  Queue(InputEvent::Scroll(position, delta));
}

void Input::InjectWait(int frames) {
  for (int i = 0; i < frames; ++i) {
    // An empty list still uses up one BeginFrame, which is what makes it a wait.
    injected_.emplace_back();
  }
}

bool Input::anyKey() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.held; });
}

bool Input::anyKeyDown() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const KeyState& k) { return k.down; });
}

bool Input::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[button].held;
}

bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[button].down;
}

bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[button].up;
}

const Input::KeyState& Input::State(KeyCode key) const {
  static const KeyState kNone;
  // Unknown keys share one state that is never set, so the array is not indexed out of range.
  return Known(key) ? keys_[Index(key)] : kNone;
}

const Touch& Input::GetTouch(int index) const {
  static const Touch kNone{0, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), TouchPhase::Ended};
  return index >= 0 && index < touchCount() ? touches_[index] : kNone;
}

const Touch* Input::FindTouch(int fingerId) const {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  // Points into touches_, so it holds only until a touch is added or removed.
  return it == touches_.end() ? nullptr : &*it;
}

Touch* Input::FindTouchMutable(int fingerId) {
  return const_cast<Touch*>(FindTouch(fingerId));
}

void Input::BeginFrame() {
  StartFrameState();
  std::vector<InputEvent> batch;
  // Held-over events are the oldest and go first. The swap also empties heldOver_, ready for
  // ApplyBatch to refill if something has to wait again.
  batch.swap(heldOver_);
  batch.insert(batch.end(), fed_.begin(), fed_.end());
  fed_.clear();
  // One synthetic frame is taken per call, even when older events are still waiting; its events
  // then queue up behind them.
  if (!injected_.empty()) {
    batch.insert(batch.end(), injected_.front().begin(), injected_.front().end());
    injected_.pop_front();
  }
  ApplyBatch(std::move(batch));
}

void Input::StartFrameState() {
  // An ended or cancelled touch stays listed for the rest of the frame it ended in and is dropped
  // here, at the start of the next.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& touch : touches_) {
    // Surviving touches count as still until a move in this frame says otherwise.
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = glm::vec2(0.0f);
  }
  for (KeyState& key : keys_) {
    key.down = key.up = false;
  }
  for (ButtonState& button : mouse_) {
    button.down = button.up = false;
  }
  scrollDelta_ = glm::vec2(0.0f);
}

void Input::ApplyBatch(std::vector<InputEvent> batch) {
  for (size_t i = 0; i < batch.size(); ++i) {
    if (!Apply(batch[i])) {
      // Keep the order: this event and everything after it wait for the next frame.
      heldOver_.assign(batch.begin() + static_cast<std::ptrdiff_t>(i), batch.end());
      return;
    }
  }
}

bool Input::Apply(const InputEvent& event) {
  switch (event.type) {
    case InputEventType::KeyDown:
    case InputEventType::KeyUp:
      return ApplyKey(event);
    case InputEventType::Scroll:
      // Several scrolls in one frame add up; StartFrameState resets the sum.
      scrollDelta_ += event.scrollDelta;
      mousePosition_ = event.position;
      mousePresent_ = true;
      return true;
    default:
      return ApplyPointer(event);
  }
}

bool Input::ApplyKey(const InputEvent& event) {
  if (!Known(event.key)) {
    return true;  // nothing to track, and nothing to index out of range with
  }
  KeyState& key = keys_[Index(event.key)];
  if (event.type == InputEventType::KeyDown) {
    // For down, up, down in one batch, the first frame takes the press, the second takes the
    // release and stops here, and the third takes the second press.
    if (key.up) {
      return false;  // released and pressed again within one frame
    }
    key.down = key.down || !key.held;  // auto-repeat is not a new press
    key.held = true;
    return true;
  }
  // The press was set in this frame, so the release waits; otherwise held would already be false
  // when game code looks.
  if (key.down) {
    return false;
  }
  // A release of a key that was not held sets no edge.
  key.up = key.held;
  key.held = false;
  return true;
}

bool Input::ApplyMouseButton(const InputEvent& event) {
  // Buttons outside the tracked range are consumed without effect, since holding them over would
  // block the queue for good.
  if (event.button < 0 || event.button >= kMouseButtons) {
    return true;
  }
  ButtonState& button = mouse_[event.button];
  if (event.type == InputEventType::PointerDown) {
    if (button.up) {
      return false;
    }
    button.down = !button.held;
    button.held = true;
  } else if (event.type == InputEventType::PointerUp ||
             event.type == InputEventType::PointerCancel) {
    if (button.down) {
      return false;
    }
    button.up = button.held;
    button.held = false;
  }
  return true;
}

bool Input::ApplyPointer(const InputEvent& event) {
  const bool mouse = event.pointerId == kMousePointerId;
  if (mouse) {
    // A move that follows a press or a release in the same frame waits for the next one, so
    // the press or release is seen where it happened, not where the pointer went after it.
    if (event.type == InputEventType::PointerMove && (mouse_[0].down || mouse_[0].up)) {
      return false;
    }
    mousePresent_ = true;
    // The button is settled before the position changes, so a refused press or release leaves the
    // pointer where it was until its retry.
    if (event.type != InputEventType::PointerMove && !ApplyMouseButton(event)) {
      return false;
    }
    mousePosition_ = event.position;
    if (event.button != 0) {
      return true;  // only the left button is a touch
    }
  }
  Touch* touch = FindTouchMutable(event.pointerId);
  switch (event.type) {
    case InputEventType::PointerDown:
      // The finger's previous touch ended in this frame and must stay visible; the new press waits
      // until StartFrameState has removed it.
      if (touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)) {
        return false;
      }
      // A second press of a finger already down adds no duplicate, keeping one touch per finger
      // id.
      if (!touch) {
        touches_.push_back(
            {event.pointerId, event.position, glm::vec2(0.0f), event.position, TouchPhase::Began});
      }
      return true;
    case InputEventType::PointerMove:
      if (touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled) {
        // Moves within a frame accumulate: x going from 10 to 14 to 20 gives a delta of 10.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        // A touch that began in this frame keeps Began, so its start is not masked by movement.
        if (touch->phase != TouchPhase::Began) {
          touch->phase = TouchPhase::Moved;
        }
      }
      return true;
    default:
      // Releases and cancels both land here, and either waits a frame if the touch has only just
      // begun.
      if (touch && touch->phase == TouchPhase::Began) {
        return false;
      }
      if (touch) {
        // The final event may carry movement of its own, so it counts towards the delta before the
        // touch ends.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase =
            event.type == InputEventType::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      return true;
  }
}

}  // namespace engine::input
