/*
 * Holds the shell settings as static state shared by the whole program; an opened address is
 * recorded and logged first, so this happens even when no opener is set.
 */
#include "engine/core/application.h"

#include "engine/core/log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
  openedUrls_.push_back(url);
  Log::Info("[Application]", "open " + url);
  if (urlOpener_) {
    urlOpener_(url);
  }
}

void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
  urlOpener_ = std::move(opener);
}

void Application::Reset() {
  targetFrameRate_ = 30;
  qualityLevel_ = 0;
  sleepTimeout_ = 0;
  openedUrls_.clear();
  urlOpener_ = nullptr;
  quitRequested_ = false;
  unsavedProgress_.clear();
}

}  // namespace engine
