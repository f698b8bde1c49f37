// The bot's finger: a tap on an interactable button reaches it as a click through the event
// system, a tap on a disabled one is refused without any input, and drags go through the
// nodes' centres over the frames their duration asks for.
#include "engine/automation/ui_driver.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"

namespace {

using engine::automation::DragPath;
using engine::automation::UiDriver;
using engine::ui::RectTransform;

class UiDriverTest : public ui_testing::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    enabled = MakeButton("enabledBtn", {-200, 0});
    disabled = MakeButton("disabledBtn", {200, 0});
    disabled->SetInteractable(false);
    StepFrames(1);
  }
  engine::ui::Button* MakeButton(const std::string& name, glm::vec2 position) {
    RectTransform* rect = Element(name, canvasRect, {200, 200}, position);
    Add<engine::ui::Image>(rect);
    engine::ui::Button* button = Add<engine::ui::Button>(rect);
    button->onClick.AddListener([this, name] { clicked.push_back(name); });
    return button;
  }
  const engine::ui::UiNode& Node(UiDriver& finger, const std::string& name) {
    std::string error;
    const engine::ui::UiNode* node = finger.Look().Find(name, error);
    EXPECT_NE(node, nullptr) << error;
    return *node;
  }

  engine::ui::Button* enabled = nullptr;
  engine::ui::Button* disabled = nullptr;
  std::vector<std::string> clicked;
};

TEST_F(UiDriverTest, ATapOnAnInteractableButtonClicksIt) {
  UiDriver finger(loop);
  ASSERT_TRUE(finger.idle());
  EXPECT_TRUE(finger.Tap(Node(finger, "enabledBtn")));
  EXPECT_FALSE(finger.idle());
  StepFrames(3);
  EXPECT_TRUE(finger.idle());
  EXPECT_EQ(clicked, std::vector<std::string>{"enabledBtn"});
}

TEST_F(UiDriverTest, ADisabledButtonIsNeverPressed) {
  UiDriver finger(loop);
  const engine::ui::UiNode& node = Node(finger, "disabledBtn");
  ASSERT_EQ(node.interactable, false);
  EXPECT_FALSE(finger.Tap(node));
  // Both ends from one look: each Look() replaces the nodes the last one gave.
  std::string error;
  const engine::ui::UiSnapshot& screen = finger.Look();
  const engine::ui::UiNode* from = screen.Find("enabledBtn", error);
  const engine::ui::UiNode* to = screen.Find("disabledBtn", error);
  ASSERT_TRUE(from != nullptr && to != nullptr) << error;
  EXPECT_FALSE(finger.Drag({from, to}, 0.2));
  EXPECT_TRUE(finger.idle()) << "nothing was injected";
  StepFrames(3);
  EXPECT_TRUE(clicked.empty());
}

TEST(DragPathTest, OnePointAFrameEvenlyAlongThePath) {
  const std::vector<glm::vec2> path = DragPath({{0, 0}, {30, 0}, {30, 30}}, 0.2, 0.05);
  ASSERT_EQ(path.size(), 5u) << "the start and four moves";
  EXPECT_EQ(path[1], glm::vec2(15, 0));
  EXPECT_EQ(path[2], glm::vec2(30, 0));
  EXPECT_EQ(path[3], glm::vec2(30, 15));
  EXPECT_EQ(path[4], glm::vec2(30, 30));
  EXPECT_EQ(DragPath({{0, 0}, {10, 0}}, 0.0, 0.05).size(), 2u) << "at least one move";
}

}  // namespace
