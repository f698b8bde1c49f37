/*
 * Runs once per frame from a render-phase hook: it first settles an outstanding screenshot, then
 * plays the steps that have come due, turning them into injected input, a screenshot request or a
 * UI dump. next_ marks the step to play next, and a non-empty error_ stops playback until Play
 * clears it.
 */
#include "engine/automation/script_player.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/automation/ui_driver.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/components/render_pass.h"
#include "engine/ui/screen.h"
#include "engine/ui/ui_snapshot.h"
#include "engine/ui/ui_system.h"

namespace engine::automation {
namespace {

// Steps and frames meet on float sums of frame times: a step at 1.0 is due in the frame
// that ends at 0.99999994.
constexpr double kTimeSlack = 1e-6;

}  // namespace

ScriptPlayer::ScriptPlayer(Loop& loop) : loop_(loop) {
  // After the frame is drawn: the render pass's hook has to come first.
  loop_.Service<render::RenderPass>();
  loop_.Service<input::Input>();
  hook_ = loop_.AddPhaseHook(FramePhase::Render, [this] {
    // Checked before new steps play, so a screenshot requested in this call is first looked at on
    // the next one.
    CheckScreenshot();
    PlayDue();
  });
}

ScriptPlayer::~ScriptPlayer() {
  // The hook captures `this`, so it must not outlive the player.
  loop_.RemovePhaseHook(hook_);
}

void ScriptPlayer::Play(InputScript script) {
  script_ = std::move(script);
  next_ = 0;
  error_.clear();
}

bool ScriptPlayer::finished() const {
  if (failed()) {
    return true;
  }
  // Playing the last step only queues its input or picture, so those must drain too.
  return next_ >= script_.steps.size() &&
         loop_.Service<input::Input>().pendingInjectedFrames() == 0 && !screenshotAsked_;
}

void ScriptPlayer::PlayDue() {
  // failed() is tested again before each step, so a failure also holds back later steps due in the
  // same frame.
  while (!failed() && next_ < script_.steps.size() &&
         script_.steps[next_].at <= Time::unscaledTime + kTimeSlack) {
    PlayStep(script_.steps[next_++]);
  }
}

void ScriptPlayer::PlayStep(const ScriptStep& step) {
  auto& input = loop_.Service<input::Input>();
  std::vector<glm::vec2> points;
  switch (step.kind) {
    case StepKind::Tap:
      if (Resolve(step, points)) {
        input.InjectClick(points.front());
      }
      break;
    case StepKind::Drag:
      if (Resolve(step, points)) {
        Drag(points, step.duration);
      }
      break;
    case StepKind::Key:
      input.InjectKeyPress(step.key);
      break;
    case StepKind::Screenshot:
      loop_.Service<render::RenderPass>().RequestScreenshot(step.file);
      screenshotAsked_ = true;
      break;
    case StepKind::DumpUi: {
      std::string error;
      if (!ui::UiSnapshot::Take(loop_.Service<ui::UiSystem>()).Write(step.file, error)) {
        Fail(step, error);
      }
      break;
    }
  }
}

bool ScriptPlayer::Resolve(const ScriptStep& step, std::vector<glm::vec2>& points) {
  // Taken at the first named node and shared by the rest, so a drag's nodes are all located at one
  // moment. Steps with only points take no snapshot.
  std::optional<ui::UiSnapshot> snapshot;
  for (const StepTarget& target : step.targets) {
    if (target.node.empty()) {
      // Script points count y from the top, injected ones from the bottom: at height 960, y 800
      // becomes 160. A node's tapPoint needs no flip.
      points.emplace_back(target.point.x, ui::Screen::size().y - target.point.y);
      continue;
    }
    if (!snapshot) {
      snapshot = ui::UiSnapshot::Take(loop_.Service<ui::UiSystem>());
    }
    std::string error;
    const ui::UiNode* node = snapshot->Find(target.node, error);
    if (!node) {
      Fail(step, error);
      return false;
    }
    points.push_back(node->tapPoint);
  }
  return true;
}

void ScriptPlayer::Drag(const std::vector<glm::vec2>& points, double duration) {
  // The last frame's length sets the number of moves: 0.3 s at 1/30 s gives 9 moves, so 10 points.
  loop_.Service<input::Input>().InjectDrag(DragPath(points, duration, Time::unscaledDeltaTime));
}

void ScriptPlayer::CheckScreenshot() {
  auto& pass = loop_.Service<render::RenderPass>();
  if (!screenshotAsked_ || pass.screenshotPending()) {
    return;
  }
  screenshotAsked_ = false;
  // An earlier error is kept, as it names the step that failed.
  if (pass.lastScreenshotWritten() != true && !failed()) {
    error_ = "a screenshot of the script could not be written";
  }
}

void ScriptPlayer::Fail(const ScriptStep& step, const std::string& reason) {
  std::ostringstream message;
  message << "line " << step.line << " (at " << step.at << "): " << reason;
  error_ = message.str();
}

}  // namespace engine::automation
