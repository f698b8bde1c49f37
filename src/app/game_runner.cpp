#include "app/game_runner.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/run_report.h"
#include "engine/core/time.h"
#include "engine/render/components/render_pass.h"
#include "scenes/scene_catalogue.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
std::atomic<bool> stopRequested{false};
// A frame cap that has fallen this far behind (a slow frame, a dragged window) starts
// counting again from now instead of racing to catch up.
constexpr double kMaxLagSeconds = 0.25;
// A scene's first frames still place cameras and start animations; a picture asked for
// without a time waits this long.
constexpr double kSettleSeconds = 1.0;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// CPU time of the calling thread: the game's own work, not the driver's helper threads.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void RequestStop() {
  stopRequested = true;
}

GameRunner::GameRunner(const Options& options, std::shared_ptr<const scenes::GameContent> content)
    : options_(options) {
  // A run that opens on the park bakes its navigation meshes and makes its sounds while the
  // window opens and the start-up screen is built; any other first scene leaves them to the
  // park, if it comes.
  const std::string first = FirstScene();
  if (first == scenes::kStartupScene || first == scenes::kParkScene) {
    content->navMeshes->Start(content->worlds);
    content->sounds.SynthesizeAhead();
  }
  scenes::RegisterScenes(loop_.scenes(), std::move(content));
}

std::string GameRunner::FirstScene() const {
  return options_.scene.value_or(scenes::kStartupScene);
}

bool GameRunner::Prepare(std::string& error) {
  return automation_.Load(error);
}

bool GameRunner::Present(std::string& error) {
  presentation_ = Presentation::Create(options_, loop_, automation_.takesPictures(), error);
  return presentation_ != nullptr;
}

bool GameRunner::Start(std::string& error) {
  const std::string first = FirstScene();
  automation_.Seed();
  if (!loop_.scenes().LoadScene(first)) {
    error = "no scene named '" + first + "'; scenes are:";
    for (const std::string& name : loop_.scenes().RegisteredNames()) {
      error += " " + name;
    }
    return false;
  }
  automation_.Start();
  return true;
}

float GameRunner::FrameTime() const {
  int rate = engine::Application::targetFrameRate();
  return 1.0f / static_cast<float>(rate > 0 ? rate : 30);
}

bool GameRunner::TimeIsUp() {
  if (automation_.scriptFailed()) {
    return true;
  }
  if (options_.seconds) {
    return engine::Time::unscaledTime + 1e-6 >= *options_.seconds;
  }
  const bool pictureTaken =
      !options_.screenshot ||
      (screenshotRequested_ && !loop_.Service<engine::render::RenderPass>().screenshotPending());
  if (automation_.hasScript()) {
    return automation_.scriptFinished() && pictureTaken;
  }
  // Nobody can close a headless run: one that was asked for a picture ends once it is taken.
  return options_.headless && options_.screenshot && pictureTaken;
}

// Asked for a picture but not when: at the end of the run, which is the script's end, or,
// for a headless run that nothing else ends, once the scene has settled.
std::optional<double> GameRunner::ScreenshotDue() const {
  if (options_.screenshotAt) {
    return options_.screenshotAt;
  }
  if (options_.seconds) {
    return options_.seconds;
  }
  if (std::optional<double> end = automation_.endTime()) {
    return end;
  }
  return options_.headless ? std::optional<double>(kSettleSeconds) : std::nullopt;
}

void GameRunner::RequestScreenshotIfDue(float dt) {
  if (!options_.screenshot || screenshotRequested_) {
    return;
  }
  const double after = engine::Time::unscaledTime + dt + 1e-6;
  const std::optional<double> due = ScreenshotDue();
  if (due && after >= *due) {
    loop_.Service<engine::render::RenderPass>().RequestScreenshot(*options_.screenshot);
    screenshotRequested_ = true;
  }
}

void GameRunner::StepOneFrame(float dt) {
  Clock::time_point begin = Clock::now();
  if (presentation_) {
    presentation_->PumpEvents();
  }
  RequestScreenshotIfDue(dt);
  loop_.Step(dt);
  automation_.AfterFrame();
  frameCpuMs_.Add(Seconds(Clock::now() - begin) * 1000.0);
}

void GameRunner::Run() {
  const double startCpu = ThreadCpuSeconds();
  Clock::time_point start = Clock::now();
  Clock::time_point nextFrame = start;
  while (!TimeIsUp() && !engine::Application::quitRequested() && !stopRequested) {
    float dt = FrameTime();
    StepOneFrame(dt);
    if (!options_.fast) {
      // Hold the frame rate the game asked for, as a phone's display would.
      nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
      Clock::time_point now = Clock::now();
      if (now - nextFrame > std::chrono::duration<double>(kMaxLagSeconds)) {
        nextFrame = now;
      }
      std::this_thread::sleep_until(nextFrame);
    }
  }
  realSeconds_ = Seconds(Clock::now() - start);
  mainThreadCpuSeconds_ = ThreadCpuSeconds() - startCpu;
}

bool GameRunner::FinishScreenshot(std::string& error) {
  if (!options_.screenshot) {
    return true;
  }
  auto& pass = loop_.Service<engine::render::RenderPass>();
  if (!screenshotRequested_ || pass.screenshotPending()) {
    pass.RequestScreenshot(*options_.screenshot);
    pass.RenderFrame();
    screenshotRequested_ = true;
  }
  if (pass.lastScreenshotWritten() != true) {
    error = "cannot write the screenshot " + options_.screenshot->string();
    return false;
  }
  return true;
}

bool GameRunner::FinishAutomation(std::string& error) {
  return automation_.Finish(error);
}

bool GameRunner::Quit(std::string& error) {
  // A phone sends the game to the background before it is closed.
  loop_.SendApplicationPause(true);
  loop_.SendApplicationQuit();
  error = engine::Application::unsavedProgress();
  if (!error.empty() && presentation_) {
    presentation_->ShowError(error);
  }
  return error.empty();
}

nlohmann::json GameRunner::Report() const {
  nlohmann::json report = {
      {"frames", engine::Time::frameCount},
      {"game_seconds", engine::Time::unscaledTime},
      {"scaled_game_seconds", engine::Time::time},
      {"real_seconds", realSeconds_},
      {"main_thread_cpu_seconds", mainThreadCpuSeconds_},
      {"frame_cpu_ms",
       {{"mean", frameCpuMs_.mean()},
        {"p99", frameCpuMs_.Percentile(0.99)},
        {"max", frameCpuMs_.max()}}},
  };
  for (const auto& [key, value] : engine::RunReport::figures()) {
    report[key] = value;
  }
  return report;
}

}  // namespace app
