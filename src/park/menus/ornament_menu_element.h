#pragma once
// One entry of the ornaments panel: the ornament's name and pictures, the description of
// its bought level, one pip per purchasable level (filled up to the bought level), the price
// of the next level or "MAX", a lock reading "Level N" while the player is below the level
// the next purchase needs, and, from player level 10 on, a badge offering the next level
// for a rewarded advertisement when the player cannot pay for it.
//
// `button`'s child 0 carries the price label; child 1 is the lock overlay, its text below.
// Child 0 of each pip under `levelParent` is the pip's filled mark.
#include <map>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reference_visitor.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "park/core/location_settings.h"
#include "park/core/ornament.h"
#include "park/menus/menu_wiring.h"
#include "park/menus/ui_sprite.h"

class OrnamentMenuElement : public engine::Component {
 public:
  static constexpr int kAdBadgeFromLevel = 10;

  OrnamentMenuElement() = default;
  OrnamentMenuElement(const OrnamentMenuElement&) = default;

  // Set in the scene.
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::GameObject> activeImage;
  engine::Ref<engine::ui::Image> activeIMG;
  engine::Ref<engine::ui::Image> inActiveIMG;
  engine::Ref<engine::GameObject> adImage;
  engine::Ref<engine::ui::Text> nameTXT;
  engine::Ref<engine::ui::Text> descriptionTXT;
  engine::Ref<engine::Transform> levelParent;
  // The pictures an ornament's activeSprite and inActiveSprite name.
  std::map<std::string, UiSprite> sprites;

  // Set by SetOrnament.
  Ornament ornament;
  LocationSettings locationSettings;

  void VisitReferences(engine::ReferenceVisitor& visit) override {
    visit(button, activeImage, activeIMG, inActiveIMG, adImage, nameTXT, descriptionTXT,
          levelParent);
  }
  void OnEnable() override;
  void OnDisable() override;

  void SetOrnament(const Ornament& o, const LocationSettings& ls);
  void UpdateButtonState();
  void LevelLocked(int level2Unlock);
  void ButtonPressed();

 private:
  // What the entry's looks depend on. Coins change with every ride paid, while these change
  // rarely, so an update that would show the same again leaves the entry alone.
  struct ShownFor {
    int32_t bought;
    int32_t playerLevel;
    bool affordable;
    bool operator==(const ShownFor&) const = default;
  };

  void ShowPips(int boughtLevel) const;
  void ShowSprite(const engine::Ref<engine::ui::Image>& image, const std::string& name) const;
  engine::ui::Text* PriceLabel() const;
  engine::GameObject* LockOverlay() const;
  void SetInteractable(bool interactable) const;

  std::optional<ShownFor> shownFor_;
};
