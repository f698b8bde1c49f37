#pragma once
// The HUD built from the shipped templates over the small hand-priced park of
// ParkSceneFixture, with the ad services of AdsFixture (every ad fills after a second):
// speed rows 1..4 cost 100..400, tickets 50/150/250, slides 500/1000/1500, and the castle
// tracks are priced by formula with a cap of 12. The park starts with 1000 coins.
#include <string>

#include "engine/ui/templates/template_library.h"
#include "engine/ui/ui_snapshot.h"
#include "park/ads/ads_fixture.h"
#include "park/menus/level_up.h"
#include "park/menus/new_slide.h"
#include "park/menus/passive_income.h"
#include "park/menus/top_bar.h"
#include "park/menus/upgrade_buttons.h"
#include "park/menus/upgrade_menu.h"

class HudFixture : public AdsFixture {
 protected:
  static constexpr int kScreenWidth = 540;
  static constexpr int kScreenHeight = 960;

  void BeforeStart() override;
  void TearDown() override;
  // Runs after the managers have loaded the park and before the HUD is built and starts.
  virtual void BeforeHud() {}

  // The component of type T the HUD carries.
  template <class T>
  T* Hud() const {
    return canvas_->GetComponentInChildren<T>(true);
  }
  // The node under the HUD (inactive ones included) named by `name`: a node's name, then
  // optionally "/child/grandchild" below it.
  engine::GameObject* Node(const std::string& name) const;
  // The first text at or under that node, or "<no name>".
  std::string TextOf(const std::string& name) const;
  // Taps the node named `name` where a player would — its centre, or the point `share` of
  // its rectangle from the bottom-left corner — and lets the tap land.
  void Tap(const std::string& name, glm::vec2 share = {0.5f, 0.5f});
  // Waits until the full-screen ad on screen may be closed, closes it, and lets the next
  // ones load.
  void DismissFullScreenAd();
  // Steps past the start-up second in which upgrades spawn no floating label.
  void PassTheQuietSecond() { StepSeconds(1.1); }

  engine::ui::TemplateLibrary library;

 private:
  engine::GameObject* canvas_ = nullptr;
};
