#pragma once
// A puzzle canvas with three plain screens "home", "levels" and "game" (home first), a
// screen manager over them and a popup manager with two popups: "closable" and "sticky",
// which the back key may not close.
#include <string>
#include <vector>

#include "engine/ui/ui_fixture.h"
#include "puzzle/framework/popup/popup_manager.h"
#include "puzzle/framework/screen/screen_manager.h"

namespace screen_testing {

// Writes what happens to it into a shared journal.
class JournalPopup : public quillon::Popup {
 public:
  std::vector<std::string>* journal = nullptr;
  void OnShowing(const PopupData& inData) override {
    journal->push_back(name() + " showing " + std::to_string(inData.size()));
  }
  void OnHiding() override {
    journal->push_back(name() + " hiding");
    Popup::OnHiding();
  }
};

class ScreenFixture : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    input();
    auto* managers = engine::GameObject::Create("managers");
    screenManager = managers->AddComponent<quillon::ScreenManager>();
    screenManager->homeScreenId = "home";
    for (const char* id : {"home", "levels", "game"}) {
      auto* screen = Add<quillon::Screen>(Element(id, canvasRect, {1080.0f, 1920.0f}));
      screen->id = id;
      screenManager->screens.emplace_back(screen);
    }
    popupManager = managers->AddComponent<quillon::PopupManager>();
    for (const char* id : {"closable", "sticky"}) {
      auto* popup = Add<JournalPopup>(Element(id, canvasRect, {600.0f, 400.0f}));
      popup->journal = &journal;
      popup->animDuration = 0.2f;
      popup->canAndroidBackClosePopup = std::string(id) == "closable";
      popup->gameObject()->SetActive(false);
      popupManager->popupInfos.push_back({id, popup});
    }
    StepFrames(1);
  }
  quillon::Screen* ScreenOf(const std::string& id) { return screenManager->GetScreenById(id); }
  JournalPopup* PopupOf(const std::string& id) {
    return static_cast<JournalPopup*>(popupManager->GetPopupById(id));
  }
  float AlphaOf(const std::string& id) { return ScreenOf(id)->CG()->alpha(); }
  void PressBack() {
    input().InjectKeyPress(engine::input::kBackKey);
    StepFrames(2);
  }

  quillon::ScreenManager* screenManager = nullptr;
  quillon::PopupManager* popupManager = nullptr;
  std::vector<std::string> journal;
};

}  // namespace screen_testing
