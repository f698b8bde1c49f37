#pragma once
// The per-loop input state, stepped once at the start of every frame (FramePhase::Input).
//
//  - Touches: every finger, and the mouse's left button as touch 0.
//  - Keys: held / went down this frame / went up this frame. Escape is the back key.
//  - Pointer: the mouse position, also while no button is held (for hover).
//
// Events reach it two ways that share one path:
//  - Feed(event): a real back end (the SDL pump) hands over what happened since the last
//    frame; it takes effect at the start of the next frame.
//  - Inject...(): synthetic input for tests and the autoplay bot. Each injected action is
//    queued after the actions injected before it, one frame per step, so a click is a press
//    in one frame and a release in the next and a script of actions plays back exactly.
// A press and its release never land in the same frame: a release that arrives in the
// frame its press began is held over to the next frame, so every press is seen.
#include <array>
#include <deque>
#include <vector>

#include "engine/core/loop.h"
#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace engine::input {

class Input {
 public:
  explicit Input(Loop& loop);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input of the current loop.
  static Input& Current();

  void Feed(const InputEvent& event);

  void InjectFrame(std::vector<InputEvent> events);  // one frame of simultaneous events
  void InjectPointerDown(glm::vec2 position, int pointerId = kMousePointerId);
  void InjectPointerMove(glm::vec2 position, int pointerId = kMousePointerId);
  void InjectPointerUp(glm::vec2 position, int pointerId = kMousePointerId);
  void InjectKey(KeyCode key, bool down);
  void InjectKeyPress(KeyCode key);                                       // down, then up
  void InjectClick(glm::vec2 position, int pointerId = kMousePointerId);  // down, then up
  // Press at the first point, move through the others (`framesPerStep` frames each) and
  // release at the last.
  void InjectDrag(const std::vector<glm::vec2>& path, int framesPerStep = 1,
                  int pointerId = kMousePointerId);
  // A straight drag from `from` to `to` in `steps` moves.
  void InjectSwipe(glm::vec2 from, glm::vec2 to, int steps, int pointerId = kMousePointerId);
  void InjectScroll(glm::vec2 position, glm::vec2 delta);
  void InjectWait(int frames);
  // Frames of injected input still to play back.
  size_t pendingInjectedFrames() const { return injected_.size(); }
  void ClearInjected() { injected_.clear(); }

  bool GetKey(KeyCode key) const { return State(key).held; }
  bool GetKeyDown(KeyCode key) const { return State(key).down; }
  bool GetKeyUp(KeyCode key) const { return State(key).up; }
  bool anyKey() const;
  bool anyKeyDown() const;
  bool backKeyDown() const { return GetKeyDown(kBackKey); }

  static constexpr int kMouseButtons = 3;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  glm::vec2 mousePosition() const { return mousePosition_; }
  glm::vec2 mouseScrollDelta() const { return scrollDelta_; }
  // True once any mouse event has been seen, so hover only runs where a mouse exists.
  bool mousePresent() const { return mousePresent_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // An index past the touches gives an ended touch at the origin rather than a crash.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* FindTouch(int fingerId) const;

  // Advances to a new frame: ends last frame's releases and applies the queued events.
  // The loop calls it in FramePhase::Input.
  void BeginFrame();

 private:
  struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
  };

  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  static bool Known(KeyCode key) { return key > KeyCode::None && key < KeyCode::Count; }
  const KeyState& State(KeyCode key) const;
  void StartFrameState();
  void ApplyBatch(std::vector<InputEvent> batch);
  // False when the event has to wait for the next frame.
  bool Apply(const InputEvent& event);
  bool ApplyPointer(const InputEvent& event);
  bool ApplyKey(const InputEvent& event);
  bool ApplyMouseButton(const InputEvent& event);
  Touch* FindTouchMutable(int fingerId);
  void Queue(InputEvent event) { injected_.push_back({event}); }

  Loop& loop_;
  Loop::HookId hook_;
  std::vector<InputEvent> fed_;
  std::vector<InputEvent> heldOver_;
  std::deque<std::vector<InputEvent>> injected_;
  std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
  std::array<ButtonState, kMouseButtons> mouse_{};
  glm::vec2 mousePosition_{0.0f};
  glm::vec2 scrollDelta_{0.0f};
  bool mousePresent_ = false;
  std::vector<Touch> touches_;
};

}  // namespace engine::input
