#include "app/game_runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/run_report.h"
#include "engine/core/time.h"
#include "scenes/scene_catalogue.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
std::atomic<bool> stopRequested{false};

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

}  // namespace

void RequestStop() {
  stopRequested = true;
}

GameRunner::GameRunner(const Options& options, std::shared_ptr<const scenes::GameContent> content)
    : options_(options) {
  scenes::RegisterScenes(loop_.scenes(), std::move(content));
}

bool GameRunner::Start(std::string& error) {
  std::string first = options_.scene.value_or(scenes::kStartupScene);
  if (!loop_.scenes().LoadScene(first)) {
    error = "no scene named '" + first + "'; scenes are:";
    for (const std::string& name : loop_.scenes().RegisteredNames()) {
      error += " " + name;
    }
    return false;
  }
  return true;
}

float GameRunner::FrameTime() const {
  int rate = engine::Application::targetFrameRate();
  return 1.0f / static_cast<float>(rate > 0 ? rate : 30);
}

bool GameRunner::TimeIsUp() const {
  return options_.seconds && engine::Time::unscaledTime + 1e-6 >= *options_.seconds;
}

void GameRunner::StepOneFrame(float dt) {
  Clock::time_point begin = Clock::now();
  loop_.Step(dt);
  frameCpuMs_.push_back(Seconds(Clock::now() - begin) * 1000.0);
}

void GameRunner::Run() {
  Clock::time_point start = Clock::now();
  Clock::time_point nextFrame = start;
  while (!TimeIsUp() && !engine::Application::quitRequested() && !stopRequested) {
    float dt = FrameTime();
    StepOneFrame(dt);
    if (!options_.fast) {
      // Hold the frame rate the game asked for, as a phone's display would.
      nextFrame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
      std::this_thread::sleep_until(nextFrame);
    }
  }
  realSeconds_ = Seconds(Clock::now() - start);
}

void GameRunner::Quit() {
  // A phone sends the game to the background before it is closed.
  loop_.SendApplicationPause(true);
  loop_.SendApplicationQuit();
}

nlohmann::json GameRunner::Report() const {
  std::vector<double> sorted = frameCpuMs_;
  std::sort(sorted.begin(), sorted.end());
  double mean = sorted.empty() ? 0.0
                               : std::accumulate(sorted.begin(), sorted.end(), 0.0) /
                                     static_cast<double>(sorted.size());
  double p99 = sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
  nlohmann::json report = {
      {"frames", engine::Time::frameCount},
      {"game_seconds", engine::Time::unscaledTime},
      {"scaled_game_seconds", engine::Time::time},
      {"real_seconds", realSeconds_},
      {"frame_cpu_ms",
       {{"mean", mean}, {"p99", p99}, {"max", sorted.empty() ? 0.0 : sorted.back()}}},
  };
  for (const auto& [key, value] : engine::RunReport::figures()) {
    report[key] = value;
  }
  return report;
}

}  // namespace app
