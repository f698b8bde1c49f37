#include "app/autoplay/autoplay.h"

#include "engine/core/log.h"
#include "engine/core/run_report.h"
#include "engine/core/time.h"

namespace app::autoplay {
namespace {

constexpr char kTag[] = "[Autoplay]";
// A player's pace, in unscaled game seconds: a look this often while nothing is pressed, and
// after a tap a pause long enough for a panel to finish opening or closing, so the same
// button is not pressed twice on its way out.
constexpr double kTickSeconds = 0.25;
constexpr double kAfterTapSeconds = 0.8;
// The parks the bot knows the price lists of.
constexpr int kLocations = 3;

std::vector<std::optional<IncomeTable>> LoadTables(const std::filesystem::path& contentFolder) {
  std::vector<std::optional<IncomeTable>> tables;
  for (int location = 0; location < kLocations; ++location) {
    tables.push_back(IncomeTable::Load(contentFolder, location));
  }
  return tables;
}

}  // namespace

Autoplay::Autoplay(engine::Loop& loop, const std::filesystem::path& contentFolder)
    : loop_(loop),
      finger_(loop),
      park_(LoadTables(contentFolder)),
      puzzle_(WordFinder::Load(contentFolder)) {
  // After the frame is drawn, as the script player plays its steps: the UI is laid out.
  hook_ = loop_.AddPhaseHook(engine::FramePhase::Render, [this] { Tick(); });
  engine::Log::Info(kTag, "playing");
}

Autoplay::~Autoplay() {
  loop_.RemovePhaseHook(hook_);
}

void Autoplay::Tick() {
  const double now = engine::Time::unscaledTime;
  if (now < nextTick_ || !finger_.idle()) {
    return;
  }
  nextTick_ = now + kTickSeconds;
  const UiSnapshot& screen = finger_.Look();
  std::optional<BotAction> action;
  if (!park_.InFront(screen, now, figures_, action)) {
    action = PuzzlePlayer::Showing(screen) ? puzzle_.Decide(screen, now, figures_)
                                           : park_.Decide(screen, now, figures_);
  }
  if (action) {
    Perform(*action);
    if (action->kind != BotAction::Kind::Drag) {
      nextTick_ = now + kAfterTapSeconds;
    }
  }
  engine::RunReport::Set("autoplay", figures_.ToJson());
}

void Autoplay::Perform(const BotAction& action) {
  bool done = true;
  engine::Log::Debug(kTag, "{:.1f} {} {}", engine::Time::unscaledTime,
                     action.kind == BotAction::Kind::Drag ? "drag" : "tap",
                     action.nodes.empty() || !action.nodes.front() ? std::string("?")
                                                                   : action.nodes.front()->path);
  switch (action.kind) {
    case BotAction::Kind::Tap:
      done = action.nodes.front() && finger_.Tap(*action.nodes.front());
      break;
    case BotAction::Kind::TapAt:
      finger_.TapAt(action.point);
      break;
    case BotAction::Kind::Drag:
      done = finger_.Drag(action.nodes, action.duration);
      break;
  }
  if (!done) {
    ++refused_;
    engine::Log::Warning(kTag, "a press on a node that takes none was held back");
  }
}

}  // namespace app::autoplay
