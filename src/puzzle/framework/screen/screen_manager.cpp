/*
 * Changes of screen go through the three-argument Show, which hides the current screen, records it
 * on the stack if the move is forward, and shows the new one. Back, BackTo and Home pass back as
 * true, so the screen they leave is not recorded. Start readies the screens and shows home, and
 * Update polls the back key.
 */
#include "puzzle/framework/screen/screen_manager.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reference_visitor.h"
#include "engine/input/input.h"
#include "puzzle/framework/popup/popup_manager.h"

namespace quillon {
namespace {
constexpr const char* kTag = "[ScreenController]";
}  // namespace

void ScreenManager::Awake() {
  SetInstance();
}

void ScreenManager::VisitReferences(engine::ReferenceVisitor& visit) {
  visit(screens, currentScreen);
}

void ScreenManager::Start() {
  backStack.clear();
  for (const auto& screen : screens) {
    if (!screen) {
      continue;
    }
    screen->CG();
    screen->Initialize();
    screen->gameObject()->SetActive(true);
    // Hidden immediately, so no screen is still on its way out when home appears; each hide also
    // raises that screen's onTransition.
    screen->Hide(false, true);
  }
  Show(homeScreenId, false, true);
}

void ScreenManager::Update() {
  if (engine::input::Input::Current().backKeyDown()) {
    HandleBackKey();
  }
}

void ScreenManager::HandleBackKey() {
  if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) {
    return;
  }
  if (CurrentScreenId() == homeScreenId) {
    engine::Application::Quit();
    return;
  }
  Back();
}

std::string ScreenManager::CurrentScreenId() const {
  return currentScreen ? currentScreen->Id() : std::string();
}

void ScreenManager::Show(const std::string& screenId) {
  if (currentScreen && currentScreen->Id() == screenId) {
    return;
  }
  Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
  engine::Log::Info(kTag, "Showing screen " + screenId);
  // Looked up before anything is hidden, so an unknown id leaves the current screen in place.
  Screen* screen = GetScreenById(screenId);
  if (!screen) {
    engine::Log::Error(kTag, "Could not find screen with the given screenId: " + screenId);
    return;
  }
  if (Screen* leaving = currentScreen.get()) {
    leaving->Hide(back, immediate);
    if (!back) {
      backStack.push_back(leaving->Id());
    }
    // Listeners run while currentScreen is still the screen being left; OnShowingScreen comes
    // after it has changed.
    OnSwitchingScreens.Invoke(leaving->Id(), screenId);
  }
  screen->Show(back, immediate);
  currentScreen = screen;
  OnShowingScreen.Invoke(screenId);
}

void ScreenManager::Back() {
  if (backStack.empty()) {
    engine::Log::Warning(kTag, "There is no screen on the back stack to go back to.");
    return;
  }
  // Copied, because pop_back destroys the string that back() refers to.
  const std::string id = backStack.back();
  backStack.pop_back();
  Show(id, true, false);
}

// With home, packs and levels on the stack, BackTo("packs") drops levels, then Back pops packs and
// shows it, leaving home. An id that is not found empties the stack and falls through to Home.
void ScreenManager::BackTo(const std::string& screenId) {
  while (!backStack.empty()) {
    if (backStack.back() == screenId) {
      Back();
      return;
    }
    backStack.pop_back();
  }
  Home();
}

void ScreenManager::Home() {
  if (CurrentScreenId() == homeScreenId) {
    return;
  }
  Show(homeScreenId, true, false);
  ClearBackStack();
}

Screen* ScreenManager::GetScreenById(const std::string& id) const {
  for (const auto& screen : screens) {
    if (screen && screen->Id() == id) {
      return screen.get();
    }
  }
  engine::Log::Error("[ScreenTransitionController]", "No Screen exists with the id " + id);
  return nullptr;
}

}  // namespace quillon
