// splashfall: the game program. Parses the command line, prepares the data folder, runs the
// frame loop and, on the way out, tells the game it is being closed.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/autoplay/autoplay_figures.h"
#include "app/command_line.h"
#include "app/game_runner.h"
#include "engine/core/application.h"
#include "engine/core/data_paths.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/settings.h"
#include "platform/store/store_page.h"
#include "scenes/game_content.h"

namespace {

constexpr int kExitFatal = 1;
constexpr int kExitUsage = 2;

int Fail(const std::string& message) {
  std::cerr << "splashfall: " << message << "\n";
  return kExitFatal;
}

void OnStopSignal(int) {
  app::RequestStop();
}

// By the time a run ends, the progress is saved and the report printed. Taking the park
// apart object by object, closing the GL driver and waiting for the audio thread to drain
// took longer than a short run's frames, and the system takes the whole process back at
// once. The checked builds still tear everything down for their checks.
int EndRun(int code) {
#ifdef SPLASHFALL_TEAR_DOWN_AT_EXIT
  return code;
#else
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(code);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseCommandLine({argv + 1, argv + argc});
  if (!parsed.error.empty()) {
    std::cerr << "splashfall: " << parsed.error << "\n\n" << app::HelpText();
    return kExitUsage;
  }
  const app::Options& options = parsed.options;
  if (options.help) {
    std::cout << app::HelpText();
    return 0;
  }
  if (options.version) {
    std::cout << "splashfall " << SPLASHFALL_VERSION << "\n";
    return 0;
  }

  auto dataDir = engine::ResolvePersistentDataPath(options.dataDir);
  if (!dataDir) {
    return Fail("cannot use the data folder: " + dataDir.error());
  }
  engine::Application::SetPersistentDataPath(*dataDir);
  engine::Log::SetDataDirectory(*dataDir);
  engine::Prefs::Open(*dataDir);
  engine::Settings::Load(*dataDir);
  engine::Application::SetIdentifier(engine::Settings::ApplicationIdentifier());

  // Until the content is loaded there is no progress to save, so a stop signal keeps its
  // default action and ends the program at once; afterwards it asks for a clean quit.
  scenes::GameContentResult loaded = scenes::LoadGameContent(scenes::ContentFolder());
  if (!loaded.error.empty()) {
    return Fail("content error: " + loaded.error);
  }
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  auto content = std::make_shared<const scenes::GameContent>(std::move(loaded.content));

  app::GameRunner runner(options, content);
  std::string error;
  if (!runner.Prepare(error)) {
    std::cerr << "splashfall: " << error << "\n";
    return kExitUsage;
  }
  if (!runner.Present(error)) {
    return Fail(error);
  }
  if (!options.headless) {
    platform::StorePage::UseSystemBrowser();
  }
  if (!runner.Start(error)) {
    std::cerr << "splashfall: " << error << "\n\n" << app::HelpText();
    return kExitUsage;
  }
  runner.Run();
  bool pictured = runner.FinishScreenshot(error);
  std::string automationError;
  bool automated = runner.FinishAutomation(automationError);
  std::string unsaved;
  bool saved = runner.Quit(unsaved);
  engine::Prefs::Save();
  if (options.report) {
    std::cout << runner.Report().dump(2) << "\n";
  }
  if (options.summary) {
    std::cout << app::autoplay::Summary(runner.Report());
  }
  const int code = !saved      ? Fail(unsaved)
                   : !pictured ? Fail(error)
                   : automated ? 0
                               : Fail(automationError);
  return EndRun(code);
}
