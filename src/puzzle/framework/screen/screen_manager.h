#pragma once
// Switches the puzzle's full-size screens, one visible at a time, and keeps a back stack of
// the screens it came from (most recent last). The back key closes the top popup first,
// then goes back through the stack, and on the home screen quits the application.
//
//   ScreenManager::Instance()->Show("levels");   // forward: the current id goes on the stack
//   ScreenManager::Instance()->Back();           // back to it
//   ScreenManager::Instance()->BackTo("home");   // back past everything above "home"
//
// At start every screen is hidden at once and the home screen shown without animation.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "puzzle/framework/screen/screen.h"
#include "puzzle/framework/utilities/singleton_component.h"

namespace quillon {

class ScreenManager : public SingletonComponent<ScreenManager> {
 public:
  // Set in the scene.
  std::string homeScreenId;
  std::vector<engine::Ref<Screen>> screens;

  // Told (from id, to id) when one screen replaces another, and (id) once a screen shows.
  engine::Signal<const std::string&, const std::string&> OnSwitchingScreens;
  engine::Signal<const std::string&> OnShowingScreen;

  void Awake() override;
  void Start() override;
  void Update() override;
  void VisitReferences(engine::ReferenceVisitor& visit) override;

  const std::string& HomeScreenId() const { return homeScreenId; }
  std::string CurrentScreenId() const;

  // Does nothing when the screen is already current.
  void Show(const std::string& screenId);
  void Show(const std::string& screenId, bool back, bool immediate);
  void Back();
  void BackTo(const std::string& screenId);
  void Home();
  void ClearBackStack() { backStack.clear(); }
  Screen* GetScreenById(const std::string& id) const;

  // Runtime state.
  std::vector<std::string> backStack;
  engine::Ref<Screen> currentScreen;

 private:
  void HandleBackKey();
};

}  // namespace quillon
