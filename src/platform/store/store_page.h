#pragma once
// Opens this application's details page in the phone's app store. The fixed part of the
// address is the "store_address" setting (SPLASHFALL_STORE_ADDRESS, config.json, else
// kDefaultAddress); the application identifier follows it. The address goes through
// engine::Application::OpenURL, which records and logs it; in a window the system's browser
// opens it (UseSystemBrowser), headless it is only logged. Whether it opened is not observed.
//
//   platform::StorePage::OpenDetails(engine::Application::identifier());
#include <string>

namespace platform {

class StorePage {
 public:
  static constexpr const char* kDefaultAddress = "https://play.google.com/store/apps/details?id=";

  static std::string Address();
  static void OpenDetails(const std::string& applicationIdentifier);
  // From now on addresses open in the system's browser (the program does this for a window).
  static void UseSystemBrowser();
};

}  // namespace platform
