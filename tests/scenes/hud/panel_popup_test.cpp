// How the HUD's panels come and go, on the castle menu: popping in with a slight overshoot
// and a fade, taking no touches while popping out, hidden once gone, and a panel opened
// again while it was on its way out staying open.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "park/menus/panel_popup.h"
#include "scenes/hud/hud_fixture.h"

namespace {

class PanelPopupTest : public HudFixture {
 protected:
  engine::GameObject* panel() { return Hud<UpgradeMenu>()->menuPanel.get(); }
  engine::Transform* dialog() { return Node("menuPanel/Dialog")->transform(); }
  float alpha() { return panel()->GetComponent<engine::ui::CanvasGroup>()->alpha(); }
};

TEST_F(PanelPopupTest, APanelPopsInWithAnOvershootAndFadesIn) {
  PanelPopup::Show(panel());
  EXPECT_TRUE(PanelPopup::IsOpen(panel()));
  EXPECT_FLOAT_EQ(dialog()->localScale().x, PanelPopup::kStartScale);
  EXPECT_EQ(alpha(), 0.0f);
  float largest = 0.0f;
  for (int frame = 0; frame < 12; ++frame) {
    StepFrames(1);
    largest = std::max(largest, dialog()->localScale().x);
  }
  EXPECT_GT(largest, 1.0f) << "it overshoots a little";
  EXPECT_FLOAT_EQ(dialog()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(PanelPopupTest, APanelPoppingOutTakesNoTouchesAndIsHiddenOnceGone) {
  PanelPopup::Show(panel());
  StepSeconds(PanelPopup::kShowSeconds);
  PanelPopup::Hide(panel());
  EXPECT_FALSE(PanelPopup::IsOpen(panel()));
  EXPECT_TRUE(panel()->activeSelf()) << "still fading";
  recorder->heard.clear();
  Tap("menuPanel/Dialog/closeBtn");
  EXPECT_EQ(Heard(EventKind::CLOSE_CASTLE_UPGRADES), 0) << "a touch passes through";
  StepSeconds(PanelPopup::kHideSeconds);
  EXPECT_FALSE(panel()->activeSelf());
}

TEST_F(PanelPopupTest, APanelShownAgainWhileGoingStaysOpen) {
  PanelPopup::Show(panel());
  StepSeconds(PanelPopup::kShowSeconds);
  PanelPopup::Hide(panel());
  StepFrames(2);
  PanelPopup::Show(panel());
  StepSeconds(PanelPopup::kHideSeconds + PanelPopup::kShowSeconds);
  EXPECT_TRUE(PanelPopup::IsOpen(panel()));
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  EXPECT_FLOAT_EQ(dialog()->localScale().x, 1.0f);
}

}  // namespace
