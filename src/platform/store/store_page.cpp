/*
 * Joins the configured store address and an application identifier, and hands the result to the
 * application's URL opener, which UseSystemBrowser replaces with one that calls SDL.
 */
#include "platform/store/store_page.h"

#include <SDL.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace platform {

std::string StorePage::Address() {
  return engine::Settings::GetString("store_address", "SPLASHFALL_STORE_ADDRESS", kDefaultAddress);
}

void StorePage::OpenDetails(const std::string& applicationIdentifier) {
  // Plain concatenation, so a configured address must end just where the identifier starts, as the
  // default does with "id=".
  engine::Application::OpenURL(Address() + applicationIdentifier);
}

void StorePage::UseSystemBrowser() {
  engine::Application::SetUrlOpener([](const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
      engine::Log::Warning("[StorePage]", "the system could not open {}: {}", url, SDL_GetError());
    }
  });
}

}  // namespace platform
