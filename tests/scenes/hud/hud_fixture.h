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

  // The component of type T the HUD carries.
  template <class T>
  T* Hud() const {
    return canvas_->GetComponentInChildren<T>(true);
  }
  // The text of the node named `name` under the HUD (inactive ones included), or
  // "<no name>".
  std::string TextOf(const std::string& name) const;
  engine::GameObject* Node(const std::string& name) const;
  // Taps the node named `name` where a player would (its centre) and lets the tap land.
  void Tap(const std::string& name);
  // Steps past the start-up second in which upgrades spawn no floating label.
  void PassTheQuietSecond() { StepSeconds(1.1); }

  engine::ui::TemplateLibrary library;

 private:
  engine::GameObject* canvas_ = nullptr;
};
