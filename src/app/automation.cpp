/*
 * Connects the command line's test options to a running loop. Load parses the script into script_,
 * and Start hands that to the loop's ScriptPlayer, so Load comes first. takesPictures and endTime
 * read the parsed steps, while scriptFinished and scriptFailed ask the player. AfterFrame and
 * Finish share dumped_, so a run writes its UI dump once, and a write error waits in dumpError_
 * until Finish reports it.
 */
#include "app/automation.h"

#include <algorithm>
#include <chrono>

#include "engine/automation/script_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/ui_snapshot.h"
#include "engine/ui/ui_system.h"
#include "scenes/game_content.h"

namespace app {
namespace {

constexpr char kTag[] = "[Automation]";
// Frame times are float sums: a dump asked for at 1.0 is due in the frame ending 0.9999999.
constexpr double kTimeSlack = 1e-6;

}  // namespace

Automation::Automation(const Options& options, engine::Loop& loop)
    : options_(options), loop_(loop) {}

bool Automation::Load(std::string& error) {
  if (!options_.script) {
    return true;
  }
  script_ = engine::automation::LoadInputScript(*options_.script);
  if (!script_.error.empty()) {
    error = "script " + options_.script->string() + ": " + script_.error;
    return false;
  }
  return true;
}

void Automation::Seed() {
  // The clock's tick count is cut to its low 32 bits. Logging the seed lets a run seeded from the
  // clock be repeated with --seed.
  uint32_t seed = options_.seed.value_or(
      static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  engine::Random::InitState(static_cast<int>(seed));
  engine::Log::Info(kTag, "random seed {}{}", seed, options_.seed ? "" : " (from the clock)");
}

void Automation::Start() {
  if (options_.script) {
    loop_.Service<engine::automation::ScriptPlayer>().Play(script_);
  }
  if (options_.autoplay) {
    bot_ = std::make_unique<autoplay::Autoplay>(loop_, scenes::ContentFolder());
  }
}

bool Automation::takesPictures() const {
  return std::any_of(script_.steps.begin(), script_.steps.end(), [](const auto& step) {
    return step.kind == engine::automation::StepKind::Screenshot;
  });
}

bool Automation::scriptFinished() const {
  // Even a script without steps sees one frame of its scene.
  return options_.script && engine::Time::frameCount > 0 &&
         loop_.Service<engine::automation::ScriptPlayer>().finished();
}

bool Automation::scriptFailed() const {
  return options_.script && loop_.Service<engine::automation::ScriptPlayer>().failed();
}

std::optional<double> Automation::endTime() const {
  return options_.script ? std::optional<double>(script_.lastStepTime()) : std::nullopt;
}

void Automation::AfterFrame() {
  if (options_.dumpUi && options_.dumpUiAt && !dumped_ &&
      engine::Time::unscaledTime + kTimeSlack >= *options_.dumpUiAt) {
    WriteDump();
  }
}

bool Automation::WriteDump() {
  // Set before the write, so a dump that fails is not tried again by a later frame or by Finish.
  dumped_ = true;
  engine::ui::UiSnapshot snapshot =
      engine::ui::UiSnapshot::Take(loop_.Service<engine::ui::UiSystem>());
  return snapshot.Write(*options_.dumpUi, dumpError_);
}

bool Automation::Finish(std::string& error) {
  if (options_.script) {
    const auto& player = loop_.Service<engine::automation::ScriptPlayer>();
    // A failed script takes precedence: no last dump is written and an earlier dump error is not
    // reported.
    if (player.failed()) {
      error = "script " + options_.script->string() + ": " + player.error();
      return false;
    }
  }
  // Still due when no dump time was given, or when the run ended before it.
  if (options_.dumpUi && !dumped_) {
    WriteDump();
  }
  error = dumpError_;
  return error.empty();
}

}  // namespace app
